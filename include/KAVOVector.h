// A vector of three doubles, laid out like the kernel's vector.
#ifndef KAVO_VECTOR_H
#define KAVO_VECTOR_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

class KAVO_API CKAVOVector {
  public:
    CKAVOVector() = default;
    constexpr CKAVOVector(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
    // A null pointer gives the zero vector.
    explicit CKAVOVector(double* const p)
        : m_x(p != nullptr ? p[0] : 0.0),
          m_y(p != nullptr ? p[1] : 0.0),
          m_z(p != nullptr ? p[2] : 0.0) {}
    CKAVOVector(const CKAVOVector&) = default;
    CKAVOVector& operator=(const CKAVOVector&) = default;
    ~CKAVOVector() = default;

    void SetXYZ(double x, double y, double z);
    void SetXYZ(const CKAVOVector& v);
    // A null pointer leaves the vector as it is.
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

    CKAVOVector& operator+=(const CKAVOVector& v);
    CKAVOVector& operator-=(const CKAVOVector& v);
    CKAVOVector& operator*=(double d);
    CKAVOVector& operator/=(double d);
    // Vector times transform: affine part and scaling, no translation.
    CKAVOVector& operator*=(const CKAVOTransf& t);

    // Tolerant equality through the kernel's same_vector, with the current resabs.
    bool operator==(const CKAVOVector& v) const;
    bool operator!=(const CKAVOVector& v) const;
    bool IsEqual(const CKAVOVector& v, double tol) const;

    double len_sq() const;
    double len() const;
    bool is_zero(double tol) const;
    // A unit vector perpendicular to this one.
    CKAVOVector orthogonal() const;
    void Normalise();
    // Angle from this vector to `target`, measured about `axis`, in [0, 2*pi).
    double GetRotateAngle(const CKAVOVector& target, const CKAVOVector& axis) const;
    // *this *= rotate_transf(angle, axis): right-hand rotation, the length kept.
    void RotateByAxis(double angle, const CKAVOVector& axis);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOVector* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOVector*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOVector* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOVector& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOVector*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOVector& obj, QU_SERIALIZE::DataInput* in);

    static const CKAVOVector XAxis;
    static const CKAVOVector YAxis;
    static const CKAVOVector ZAxis;

  private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
