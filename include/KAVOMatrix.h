// A 3 by 3 matrix of nine doubles, row by row, laid out like the kernel's matrix; identity by
// default. Points and vectors are row vectors, so the rows of a linear map are the images of the
// axes.
#ifndef KAVO_MATRIX_H
#define KAVO_MATRIX_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

class KAVO_API CKAVOMatrix {
  public:
    CKAVOMatrix();
    // The three vectors become rows 0, 1 and 2.
    CKAVOMatrix(const CKAVOVector& r0, const CKAVOVector& r1, const CKAVOVector& r2);
    CKAVOMatrix(const CKAVOMatrix&) = default;
    CKAVOMatrix& operator=(const CKAVOMatrix&) = default;
    ~CKAVOMatrix() = default;

    // Element (r, c). An index outside 0..2 reads 0 and writes nothing.
    double element(int r, int c) const;
    void set_element(int r, int c, double v);
    // Row r, column c; an index outside 0..2 reads the zero vector and writes nothing.
    CKAVOVector row(int r) const;
    CKAVOVector column(int c) const;
    void set_row(const CKAVOVector& v, int r);
    void set_column(const CKAVOVector& v, int c);

    CKAVOMatrix transpose() const;
    // A singular matrix gives the zero matrix.
    CKAVOMatrix inverse() const;
    double determinant() const;

    CKAVOMatrix& operator*=(const CKAVOMatrix& m);  // this = this * m
    CKAVOMatrix& operator*=(const double& d);
    // this = this * (the transform's affine part times its scaling).
    CKAVOMatrix& operator*=(const CKAVOTransf& t);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOMatrix* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOMatrix*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOMatrix* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOMatrix& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOMatrix*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOMatrix& obj, QU_SERIALIZE::DataInput* in);

  private:
    double m_elem[3][3];
};

KAVO_API CKAVOMatrix operator*(const CKAVOMatrix& a, const CKAVOMatrix& b);
KAVO_API CKAVOMatrix operator*(const double& d, const CKAVOMatrix& m);
// Non-zero when every element differs by at most tol.
KAVO_API int same_matrix(const CKAVOMatrix& a, const CKAVOMatrix& b, double tol);
// same_matrix with the current m_resnor, and its negation.
KAVO_API int operator==(const CKAVOMatrix& a, const CKAVOMatrix& b);
KAVO_API int operator!=(const CKAVOMatrix& a, const CKAVOMatrix& b);
// Diagonal matrices.
KAVO_API CKAVOMatrix scaling(double s);
KAVO_API CKAVOMatrix scaling(double sx, double sy, double sz);
KAVO_API CKAVOMatrix scaling(const CKAVOVector& s);
// Symmetric: diagonal (xx, yy, zz), off-diagonal xy at (0,1) and (1,0), xz at (0,2) and (2,0),
// yz at (1,2) and (2,1).
KAVO_API CKAVOMatrix scaling(double xx, double yy, double zz, double xy, double xz, double yz);
// Right-hand rotation by angle (radians) about axis; a zero axis gives the identity.
KAVO_API CKAVOMatrix rotation(double angle, const CKAVOVector& axis);
// Mirror in the plane through the origin perpendicular to n.
KAVO_API CKAVOMatrix reflection(const CKAVOVector& n);

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
