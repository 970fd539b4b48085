// The abstract curve.
#ifndef KAVO_CURVE_H
#define KAVO_CURVE_H

#include "KAVOCurveType.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;
class CKAVOBoundingBox;

// Lengths are measured from the start of the curve. GetBoundingBox adds the curve's extent to
// the box it is given (it never empties it first). The base answers false (null for Clone).
class KAVO_API CKAVOCurve {
  public:
    CKAVOCurve() = default;
    CKAVOCurve(const CKAVOCurve&) = default;
    CKAVOCurve& operator=(const CKAVOCurve&) = default;
    virtual ~CKAVOCurve();

    virtual EKAVOCurveType GetCurveType() const;
    virtual bool GetLength(double& length) const;
    virtual bool GetPointAtLength(double length, CKAVOPosition& point) const;
    virtual bool GetLengthAtPoint(const CKAVOPosition& point, double& length) const;
    virtual bool TransformBy(const CKAVOTransf& transf);
    virtual bool IsPtOnCurve(const CKAVOPosition& point, double tol) const;
    // A new curve that the caller owns, or null when the class does not clone.
    virtual CKAVOCurve* Clone() const;
    virtual bool GetBoundingBox(CKAVOBoundingBox& box) const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCurve* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCurve*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCurve* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCurve& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCurve*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCurve& obj, QU_SERIALIZE::DataInput* in);
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
