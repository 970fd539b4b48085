// A point of three doubles, laid out like the kernel's position.
#ifndef KAVO_POSITION_H
#define KAVO_POSITION_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

class KAVO_API CKAVOPosition {
  public:
    CKAVOPosition() = default;
    constexpr CKAVOPosition(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
    // A null pointer gives the origin.
    explicit CKAVOPosition(double* const p)
        : m_x(p != nullptr ? p[0] : 0.0),
          m_y(p != nullptr ? p[1] : 0.0),
          m_z(p != nullptr ? p[2] : 0.0) {}
    CKAVOPosition(const CKAVOPosition&) = default;
    CKAVOPosition& operator=(const CKAVOPosition&) = default;
    ~CKAVOPosition() = default;

    void SetXYZ(double x, double y, double z);
    void SetXYZ(const CKAVOPosition& p);
    // A null pointer leaves the point as it is.
    void SetXYZ(double* const p);
    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }
    void SetZ(double z) { m_z = z; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetZ() const { return m_z; }
    void GetXYZ(double& x, double& y, double& z) const;
    // A null pointer is not written.
    void GetXYZ(double* const p) const;

    double DistToPt(const CKAVOPosition& p) const;
    CKAVOVector AsVector() const { return CKAVOVector(m_x, m_y, m_z); }

    CKAVOPosition& operator+=(const CKAVOVector& v);
    CKAVOPosition& operator-=(const CKAVOVector& v);
    // Point times transform (translation applies).
    CKAVOPosition& operator*=(const CKAVOTransf& t);

    // Tolerant equality through the kernel's same_point, with the current resabs.
    bool operator==(const CKAVOPosition& p) const;
    bool operator!=(const CKAVOPosition& p) const;
    bool IsEqual(const CKAVOPosition& p, double tol) const;
    // Exact lexicographic order on x, y, z (not consistent with the tolerant ==).
    bool operator<(const CKAVOPosition& p) const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPosition* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPosition*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPosition* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPosition& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPosition*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPosition& obj, QU_SERIALIZE::DataInput* in);

    static const CKAVOPosition OriginPt;

  private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
