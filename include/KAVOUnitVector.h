// A direction: a CKAVOVector meant to have length 1. The constructors store the components as
// given; only the functions that say so normalise.
#ifndef KAVO_UNIT_VECTOR_H
#define KAVO_UNIT_VECTOR_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

class KAVO_API CKAVOUnitVector : public CKAVOVector {
  public:
    CKAVOUnitVector() = default;
    constexpr CKAVOUnitVector(double x, double y, double z) : CKAVOVector(x, y, z) {}
    explicit CKAVOUnitVector(double* const p) : CKAVOVector(p) {}
    CKAVOUnitVector(const CKAVOUnitVector&) = default;
    CKAVOUnitVector& operator=(const CKAVOUnitVector&) = default;
    ~CKAVOUnitVector() = default;

    // Deletes this object (it must have been made with new).
    void FreeMyself();

    using CKAVOVector::operator*=;
    // The kernel's unit-vector times transform: normalise(v * affine part), so the result has
    // length 1 (or 0 for a zero vector) whatever the length before.
    CKAVOUnitVector& operator*=(const CKAVOTransf& t);
    // *this *= rotate_transf(angle, axis), as a unit vector (normalised).
    void RotateByAxis(double angle, const CKAVOVector& axis);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOUnitVector* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOUnitVector*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOUnitVector* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOUnitVector& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOUnitVector*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOUnitVector& obj, QU_SERIALIZE::DataInput* in);

    static const CKAVOUnitVector XAxis;
    static const CKAVOUnitVector YAxis;
    static const CKAVOUnitVector ZAxis;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
