// The body factory of the director; see IBodyFactory.h.
#ifndef KAVO_REALBODY_CRL_BODY_FACTORY_H
#define KAVO_REALBODY_CRL_BODY_FACTORY_H

#include <vector>

#include "IBodyFactory.h"
#include "KAVOPlane.h"

namespace KAVO {
namespace GeometryBodyResource {

class CRLBodyFactory : public IBodyFactory {
  public:
    using CKAVOCurve = GeometryPrimitiveResource::CKAVOCurve;
    using CKAVOPlane = GeometryPrimitiveResource::CKAVOPlane;
    using CKAVOPolyline = GeometryPrimitiveResource::CKAVOPolyline;
    using CKAVOPolyFaceMesh = GeometryModelResource::CKAVOPolyFaceMesh;

    CRLBodyFactory() = default;
    CRLBodyFactory(const CRLBodyFactory&) = delete;
    CRLBodyFactory& operator=(const CRLBodyFactory&) = delete;
    ~CRLBodyFactory() override = default;

    IRealBody* CreateBodyByFaces(const std::vector<ALGORITHM::SGeoFace>& faces) override;
    IRealBody* CreateBodyBySweep(const CKAVOPolyline* profile, const CKAVOCurve* path,
                                 bool placeAtPathStart) override;
    IRealBody* CreateBodyByExtrude(const CKAVOPolyline* profile, double from, double to) override;
    IRealBody* CreateBodyByPolyFaceMesh(const CKAVOPolyFaceMesh* mesh) override;
    IRealBody* Reserved1(void*) override { return nullptr; }
    bool SaveBodyToBuffer(const IRealBody* body, char*& data, int& length) override;
    IRealBody* LoadBodyFromBuffer(const char* data, int length) override;
    IRealBody* LoadBodyFromFile(const char* path) override;

    // The plane at the start of the path, across its start direction: for a line segment, a
    // bound arc, the first span of a polyline, or the first two points of a 3D polyline. False
    // for other curves, a path without a start direction, and a null path.
    static bool GetPathStartPlane(const CKAVOCurve* path, CKAVOPlane& plane);
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
