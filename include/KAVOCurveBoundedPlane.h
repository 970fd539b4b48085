// A planar region: a plane with an outer boundary curve and inner boundary curves (holes), all
// owned. Nothing checks that the curves lie in the plane, are closed or nest.
#ifndef KAVO_CURVE_BOUNDED_PLANE_H
#define KAVO_CURVE_BOUNDED_PLANE_H

#include <vector>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPlane.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOCurveBoundedPlane : public CKAVOSurface {
  public:
    CKAVOCurveBoundedPlane() = default;
    // Takes ownership of both as given (null allowed).
    CKAVOCurveBoundedPlane(CKAVOPlane* plane, CKAVOCurve* outer);
    CKAVOCurveBoundedPlane(const CKAVOCurveBoundedPlane&) = delete;
    CKAVOCurveBoundedPlane& operator=(const CKAVOCurveBoundedPlane&) = delete;
    ~CKAVOCurveBoundedPlane() override;

    EKAVOSurfaceType GetSurfaceType() const override;

    // Owned-pointer rule; null is logged.
    virtual bool SetBasicSurface(CKAVOPlane* plane);
    virtual CKAVOPlane* GetBasicSurface() const;
    // Stores a non-null curve only while no outer boundary is held; once one is held every
    // further call fails and changes nothing (only Clearup removes it). Null is logged.
    virtual bool SetOuterBoundary(CKAVOCurve* curve);
    virtual CKAVOCurve* GetOuterBoundary() const;
    // Appends and owns a curve not yet among the inner boundaries; null is logged.
    virtual bool AddInnerBoundary(CKAVOCurve* curve);
    virtual const std::vector<CKAVOCurve*>& GetInnerBoundaries() const;
    virtual int CountOfInnerBoundary() const;
    // Deletes the plane, the outer boundary and every inner boundary.
    virtual void Clearup();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCurveBoundedPlane* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCurveBoundedPlane*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCurveBoundedPlane* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCurveBoundedPlane& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCurveBoundedPlane*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCurveBoundedPlane& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCurveBoundedPlane>;

    CKAVOPlane* m_plane = nullptr;
    CKAVOCurve* m_outer = nullptr;
    std::vector<CKAVOCurve*> m_inner;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
