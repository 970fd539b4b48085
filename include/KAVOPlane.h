// The infinite plane: a root point and a unit normal, held in a kernel plane.
#ifndef KAVO_PLANE_H
#define KAVO_PLANE_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSurface.h"
#include "KAVOTransf.h"
#include "KAVOVector.h"

class plane;

namespace KAVO {
namespace GeometryPrimitiveResource {

// Every normal stored is normalised first (a zero normal stays zero); the root point is stored
// as given.
class KAVO_API CKAVOPlane : public CKAVOSurface {
  public:
    // The kernel's default plane: root (0, 0, 0), normal +z.
    CKAVOPlane();
    CKAVOPlane(const CKAVOPosition& point, const CKAVOVector& normal);
    // Root p1, normal normalise((p2 - p1) x (p3 - p1)).
    CKAVOPlane(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3);
    CKAVOPlane(const CKAVOPlane& other);
    CKAVOPlane& operator=(const CKAVOPlane& other);
    ~CKAVOPlane() override;

    EKAVOSurfaceType GetSurfaceType() const override;
    // Transforms root and normal; true.
    bool TransformBy(const CKAVOTransf& transf) override;

    CKAVOPosition GetPlanePosition() const;
    // The pointer form reads three doubles; a null pointer changes nothing.
    void SetPlanePosition(double x, double y, double z);
    void SetPlanePosition(const CKAVOPosition& point);
    void SetPlanePosition(double* const xyz);
    void SetPlaneNormal(double x, double y, double z);
    void SetPlaneNormal(double* const xyz);
    void SetPlaneNormal(const CKAVOVector& normal);
    CKAVOVector GetPlaneNormal() const;

    // Where the line through `point` along `direction` meets the plane; false, with `result`
    // untouched, when the line is parallel to the plane.
    bool GetProjPoint(const CKAVOPosition& point, const CKAVOVector& direction,
                      CKAVOPosition& result) const;
    // Whether the point lies within `tol` of the plane (inclusive).
    bool IsPtOnPlane(const CKAVOPosition& point, double tol) const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPlane* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPlane*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPlane* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPlane& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPlane*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPlane& obj, QU_SERIALIZE::DataInput* in);

  private:
    plane* m_plane;
};

// The transform from the plane's local frame to the world: local xy on the plane, local z along
// its normal, origin at its root point; the local axes are right-handed.
KAVO_API CKAVOTransf plane_to_world_transf(const CKAVOPlane& plane);

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
