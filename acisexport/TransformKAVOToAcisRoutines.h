// The converter's lower layer (curves to edges, wires, planar faces, shells to faces, Booleans)
// and its model builders. Internal to the library; every BODY* returned belongs to the caller.
#ifndef KAVO_ACISEXPORT_ROUTINES_H
#define KAVO_ACISEXPORT_ROUTINES_H

#include <vector>

#include "KAVOPosition.h"

class BODY;
class EDGE;

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOCurve;
class CKAVOCurveBoundedPlane;
}  // namespace GeometryPrimitiveResource
namespace GeometryModelResource {
class CKAVOGeometryModel;
class CKAVOPolyFaceMesh;
class CKAVOShell;
}  // namespace GeometryModelResource
}  // namespace KAVO

namespace KAVOEA {

using EdgeList = std::vector<EDGE*>;
using PointLoop = std::vector<KAVO::GeometryPrimitiveResource::CKAVOPosition>;

// Deletes the body, if any, and clears the pointer.
void DeleteBody(BODY*& body);

// The fixed snap: every coordinate closer than 0.1 (strictly).
bool SnapEqual(const KAVO::GeometryPrimitiveResource::CKAVOPosition& p,
               const KAVO::GeometryPrimitiveResource::CKAVOPosition& q);

// Appends the curve's kernel edges; nothing for null or unsupported curves.
void CvtCurveToEdges(const KAVO::GeometryPrimitiveResource::CKAVOCurve* curve, EdgeList& edges);
// One line edge per non-degenerate span of the closed loop (the loop is snapped in place).
void CvtPointLoopToEdges(PointLoop& loop, EdgeList& edges);
// One wire body of all the edges, or null (the edges are deleted then).
BODY* MakeWireFromEdges(EdgeList& edges);
// The wire of the edges covered by a planar face (a sheet body), or null.
BODY* CoverWireToFace(EdgeList& edges);
BODY* CvtCurveToFace(const KAVO::GeometryPrimitiveResource::CKAVOCurve* curve);
// Kernel Boolean keeping both operands: 0 union, 1 intersection, 2 blank minus tool.
bool BooleanBodies(BODY* tool, BODY*& result, int type, BODY* blank);
// The outer boundary's face with every inner boundary's face subtracted; sets the closed flag
// of polyline boundaries.
BODY* CvtBoundedPlaneToFace(KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane* plane);
BODY* CvtBoundedPlaneToWire(KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane* plane);
bool IsLoopClockWise3D(const PointLoop& loop);
// Appends one face body per shell face (void loops cut out).
void CvtShellToFaces(const KAVO::GeometryModelResource::CKAVOShell* shell,
                     std::vector<BODY*>& faces);
BODY* CoverLoopsToFace(const std::vector<PointLoop>& loops);

// Model builders (null for a null model or one of another class).
BODY* CvtExtrudedAreaSolid(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtRevolvedAreaSolid(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtCurveSweptAreaSolid(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtSweptDiskSolid(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtSectionedSpine(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtMeshSolid(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtCsgSolid(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtBooleanResult(KAVO::GeometryModelResource::CKAVOGeometryModel* model);
BODY* CvtBooleanOperand(KAVO::GeometryModelResource::CKAVOGeometryModel* operand);
BODY* CvtCsgPrimitive(int modelType, KAVO::GeometryModelResource::CKAVOGeometryModel* model);
// The builder of a model type code (see CTransformKAVOToAcis::CvtModelToAcisBody).
BODY* CvtModelByCode(int modelType, KAVO::GeometryModelResource::CKAVOGeometryModel* model);
// One body of copies of the first face of every face body; the face bodies are deleted and the
// list emptied.
BODY* MakeBodyFromFaces(std::vector<BODY*>& faces);
// The body's facets (body transform applied), every face with its own points.
bool FacetBodyToPolyFaceMesh(BODY* body, KAVO::GeometryModelResource::CKAVOPolyFaceMesh& out);

}  // namespace KAVOEA

#endif
