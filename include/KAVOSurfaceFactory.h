// Creates surfaces on the library's heap, by class or by type code; every surface returned is
// new and the caller's, who deletes it through the virtual destructor.
#ifndef KAVO_SURFACE_FACTORY_H
#define KAVO_SURFACE_FACTORY_H

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOCurve.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOExport.h"
#include "KAVOPlane.h"
#include "KAVOSurface.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "KAVOSurfaceOfRevolution.h"
#include "KAVOSurfaceType.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOSurfaceFactory {
  public:
    ~CKAVOSurfaceFactory() {}

    static CKAVOSurfaceFactory& GetInstance();
    static CKAVOSurfaceFactory* GetInstancePtr();

    // The forms taking pointers hand them to the new surface, which owns them from then on
    // (should the allocation fail, they stay the caller's).
    CKAVOCurveBoundedPlane* OnCreateCurveBoundedPlane();
    CKAVOCurveBoundedPlane* OnCreateCurveBoundedPlane(CKAVOPlane* plane, CKAVOCurve* outer);
    CKAVOPlane* OnCreatePlane();
    // Through the point with the normalised normal.
    CKAVOPlane* OnCreatePlane(const CKAVOPosition& point, const CKAVOVector& normal);
    CKAVOSurfaceOfLinearExtrusion* OnCreateSurfaceOfLinearExtrusion();
    CKAVOSurfaceOfLinearExtrusion* OnCreateSurfaceOfLinearExtrusion(
        CKAVOCurve* profile, const CKAVOAxis2Placement3D& position, const CKAVOVector& direction,
        double depth);
    CKAVOSurfaceOfRevolution* OnCreateSurfaceOfRevolution();
    CKAVOSurfaceOfRevolution* OnCreateSurfaceOfRevolution(CKAVOCurve* profile,
                                                          const CKAVOAxis2Placement3D& position,
                                                          const CKAVOAxis1Placement& axis);

    // The default surface of the class with that code; null for a code no surface class
    // reports on its own (97 and 100 included).
    CKAVOSurface* OnCreateSurfaceByType(EKAVOSurfaceType type);

  private:
    CKAVOSurfaceFactory() {}
    CKAVOSurfaceFactory(const CKAVOSurfaceFactory&) = delete;
    CKAVOSurfaceFactory& operator=(const CKAVOSurfaceFactory&) = delete;

    static CKAVOSurfaceFactory m_surfaceFac;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
