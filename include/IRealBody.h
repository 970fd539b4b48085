// The handle of one exact solid of the modelling kernel. Hosts get handles from the library (the
// body functions, and later the body factory and the kernel file operations), apply Booleans,
// cuts, clash and containment tests to them, ask them for display data, meshes, vertices, edges,
// box and volume, and delete them through the virtual destructor, which deletes the kernel body.
//
// Operations that take a second handle accept only handles the library made (and their own
// handle); any other object and null are refused with false and change nothing. The own body is
// the blank of every Boolean: the result replaces it in place, the other body is left as it was.
// Results that come back as new objects (curves, handles) belong to the caller. No operation
// throws.
#ifndef KAVO_IREALBODY_H
#define KAVO_IREALBODY_H

#include <vector>

#include "KAVOBoundingBox.h"
#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOGeoRecords.h"
#include "KAVOPlane.h"
#include "KAVOPosition.h"
#include "KAVOShell.h"
#include "KAVOTransf.h"

class KAVO_API IRealBody {
  public:
    // Appends the faceted body to the record's shell (one point list, triangles, every face with
    // its own nodes, in world coordinates) and, for each face on a parametric surface, one
    // texture-coordinate group for that face's nodes. Points already in the record stay as they
    // are; the record's lines are not touched.
    virtual void GetShowData(KAVO::ALGORITHM::SGeoShowData& data) = 0;
    // Appends the precisely faceted body (normal tolerance 6 degrees), world coordinates, every
    // face with its own nodes.
    virtual void GetShell(KAVO::GeometryModelResource::CKAVOShell& shell) = 0;
    // Moves the body by the transform (applied after the one it had). A singular or non-finite
    // transform gives false and leaves the body as it was.
    virtual bool TransformBy(const KAVO::GeometryPrimitiveResource::CKAVOTransf& transf) = 0;
    // A new handle on an independent copy of the body, or null.
    virtual IRealBody* Clone() = 0;
    // Own body minus the other.
    virtual bool Subtract(const IRealBody* other) = 0;
    // Own body united with the other. A null other gives true and changes nothing; when the own
    // body is empty (nothing in it) it becomes a copy of the other.
    virtual bool Unite(const IRealBody* other) = 0;
    // The common part of the own body and the other.
    virtual bool Intersect(const IRealBody* other) = 0;
    // Unites the body's world box into the given box (not reset first). The body transform is
    // baked into the geometry on the way; every later answer stays the same.
    virtual bool GetBoundingBox(KAVO::GeometryPrimitiveResource::CKAVOBoundingBox& box) = 0;
    // Whether the bodies clash: overlap, touch, or lie one inside the other; a clash the kernel
    // cannot classify counts as a clash. Bodies whose boxes are apart are not compared further.
    virtual bool IsClash(const IRealBody* other) = 0;
    // The volume to a relative accuracy of 1e-4; 0 when it cannot be computed.
    virtual double GetVolume() = 0;
    // Appends the vertex points, in world coordinates.
    virtual bool GetVertices(
        std::vector<KAVO::GeometryPrimitiveResource::CKAVOPosition>& points) = 0;
    // Appends one new curve per edge (line segments, arcs, or 3D polyline samplings of other
    // edges), in world coordinates; the caller owns them.
    virtual void GetEdges(std::vector<KAVO::GeometryPrimitiveResource::CKAVOCurve*>& curves) = 0;
    virtual int GetFaceCount() = 0;
    // Keeps the part of the body on the side of the plane opposite its normal.
    virtual bool CutByPlane(const KAVO::GeometryPrimitiveResource::CKAVOPlane& plane) = 0;
    // Appends one new handle per lump of a body of two lumps or more (true); a body of one lump
    // gives false and appends nothing. The own body does not change.
    virtual bool SeparateLumps(std::vector<IRealBody*>& bodies) = 0;
    // 2 inside, 1 on the boundary (within the distance tolerance), 0 outside or unknown.
    virtual int IsPtInBody(const KAVO::GeometryPrimitiveResource::CKAVOPosition& point) = 0;
    virtual ~IRealBody() = default;
};

#endif
