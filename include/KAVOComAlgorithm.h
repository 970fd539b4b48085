// Shared small geometric computations of the algorithms: a class of static functions, no data.
#ifndef KAVO_COM_ALGORITHM_H
#define KAVO_COM_ALGORITHM_H

#include <vector>

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOVector.h"

// A box as six doubles: low x, y, z, then high x, y, z.
struct SQUMaterBox {
    double lowX;
    double lowY;
    double lowZ;
    double highX;
    double highY;
    double highZ;
};

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOBoundingBox;
class CKAVOPlane;
}  // namespace GeometryPrimitiveResource

namespace ALGORITHM {

class KAVO_API CKAVOComAlgorithm {
  public:
    CKAVOComAlgorithm& operator=(const CKAVOComAlgorithm&) = default;

    // Middle point of the bulge arc from p1 to p2 about normal (a positive bulge runs
    // counter-clockwise): the chord middle plus bulge x half chord along the chord direction
    // turned a quarter clockwise about the normal. A chord or |bulge| below m_resabs gives false
    // and leaves mid untouched. The normal is used as given.
    static bool CalMidPtByBul(const GeometryPrimitiveResource::CKAVOPosition& p1,
                              const GeometryPrimitiveResource::CKAVOPosition& p2,
                              const GeometryPrimitiveResource::CKAVOVector& normal, double bulge,
                              GeometryPrimitiveResource::CKAVOPosition& mid);
    // Projection of pt onto the plane through planePt with that normal (of any length).
    static GeometryPrimitiveResource::CKAVOPosition Proj_pt_to_plane(
        const GeometryPrimitiveResource::CKAVOPosition& pt,
        const GeometryPrimitiveResource::CKAVOPosition& planePt,
        const GeometryPrimitiveResource::CKAVOVector& normal);
    // x rounded to `digits` decimals, the kept fraction always taken above floor(x), so halves
    // round upwards also for negative numbers (-1.25 to one digit is -1.2). Digit counts above 9
    // (whose scaled fraction would not fit the 32-bit rounding step) and non-finite x give x.
    static double FormatDot(double x, int digits);
    static void FormatPt(GeometryPrimitiveResource::CKAVOPosition& pt, int digits);
    static void GetMaterBox(const GeometryPrimitiveResource::CKAVOBoundingBox& box,
                            SQUMaterBox& out);
    // Centre of the bulge arc from p1 to p2 about normal (used as given: its length scales the
    // offset). A chord or |bulge| below m_resabs gives false and leaves centre untouched.
    static bool CalCenter(const GeometryPrimitiveResource::CKAVOPosition& p1,
                          const GeometryPrimitiveResource::CKAVOPosition& p2,
                          const GeometryPrimitiveResource::CKAVOVector& normal, double bulge,
                          GeometryPrimitiveResource::CKAVOPosition& centre);
    // Keeps the first point of every cluster closer than tol (strictly) to it, in order; null
    // entries are dropped and the objects behind removed pointers are not deleted.
    static void RemoveRepeatePoint(std::vector<GeometryPrimitiveResource::CKAVOPosition*>& points,
                                   double tol);
    static void RemoveRepeatePoint(std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                                   double tol);
    static double DegreesToRadians(double deg);
    static double RadiansToDegrees(double rad);
    // Distance from pt to the ray from start along dir.
    static double PtDistanceToRay(const GeometryPrimitiveResource::CKAVOPosition& start,
                                  const GeometryPrimitiveResource::CKAVOVector& dir,
                                  const GeometryPrimitiveResource::CKAVOPosition& pt);
    // Moves the plane along its normal by thick (its root point; the normal stays).
    static void OfstPlaneByThick(GeometryPrimitiveResource::CKAVOPlane& plane, double thick);
    // True at the first element closer than tol to pt.
    static bool FindInPointAry(const GeometryPrimitiveResource::CKAVOPosition& pt,
                               const std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                               double tol);
    // True when no two of the points are closer than tol and they are not collinear.
    static bool GetValidPlane(const GeometryPrimitiveResource::CKAVOPosition& p1,
                              const GeometryPrimitiveResource::CKAVOPosition& p2,
                              const GeometryPrimitiveResource::CKAVOPosition& p3, double tol);

    // The kernel's point, line, circle and plane utilities: the named directions are normalised
    // first, the kernel's codes and outputs come back unchanged.
    // dir normalised.
    static GeometryPrimitiveResource::CKAVOPosition Proj_pt_to_line(
        const GeometryPrimitiveResource::CKAVOPosition& pt,
        const GeometryPrimitiveResource::CKAVOPosition& linePt,
        const GeometryPrimitiveResource::CKAVOVector& dir);
    // Directions as given.
    static int Intersect_line_line(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                   const GeometryPrimitiveResource::CKAVOVector& d1,
                                   const GeometryPrimitiveResource::CKAVOPosition& p2,
                                   const GeometryPrimitiveResource::CKAVOVector& d2,
                                   GeometryPrimitiveResource::CKAVOPosition& out);
    // out is an array of two points; lineDir and normal normalised.
    static int Intersect_line_circle(const GeometryPrimitiveResource::CKAVOPosition& linePt,
                                     const GeometryPrimitiveResource::CKAVOVector& lineDir,
                                     const GeometryPrimitiveResource::CKAVOPosition& centre,
                                     const GeometryPrimitiveResource::CKAVOVector& normal,
                                     double radius, GeometryPrimitiveResource::CKAVOPosition* out);
    static int Intersect_2circles(const GeometryPrimitiveResource::CKAVOPosition& c1, double r1,
                                  const GeometryPrimitiveResource::CKAVOPosition& c2, double r2,
                                  const GeometryPrimitiveResource::CKAVOVector& normal,
                                  GeometryPrimitiveResource::CKAVOPosition& out1,
                                  GeometryPrimitiveResource::CKAVOPosition& out2);
    // The caller's normal is normalised before the kernel writes it.
    static int Circle_3Pos(const GeometryPrimitiveResource::CKAVOPosition& p1,
                           const GeometryPrimitiveResource::CKAVOPosition& p2,
                           const GeometryPrimitiveResource::CKAVOPosition& p3,
                           GeometryPrimitiveResource::CKAVOPosition& centre,
                           GeometryPrimitiveResource::CKAVOVector& normal, double& radius);
    static int Collinear(int count, const GeometryPrimitiveResource::CKAVOPosition* points,
                         double tol);
    // Distance and foot parameter (foot = linePt + param x dir, dir as given).
    static int Dist_pt_to_line(const GeometryPrimitiveResource::CKAVOPosition& pt,
                               const GeometryPrimitiveResource::CKAVOPosition& linePt,
                               const GeometryPrimitiveResource::CKAVOVector& dir, double& dist,
                               double& param);
    // Distance and foot; the foot is written only for a non-zero result.
    static int Dist_pt_to_line(const GeometryPrimitiveResource::CKAVOPosition& pt,
                               const GeometryPrimitiveResource::CKAVOPosition& linePt,
                               const GeometryPrimitiveResource::CKAVOVector& dir, double& dist,
                               GeometryPrimitiveResource::CKAVOPosition& foot);
    // The same for the line through a and b.
    static int Dist_pt_to_line(const GeometryPrimitiveResource::CKAVOPosition& pt,
                               const GeometryPrimitiveResource::CKAVOPosition& a,
                               const GeometryPrimitiveResource::CKAVOPosition& b, double& dist,
                               GeometryPrimitiveResource::CKAVOPosition& foot);
    // dir normalised.
    static double Dist_pt_to_line(const GeometryPrimitiveResource::CKAVOPosition& pt,
                                  const GeometryPrimitiveResource::CKAVOPosition& linePt,
                                  const GeometryPrimitiveResource::CKAVOVector& dir);
    // Signed: positive on the side the normal points to.
    static double Dist_pt_to_plane(const GeometryPrimitiveResource::CKAVOPosition& pt,
                                   const GeometryPrimitiveResource::CKAVOPosition& planePt,
                                   const GeometryPrimitiveResource::CKAVOVector& normal);
    // The caller's normal is normalised before the kernel writes it.
    static int Get_plane_from_points(int count,
                                     const GeometryPrimitiveResource::CKAVOPosition* points,
                                     GeometryPrimitiveResource::CKAVOPosition& root,
                                     GeometryPrimitiveResource::CKAVOVector& normal);
    static int Get_plane_from_points(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                     const GeometryPrimitiveResource::CKAVOPosition& p2,
                                     const GeometryPrimitiveResource::CKAVOPosition& p3,
                                     GeometryPrimitiveResource::CKAVOPosition& root,
                                     GeometryPrimitiveResource::CKAVOVector& normal);
    static int Intersect_3planes(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                 const GeometryPrimitiveResource::CKAVOVector& normal1,
                                 const GeometryPrimitiveResource::CKAVOPosition& p2,
                                 const GeometryPrimitiveResource::CKAVOVector& normal2,
                                 const GeometryPrimitiveResource::CKAVOPosition& p3,
                                 const GeometryPrimitiveResource::CKAVOVector& normal3,
                                 GeometryPrimitiveResource::CKAVOPosition& out, double tol);
    // lineDir as given (param in its units), normal normalised.
    static int Intersect_line_plane(const GeometryPrimitiveResource::CKAVOPosition& linePt,
                                    const GeometryPrimitiveResource::CKAVOVector& lineDir,
                                    const GeometryPrimitiveResource::CKAVOPosition& planePt,
                                    const GeometryPrimitiveResource::CKAVOVector& normal,
                                    double& param, GeometryPrimitiveResource::CKAVOPosition& out);
    // The caller's lineDir is normalised before the kernel writes it.
    static int Intersect_plane_plane(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                     const GeometryPrimitiveResource::CKAVOVector& normal1,
                                     const GeometryPrimitiveResource::CKAVOPosition& p2,
                                     const GeometryPrimitiveResource::CKAVOVector& normal2,
                                     GeometryPrimitiveResource::CKAVOPosition& linePt,
                                     GeometryPrimitiveResource::CKAVOVector& lineDir);
    static int line_line_closest_points(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                        const GeometryPrimitiveResource::CKAVOVector& d1,
                                        const GeometryPrimitiveResource::CKAVOPosition& p2,
                                        const GeometryPrimitiveResource::CKAVOVector& d2,
                                        GeometryPrimitiveResource::CKAVOPosition& out1,
                                        GeometryPrimitiveResource::CKAVOPosition& out2);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
