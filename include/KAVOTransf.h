// An affine transform laid out like the kernel's: affine part, translation, scaling and the flag
// word. A point maps as p' = (p * affine) * scaling + translation; identity by default.
#ifndef KAVO_TRANSF_H
#define KAVO_TRANSF_H

#include <cstdint>

#include "KAVOExport.h"
#include "KAVOMatrix.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOTransf {
  public:
    // 16 doubles read as a 4 by 4 array in row order, entry (r, c) at 4r + c.
    union SMatrixData {
        double matrix[4][4];
        double data[16];
    };

    // Bits of the flag word, lowest first.
    static constexpr std::uint32_t kRotate = 1u;
    static constexpr std::uint32_t kReflect = 2u;
    static constexpr std::uint32_t kShear = 4u;
    static constexpr std::uint32_t kIdentity = 8u;

    CKAVOTransf();
    // Stores the six values as given; identity is set exactly when none of rotate, reflect and
    // shear is, whatever the translation and scaling.
    CKAVOTransf(const CKAVOMatrix& affine, const CKAVOVector& translation, double scaling,
                bool rotate, bool reflect, bool shear);
    // The default, then SetCADMatrixData of the 16 values; a null pointer leaves the default.
    explicit CKAVOTransf(double (*const m)[4]);
    explicit CKAVOTransf(double* const m);
    CKAVOTransf(const CKAVOTransf&) = default;
    CKAVOTransf& operator=(const CKAVOTransf&) = default;
    ~CKAVOTransf() = default;

    CKAVOMatrix affine() const { return m_affine; }
    CKAVOVector translation() const { return m_translation; }
    double scaling() const { return m_scaling; }
    bool rotate() const { return (m_flags & kRotate) != 0; }
    bool reflect() const { return (m_flags & kReflect) != 0; }
    bool shear() const { return (m_flags & kShear) != 0; }
    bool identity() const { return (m_flags & kIdentity) != 0; }

    // The kernel's tolerant comparison of the two maps (flags ignored).
    bool operator==(const CKAVOTransf& t) const;
    bool operator!=(const CKAVOTransf& t) const;
    // this = this * t: this applied first, then t.
    CKAVOTransf& operator*=(const CKAVOTransf& t);
    // The kernel's inverse (a singular transform maps everything to the origin).
    CKAVOTransf inverse() const;

    // Matrix form: (r, c) = affine (c, r) for r, c < 3; column 3 the translation; row 3 rotate,
    // reflect, shear as 0.0 or 1.0 and the scaling.
    SMatrixData GetMatrixData() const;
    // Inverse of GetMatrixData: each flag is the lowest bit of its entry truncated toward zero
    // (a NaN or an entry beyond the integer range clears it); identity is set when the three
    // flags are clear and the translation is exactly zero.
    void SetMatrixData(const SMatrixData& d);
    // CAD form: the 4 by 4 point transform for column vectors, last row (0, 0, 0, 1).
    SMatrixData GetCADMatrixData() const;
    // Decomposes a 4 by 4 point transform (its last row ignored) into scaling, affine part,
    // translation and flags. A zero 3 by 3 part gives scaling 0 with the identity affine part,
    // so that GetCADMatrixData still gives it back.
    void SetCADMatrixData(const SMatrixData& d);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOTransf* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOTransf*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOTransf* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOTransf& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOTransf*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOTransf& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader sets the flag word bit by bit.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOTransf>;

    void SetFlag(std::uint32_t bit, bool on);

    CKAVOMatrix m_affine;
    CKAVOVector m_translation;
    double m_scaling;
    std::uint32_t m_flags;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
