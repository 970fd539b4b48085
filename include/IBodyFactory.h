// Creates solid handles from face records, sweeps, extrusions and poly-face meshes, and saves one
// handle to or restores one from a memory block or a file. Every handle returned is new and
// belongs to the caller. Inputs are never changed. Failures give null or false; nothing throws.
#ifndef KAVO_IBODY_FACTORY_H
#define KAVO_IBODY_FACTORY_H

#include <vector>

#include "IRealBody.h"
#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOGeoRecords.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolyline.h"

class KAVO_API IBodyFactory {
  public:
    // The faces (planar, or on their texture law surface when hasUV is set with both ranges
    // wider than the distance tolerance) stitched into one body; records giving no face are left
    // out. Null when nothing stitches.
    virtual IRealBody* CreateBodyByFaces(const std::vector<KAVO::ALGORITHM::SGeoFace>& faces) = 0;
    // The closed profile swept along the path (a line segment, bound arc, polyline or 3D
    // polyline) into a solid. With placeAtPathStart the profile, drawn in its own XY plane about
    // the origin, is first stood across the path's start direction at its start point.
    virtual IRealBody* CreateBodyBySweep(
        const KAVO::GeometryPrimitiveResource::CKAVOPolyline* profile,
        const KAVO::GeometryPrimitiveResource::CKAVOCurve* path, bool placeAtPathStart) = 0;
    // The solid between the closed profile's plane moved by from and by to along its unit normal
    // (the polyline's normal normalised). Null for an open or empty profile, a zero normal, or
    // to - from of 0.001 or less.
    virtual IRealBody* CreateBodyByExtrude(
        const KAVO::GeometryPrimitiveResource::CKAVOPolyline* profile, double from, double to) = 0;
    // The mesh's faces stitched into one body. A face that names a point outside the mesh's
    // point list, gives no closed wire, or encloses an area below 0.001 is left out. Null when no
    // face is left or nothing stitches.
    virtual IRealBody* CreateBodyByPolyFaceMesh(
        const KAVO::GeometryModelResource::CKAVOPolyFaceMesh* mesh) = 0;
    // Reserved; always null.
    virtual IRealBody* Reserved1(void* unused) = 0;
    // The handle's binary save data in a new block (delete[] by the caller); false, outputs
    // untouched, for a handle not the library's or a failed save.
    virtual bool SaveBodyToBuffer(const IRealBody* body, char*& data, int& length) = 0;
    // The first body restored from the block (further bodies are deleted); null when none.
    virtual IRealBody* LoadBodyFromBuffer(const char* data, int length) = 0;
    // The first body of the binary save file; null for a null path or a file that cannot be
    // read (missing, not regular, above 2 GiB) or holds no complete save.
    virtual IRealBody* LoadBodyFromFile(const char* path) = 0;
    virtual ~IBodyFactory() = default;
};

#endif
