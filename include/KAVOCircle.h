// A full circle; cloning it gives a bound arc with the same geometry.
#ifndef KAVO_CIRCLE_H
#define KAVO_CIRCLE_H

#include "KAVOBoundArc.h"
#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOCircle : public CKAVOBoundArc {
  public:
    CKAVOCircle() = default;
    // The circle about centre (normal normalised here).
    CKAVOCircle(const CKAVOPosition& centre, double radius, const CKAVOVector& normal);
    // The circle through three points, starting at p1.
    CKAVOCircle(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3);
    CKAVOCircle(const CKAVOCircle&) = default;
    CKAVOCircle& operator=(const CKAVOCircle&) = default;
    ~CKAVOCircle() override = default;

    EKAVOCurveType GetCurveType() const override;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCircle* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCircle*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCircle* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCircle& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCircle*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCircle& obj, QU_SERIALIZE::DataInput* in);
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
