// Mesh and shell algorithms: a class of static functions without data. Conversions between
// shells, poly-face meshes, point grids and normalised face lists; sections swept along curves;
// cylinders and circles recognised in meshes and shells; texture coordinates by material type;
// display information merged into display data.
//
// The only exception that leaves these functions is std::out_of_range, where a face stream names
// a point the shell does not hold, or where a grid reordering or the grid texture coordinates
// meet a mesh that holds fewer points than its rows times its columns.
#ifndef KAVO_MESH_SHELL_ALGORITHM_H
#define KAVO_MESH_SHELL_ALGORITHM_H

#include <utility>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeoMaterialType.h"
#include "KAVOGeoRecords.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOBoundingBox;
class CKAVOCurve;
class CKAVOPolyline;
class CKAVOTransf;
class CKAVOVector;
}  // namespace GeometryPrimitiveResource

namespace GeometryModelResource {
class CKAVOMesh;
class CKAVOPolyFaceMesh;
class CKAVOShell;
}  // namespace GeometryModelResource

namespace ALGORITHM {

class KAVO_API CKAVOMeshShellAlgorithm {
  public:
    CKAVOMeshShellAlgorithm& operator=(const CKAVOMeshShellAlgorithm&) = default;

    // Replaces the shell by the mesh's points and one outer-loop record per face, in order (the
    // edge-visible flags are dropped).
    static void CvtPolyFaceMeshToShell(const GeometryModelResource::CKAVOPolyFaceMesh& mesh,
                                       GeometryModelResource::CKAVOShell& shell);
    // Replaces the mesh's points by the shell's and its faces by one face per stream record, in
    // order, every edge visible; a void loop becomes a face of its own. A last record whose count
    // runs past the end of the stream is left out.
    static void CvtShellToPolyFaceMesh(const GeometryModelResource::CKAVOShell& shell,
                                       GeometryModelResource::CKAVOPolyFaceMesh& mesh);

    // Appends the shell's distinct points (exact coordinates, first occurrence first) and one
    // face per record: triangles and quadrilaterals as they are, polygons of more corners
    // triangulated (inner edges flagged false). Void loops are read as faces; records of fewer
    // than 3 corners or 3 distinct points are skipped; the walk stops at a record whose count
    // runs past the end of the stream. A corner outside the point list throws std::out_of_range.
    static void GetNormlizeShellFace(const GeometryModelResource::CKAVOShell& shell,
                                     std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                                     std::vector<std::vector<std::pair<int, bool>>>& faces);
    // Appends points first ... first + count - 1 as one face; false (nothing changes) when count
    // < 3 or the range runs past the end of `points`.
    static bool AddFacePtsToShell(
        GeometryModelResource::CKAVOShell& shell,
        const std::vector<GeometryPrimitiveResource::CKAVOPosition>& points, unsigned int first,
        unsigned int count);
    // Whether a valid grid of 2 rows and more than 9 columns holds two circles about one axis:
    // each row on the plane of the arc through its first three points (within 0.001), at the
    // first arc's radius from its centre (within 1.0), the radii within 1.0 of each other.
    // centre1 and centre2 are set once both arcs exist and their radii agree, whatever the
    // answer after that.
    static bool IsMeshCylinder(const GeometryModelResource::CKAVOMesh& mesh,
                               GeometryPrimitiveResource::CKAVOPosition& centre1,
                               GeometryPrimitiveResource::CKAVOPosition& centre2, double& radius);
    // Whether every point lies on the plane through centre with the normal (within 0.001) at
    // radius from centre (within 1.0). True for a shell without points; false for a zero normal.
    static bool IsShellOnCircle(const GeometryModelResource::CKAVOShell& shell,
                                const GeometryPrimitiveResource::CKAVOPosition& centre,
                                const GeometryPrimitiveResource::CKAVOVector& normal,
                                double radius);
    // Adds the surfaces, meshes, shells and the lines with value1 >= 0.001 and value1 > value2
    // to the box (not emptied first); true when anything was added.
    static bool GetShowInfoBoundingbox(const SGeoShowInfo& info,
                                       GeometryPrimitiveResource::CKAVOBoundingBox& box);
    // Sweeps the section (drawn in its own XY plane) along the path: one mesh strip per span of
    // the section (rows: its samples, columns: the path samples) and cap faces at the start, at
    // every path vertex and at the end. Zero-length path steps are skipped; the mitre at a corner
    // is limited so that near-reversals of the path do not spike.
    static void ExSectAlongCurve(const GeometryPrimitiveResource::CKAVOPolyline* section,
                                 const GeometryPrimitiveResource::CKAVOCurve* path,
                                 SGeoMeshShellData& out);
    // The section and its offset by the thickness swept together, the offset as the caps' hole.
    static void ExThickSectAlongCurve(const GeometryPrimitiveResource::CKAVOPolyline* section,
                                      double thickness,
                                      const GeometryPrimitiveResource::CKAVOCurve* path,
                                      SGeoMeshShellData& out);
    // Both contours swept along the path; every cap of the outer sweep gets the inner contour's
    // cap as a void loop. Out gets the outer meshes and caps, then the inner meshes.
    static void ExInnerSectAlongCurve(const GeometryPrimitiveResource::CKAVOPolyline* outer,
                                      const GeometryPrimitiveResource::CKAVOPolyline* inner,
                                      const GeometryPrimitiveResource::CKAVOCurve* path,
                                      SGeoMeshShellData& out);

    // One mesh (the loop and the loop times transf) and one shell (both loops as faces).
    static void ExMeshShell(const GeometryPrimitiveResource::CKAVOTransf& transf,
                            const std::vector<GeometryPrimitiveResource::CKAVOPosition>& loop,
                            SGeoMeshShellData& out);
    // Grid reorderings, appended behind dst's points; dst's counts are then set. Whole order
    // reversed; rows reversed; every row reversed; transposed (C x R).
    static void RevertMesh(const GeometryModelResource::CKAVOMesh& src,
                           GeometryModelResource::CKAVOMesh& dst);
    static void RevertRowMesh(const GeometryModelResource::CKAVOMesh& src,
                              GeometryModelResource::CKAVOMesh& dst);
    static void RevertColMesh(const GeometryModelResource::CKAVOMesh& src,
                              GeometryModelResource::CKAVOMesh& dst);
    static void InverseMesh(const GeometryModelResource::CKAVOMesh& src,
                            GeometryModelResource::CKAVOMesh& dst);
    // Appends the grid's points and one quadrilateral per cell; a mesh that is not a valid grid
    // adds nothing.
    static void MeshToShell(const GeometryModelResource::CKAVOMesh& mesh,
                            GeometryModelResource::CKAVOShell& shell);
    // One surface of four points per cell, without coordinates.
    static void MeshToAbsSurfaceAry(const GeometryModelResource::CKAVOMesh& mesh,
                                    std::vector<SGeoSurface>& surfaces);
    // One coordinate per grid point: arc length along the row (u) and down the column (v),
    // scaled by the material type. A zero or non-finite divisor gives 0 on that axis.
    static void CalMeshMaterialUVCoord(const GeometryModelResource::CKAVOMesh& mesh,
                                       EGeoMaterialType type, double a, double b,
                                       std::vector<SGeoUVCoord>& uvs);
    // A band of meshes with one continuous texture: one surface per mesh. Nothing when the
    // meshes differ in column count or one of them is not a grid of at least one row.
    static void CalCloseMeshAryMaterialUVCoord(
        const std::vector<GeometryModelResource::CKAVOMesh>& meshes, EGeoMaterialType type,
        double a, double b, std::vector<SGeoSurface>& surfaces);
    // One face per cell with the ranges of its corners' coordinates.
    static void CalMeshMaterialFaceAry(const GeometryModelResource::CKAVOMesh& mesh,
                                       EGeoMaterialType type, double a, double b,
                                       std::vector<SGeoFace>& faces);
    // One face per cell without coordinates.
    static void CalMeshFaceAry(const GeometryModelResource::CKAVOMesh& mesh,
                               std::vector<SGeoFace>& faces);
    // One surface per record of 3 or more points, with coordinates in the record's own plane.
    static void CvtShellToMaterialSurfaceAry(const GeometryModelResource::CKAVOShell& shell,
                                             EGeoMaterialType type, double a, double b,
                                             std::vector<SGeoSurface>& surfaces);
    // One coordinate per shell point, in the plane of the face that uses it (the last face, for
    // a shared point); a void loop takes the frame of the face it belongs to. A record of 0 to 2
    // points empties uvs.
    static void CalShellMaterialUVCoord(const GeometryModelResource::CKAVOShell& shell,
                                        EGeoMaterialType type, double a, double b,
                                        std::vector<SGeoUVCoord>& uvs, bool flip);
    // Appends every surface, mesh and shell to data.shell (surface coordinates as groups from
    // their first point in data.shell) and replaces data.lines.
    static void CvtShowInfoToShowData(const SGeoShowInfo& info, SGeoShowData& data);

  private:
    CKAVOMeshShellAlgorithm() = default;
    ~CKAVOMeshShellAlgorithm() = default;

    // Widens the face's ranges by one coordinate (a set flag takes the value outright).
    static void AdjustUVCoord(SGeoFace& face, bool& firstUMin, bool& firstUMax, bool& firstVMin,
                              bool& firstVMax, const SGeoUVCoord& uv);
    // The bisector at the corner p3 between p1 and p2.
    static void GetBisectForSweep(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                  const GeometryPrimitiveResource::CKAVOPosition& p2,
                                  const GeometryPrimitiveResource::CKAVOPosition& p3,
                                  GeometryPrimitiveResource::CKAVOVector& bisector);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
