/*
 * Works out arc points from bulges, tidies and compares points, and measures, projects and
 * intersects points, lines, planes and circles. The arc, rounding and duplicate routines do their
 * arithmetic here, while the kernel wrappers convert their arguments to SPA types, call the global
 * function and convert the answer back. In those wrappers the caller's output positions seed the
 * kernel's variables, so a position the kernel leaves unwritten comes back as it went in. No state
 * is kept between calls, and tolerances that are not parameters are read from CKAVOGeoModelConfig
 * at each use.
 */
#include "KAVOComAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "KAVOBoundingBox.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOPlane.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "kernel/geom_utils.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

namespace {

// A quarter turn clockwise about the normal.
constexpr double kMinusQuarterTurn = -1.5707963267948966;
constexpr double kPi = 3.141592653589793;
// More decimals would overflow the 32-bit rounding step.
constexpr int kMaxFormatDigits = 9;

using GeometryPrimitiveResource::FromSpa;
using GeometryPrimitiveResource::ToSpa;
using GeometryPrimitiveResource::ToSpaUnit;

// The normalised copy of a direction, as the kernel's unit vector.
SPAunit_vector UnitOf(const CKAVOVector& v) {
    // Normalising first lets callers pass a direction of any nonzero length, such as the
    // difference of two points.
    return ToSpaUnit(GeometryPrimitiveResource::normalise(v));
}

// Copies the caller's points into one contiguous block of kernel positions. The count must not be
// negative, since the cast to size_t would turn -1 into a huge reserve; both callers check that
// before coming here.
std::vector<SPAposition> ToSpaArray(int count, const CKAVOPosition* points) {
    std::vector<SPAposition> copy;
    copy.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        copy.push_back(ToSpa(points[i]));
    }
    return copy;
}

}  // namespace

// Finds the point halfway along the arc from p1 to p2, where the bulge is the signed arc height
// divided by half the chord. With p1 (0,0,0), p2 (2,0,0), normal +z and bulge 0.5, side is -y and
// mid becomes (1,-0.5,0). A chord or bulge below the absolute tolerance returns false and leaves
// mid as it was.
bool CKAVOComAlgorithm::CalMidPtByBul(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                      const CKAVOVector& normal, double bulge, CKAVOPosition& mid) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    const CKAVOVector chord = p2 - p1;
    const double length = chord.len();
    if (length < resabs || std::fabs(bulge) < resabs) {
        return false;
    }
    // The chord is normalised before it is turned, so side has unit length and the offset below
    // equals the arc height. The normal has to be perpendicular to the chord, or the turned vector
    // would not be at right angles to it.
    const CKAVOVector side = GeometryPrimitiveResource::normalise(chord) *
                             GeometryPrimitiveResource::rotate_transf(kMinusQuarterTurn, normal);
    mid = p1 + chord / 2.0 + side * (bulge * length / 2.0);
    return true;
}

CKAVOPosition CKAVOComAlgorithm::Proj_pt_to_plane(const CKAVOPosition& pt,
                                                  const CKAVOPosition& planePt,
                                                  const CKAVOVector& normal) {
    using GeometryPrimitiveResource::FromSpa;
    using GeometryPrimitiveResource::ToSpa;
    using GeometryPrimitiveResource::ToSpaUnit;
    const CKAVOVector n = GeometryPrimitiveResource::normalise(normal);
    return FromSpa(::proj_pt_to_plane(ToSpa(pt), ToSpa(planePt), ToSpaUnit(n)));
}

double CKAVOComAlgorithm::FormatDot(double x, int digits) {
    if (digits > kMaxFormatDigits || !std::isfinite(x)) {
        return x;
    }
    double scale = 1.0;
    for (int i = 0; i < digits; ++i) {
        scale *= 10.0;
    }
    // Taking off the whole part first means only the scaled fraction goes through the integer
    // cast, so the size of x does not matter to its range.
    const double f = std::floor(x);
    const auto k = static_cast<std::int32_t>((x - f) * scale + 0.5);
    return f + k / scale;
}

void CKAVOComAlgorithm::FormatPt(CKAVOPosition& pt, int digits) {
    pt.SetXYZ(FormatDot(pt.GetX(), digits), FormatDot(pt.GetY(), digits),
              FormatDot(pt.GetZ(), digits));
}

void CKAVOComAlgorithm::GetMaterBox(const CKAVOBoundingBox& box, SQUMaterBox& out) {
    const CKAVOPosition low = box.LowPt();
    const CKAVOPosition high = box.HighPt();
    out = SQUMaterBox{low.GetX(), low.GetY(), low.GetZ(), high.GetX(), high.GetY(), high.GetZ()};
}

// Finds the centre of the arc from p1 to p2, using the same bulge sign as CalMidPtByBul. For p1
// (0,0,0), p2 (2,0,0), normal +z and bulge 0.5, the tangent is 4/3, dist is 0.75 and the centre is
// (1,0.75,0), which lies 1.25 from both ends and from the arc's middle. Too short a chord or too
// flat a bulge returns false with centre untouched.
bool CKAVOComAlgorithm::CalCenter(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                  const CKAVOVector& normal, double bulge, CKAVOPosition& centre) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    const CKAVOVector chord = p2 - p1;
    const double length = chord.len();
    if (length < resabs || std::fabs(bulge) < resabs) {
        return false;
    }
    // The order of the cross product picks the side of the chord that holds the centre of an arc
    // smaller than a half circle. With a unit normal perpendicular to the chord, side is as long
    // as the chord, which is why dist is divided by length below.
    const CKAVOVector side = bulge < 0.0 ? chord * normal : normal * chord;
    // Distance from the chord middle to the centre: half chord / tan(included angle / 2).
    const double dist = (length / 2.0) / std::tan(2.0 * std::atan(std::fabs(bulge)));
    // Beyond a half circle the tangent is negative, so dist is too and the centre moves to the
    // arc's side of the chord. With a half chord of 1 and bulge 2, dist is -0.75.
    centre = p1 + chord / 2.0 + side * (dist / length);
    return true;
}

// Keeps the first point of each group closer than tol and preserves the order; null entries are
// dropped as well. A removed point no longer removes others: at positions 0, 0.8 and 1.6 with tol
// 1, the first drops the second and the third stays. The comparison is strict, so a tol of 0
// removes nothing. Only the pointers leave the list; the points they refer to are not deleted.
void CKAVOComAlgorithm::RemoveRepeatePoint(std::vector<CKAVOPosition*>& points, double tol) {
    std::vector<CKAVOPosition*> copy = points;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (copy[i] == nullptr) {
            continue;
        }
        for (std::size_t j = i + 1; j < copy.size(); ++j) {
            if (copy[j] != nullptr && copy[i]->DistToPt(*copy[j]) < tol) {
                copy[j] = nullptr;
            }
        }
    }
    points.clear();
    std::copy_if(copy.begin(), copy.end(), std::back_inserter(points),
                 [](const CKAVOPosition* p) { return p != nullptr; });
}

void CKAVOComAlgorithm::RemoveRepeatePoint(std::vector<CKAVOPosition>& points, double tol) {
    std::vector<CKAVOPosition*> pointers;
    pointers.reserve(points.size());
    for (CKAVOPosition& p : points) {
        pointers.push_back(&p);
    }
    // The pointers refer to elements of points, so points must not change until the survivors have
    // been copied into kept.
    RemoveRepeatePoint(pointers, tol);
    std::vector<CKAVOPosition> kept;
    kept.reserve(pointers.size());
    for (const CKAVOPosition* p : pointers) {
        kept.push_back(*p);
    }
    points = std::move(kept);
}

double CKAVOComAlgorithm::DegreesToRadians(double deg) {
    return deg * kPi / 180.0;
}

double CKAVOComAlgorithm::RadiansToDegrees(double rad) {
    return rad * 180.0 / kPi;
}

// Measures from pt to a half-line that begins at start. With start at the origin and dir +x, the
// point (3,4,0) has its foot at (3,0,0) and gives 4, while (-3,4,0) has its foot behind the start
// and gives 5, the distance to the start itself.
double CKAVOComAlgorithm::PtDistanceToRay(const CKAVOPosition& start, const CKAVOVector& dir,
                                          const CKAVOPosition& pt) {
    const CKAVOPosition foot = Proj_pt_to_line(pt, start, dir);
    // A foot on the start leaves no usable vector to normalise for the direction test below, so
    // this case is settled first.
    if (start.DistToPt(foot) < CKAVOGeoModelConfig::getabs()) {
        return pt.DistToPt(start);
    }
    if (GeometryPrimitiveResource::parallel(GeometryPrimitiveResource::normalise(foot - start), dir,
                                            CKAVOGeoModelConfig::getnor())) {
        return pt.DistToPt(foot);
    }
    return pt.DistToPt(start);
}

// Moves the plane along its own normal, and the other way for a negative thick. The shift equals
// thick when the stored normal has unit length.
void CKAVOComAlgorithm::OfstPlaneByThick(GeometryPrimitiveResource::CKAVOPlane& plane,
                                         double thick) {
    plane.SetPlanePosition(plane.GetPlanePosition() + plane.GetPlaneNormal() * thick);
}

bool CKAVOComAlgorithm::FindInPointAry(const CKAVOPosition& pt,
                                       const std::vector<CKAVOPosition>& points, double tol) {
    return std::any_of(points.begin(), points.end(),
                       [&](const CKAVOPosition& p) { return p.DistToPt(pt) < tol; });
}

// Tells whether three points fix a plane: each pair must be at least tol apart and the points must
// not lie on one line. The collinearity test uses the configured normal tolerance, not tol.
bool CKAVOComAlgorithm::GetValidPlane(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                      const CKAVOPosition& p3, double tol) {
    if (p1.DistToPt(p2) < tol || p1.DistToPt(p3) < tol || p2.DistToPt(p3) < tol) {
        return false;
    }
    return GeometryPrimitiveResource::biparallel(p1 - p2, p2 - p3, CKAVOGeoModelConfig::getnor()) ==
           0;
}

CKAVOPosition CKAVOComAlgorithm::Proj_pt_to_line(const CKAVOPosition& pt,
                                                 const CKAVOPosition& linePt,
                                                 const CKAVOVector& dir) {
    return FromSpa(::proj_pt_to_line(ToSpa(pt), ToSpa(linePt), UnitOf(dir)));
}

// Both directions go to the kernel at their given length. The two line parameters it reports are
// dropped, so a caller gets just the point and the kernel's return value.
int CKAVOComAlgorithm::Intersect_line_line(const CKAVOPosition& p1, const CKAVOVector& d1,
                                           const CKAVOPosition& p2, const CKAVOVector& d2,
                                           CKAVOPosition& out) {
    double t1 = 0.0;
    double t2 = 0.0;
    SPAposition result = ToSpa(out);
    const int n = ::line_line_intersect(ToSpa(p1), ToSpa(d1), t1, ToSpa(p2), ToSpa(d2), t2, result);
    out = FromSpa(result);
    return n;
}

int CKAVOComAlgorithm::Intersect_line_circle(const CKAVOPosition& linePt,
                                             const CKAVOVector& lineDir,
                                             const CKAVOPosition& centre, const CKAVOVector& normal,
                                             double radius, CKAVOPosition* out) {
    if (out == nullptr) {
        return 0;
    }
    // Both elements are read here and written back after the call whatever the count, so out must
    // point to at least two positions even when one hit is expected.
    SPAposition result[2] = {ToSpa(out[0]), ToSpa(out[1])};
    const int n = ::intersect_line_circle(ToSpa(linePt), UnitOf(lineDir), ToSpa(centre),
                                          UnitOf(normal), radius, result);
    out[0] = FromSpa(result[0]);
    out[1] = FromSpa(result[1]);
    return n;
}

// Unlike the wrappers that use UnitOf, this one does not normalise the normal before converting
// it, so pass a unit vector.
int CKAVOComAlgorithm::Intersect_2circles(const CKAVOPosition& c1, double r1,
                                          const CKAVOPosition& c2, double r2,
                                          const CKAVOVector& normal, CKAVOPosition& out1,
                                          CKAVOPosition& out2) {
    SPAposition a = ToSpa(out1);
    SPAposition b = ToSpa(out2);
    const int n = ::intersect_2_circles(ToSpa(c1), r1, ToSpa(c2), r2, ToSpaUnit(normal), a, b);
    out1 = FromSpa(a);
    out2 = FromSpa(b);
    return n;
}

int CKAVOComAlgorithm::Circle_3Pos(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                   const CKAVOPosition& p3, CKAVOPosition& centre,
                                   CKAVOVector& normal, double& radius) {
    // The normal is both input and output: its normalised value seeds the kernel's unit vector, so
    // the caller's vector may change length even if the kernel leaves it alone.
    normal = GeometryPrimitiveResource::normalise(normal);
    SPAposition c = ToSpa(centre);
    SPAunit_vector n = ToSpaUnit(normal);
    const int result = ::circle_3_pos(ToSpa(p1), ToSpa(p2), ToSpa(p3), c, n, radius);
    centre = FromSpa(c);
    normal = FromSpa(n);
    return result;
}

int CKAVOComAlgorithm::Collinear(int count, const CKAVOPosition* points, double tol) {
    if (count <= 0 || points == nullptr) {
        // An empty or null list skips the copy, which could neither reserve a negative count nor
        // read from null, and leaves the return value to the kernel.
        return ::collinear(count, nullptr, tol);
    }
    const std::vector<SPAposition> copy = ToSpaArray(count, points);
    return ::collinear(count, copy.data(), tol);
}

int CKAVOComAlgorithm::Dist_pt_to_line(const CKAVOPosition& pt, const CKAVOPosition& linePt,
                                       const CKAVOVector& dir, double& dist, double& param) {
    return ::dist_pt_to_line(ToSpa(pt), ToSpa(linePt), ToSpa(dir), dist, param);
}

int CKAVOComAlgorithm::Dist_pt_to_line(const CKAVOPosition& pt, const CKAVOPosition& linePt,
                                       const CKAVOVector& dir, double& dist, CKAVOPosition& foot) {
    double param = 0.0;
    const int n = ::dist_pt_to_line(ToSpa(pt), ToSpa(linePt), ToSpa(dir), dist, param);
    if (n != 0) {
        // The foot is rebuilt from the parameter, which works because the kernel was given this
        // same unscaled dir. When the kernel returns 0 the foot keeps the caller's value.
        foot = linePt + dir * param;
    }
    return n;
}

// Takes the line through a and b, not the segment between them, so the foot can lie outside the
// two points. As the direction is b - a, a parameter of 0 means a and 1 means b.
int CKAVOComAlgorithm::Dist_pt_to_line(const CKAVOPosition& pt, const CKAVOPosition& a,
                                       const CKAVOPosition& b, double& dist, CKAVOPosition& foot) {
    return Dist_pt_to_line(pt, a, b - a, dist, foot);
}

double CKAVOComAlgorithm::Dist_pt_to_line(const CKAVOPosition& pt, const CKAVOPosition& linePt,
                                          const CKAVOVector& dir) {
    return ::distance_to_line(ToSpa(pt), ToSpa(linePt), UnitOf(dir));
}

double CKAVOComAlgorithm::Dist_pt_to_plane(const CKAVOPosition& pt, const CKAVOPosition& planePt,
                                           const CKAVOVector& normal) {
    return ::distance_to_plane(ToSpa(pt), ToSpa(planePt), UnitOf(normal));
}

// Root and normal serve as seeds and results, and the normal is normalised before the call for the
// same reason as in Circle_3Pos.
int CKAVOComAlgorithm::Get_plane_from_points(int count, const CKAVOPosition* points,
                                             CKAVOPosition& root, CKAVOVector& normal) {
    normal = GeometryPrimitiveResource::normalise(normal);
    SPAposition r = ToSpa(root);
    SPAunit_vector n = ToSpaUnit(normal);
    int result = 0;
    if (count <= 0 || points == nullptr) {
        result = ::get_plane_from_points(count, nullptr, r, n);
    } else {
        const std::vector<SPAposition> copy = ToSpaArray(count, points);
        result = ::get_plane_from_points(count, copy.data(), r, n);
    }
    root = FromSpa(r);
    normal = FromSpa(n);
    return result;
}

int CKAVOComAlgorithm::Get_plane_from_points(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                             const CKAVOPosition& p3, CKAVOPosition& root,
                                             CKAVOVector& normal) {
    normal = GeometryPrimitiveResource::normalise(normal);
    SPAposition r = ToSpa(root);
    SPAunit_vector n = ToSpaUnit(normal);
    const int result = ::get_plane_from_points(ToSpa(p1), ToSpa(p2), ToSpa(p3), r, n);
    root = FromSpa(r);
    normal = FromSpa(n);
    return result;
}

int CKAVOComAlgorithm::Intersect_3planes(const CKAVOPosition& p1, const CKAVOVector& normal1,
                                         const CKAVOPosition& p2, const CKAVOVector& normal2,
                                         const CKAVOPosition& p3, const CKAVOVector& normal3,
                                         CKAVOPosition& out, double tol) {
    SPAposition result = ToSpa(out);
    const int n = ::intersect_3_planes(ToSpa(p1), UnitOf(normal1), ToSpa(p2), UnitOf(normal2),
                                       ToSpa(p3), UnitOf(normal3), result, tol);
    out = FromSpa(result);
    return n;
}

// The plane normal is normalised but lineDir is not, so param relates to lineDir at the length the
// caller gave it.
int CKAVOComAlgorithm::Intersect_line_plane(const CKAVOPosition& linePt, const CKAVOVector& lineDir,
                                            const CKAVOPosition& planePt, const CKAVOVector& normal,
                                            double& param, CKAVOPosition& out) {
    SPAposition result = ToSpa(out);
    const int n = ::intersect_line_plane(ToSpa(linePt), ToSpa(lineDir), ToSpa(planePt),
                                         UnitOf(normal), param, result);
    out = FromSpa(result);
    return n;
}

int CKAVOComAlgorithm::Intersect_plane_plane(const CKAVOPosition& p1, const CKAVOVector& normal1,
                                             const CKAVOPosition& p2, const CKAVOVector& normal2,
                                             CKAVOPosition& linePt, CKAVOVector& lineDir) {
    lineDir = GeometryPrimitiveResource::normalise(lineDir);
    SPAposition pt = ToSpa(linePt);
    SPAunit_vector dir = ToSpaUnit(lineDir);
    const int n =
        ::intersect_plane_plane(ToSpa(p1), UnitOf(normal1), ToSpa(p2), UnitOf(normal2), pt, dir);
    linePt = FromSpa(pt);
    lineDir = FromSpa(dir);
    return n;
}

int CKAVOComAlgorithm::line_line_closest_points(const CKAVOPosition& p1, const CKAVOVector& d1,
                                                const CKAVOPosition& p2, const CKAVOVector& d2,
                                                CKAVOPosition& out1, CKAVOPosition& out2) {
    double t1 = 0.0;
    double t2 = 0.0;
    SPAposition a = ToSpa(out1);
    SPAposition b = ToSpa(out2);
    const int n = ::closest_points(ToSpa(p1), UnitOf(d1), ToSpa(p2), UnitOf(d2), t1, a, t2, b);
    out1 = FromSpa(a);
    out2 = FromSpa(b);
    return n;
}

}  // namespace ALGORITHM
}  // namespace KAVO
