// Intersections and closest points of line segments and bound arcs.
#include <cmath>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOBoxTree.h"
#include "algorithms/KAVOCurveListIntersect.h"
#include "algorithms/KAVOPointSet.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using GeometryPrimitiveResource::normalise;

namespace {

// Tangent points closer to the circle than this from the inside count as inside.
constexpr double kTangentClearance = 1e-6;

// A null pointer casts to null, so a null curve is neither segment nor arc and falls through to
// the callers' "no result" branches.
const CKAVOLineSegment* AsSegment(const CKAVOCurve* c) {
    return dynamic_cast<const CKAVOLineSegment*>(c);
}
const CKAVOBoundArc* AsArc(const CKAVOCurve* c) {
    return dynamic_cast<const CKAVOBoundArc*>(c);
}

// Whether q, a point of the segment's supporting line, lies where the extension type allows.
bool PassesSegmentExtension(const CKAVOLineSegment& seg, const CKAVOPosition& q,
                            EKAVOInterExtendType ext, double tol) {
    const CKAVOPosition& b = seg.GetBeginPoint();
    const CKAVOPosition& e = seg.GetEndPoint();
    // The ends are settled by distance first: close to an end one of the difference vectors below
    // is almost zero, and its direction would decide nothing.
    if (b.DistToPt(q) < tol || e.DistToPt(q) < tol) {
        return true;
    }
    using GeometryPrimitiveResource::parallel;
    // Each case asks whether two vectors point the same way, so parallel has to tell equal sense
    // from opposite. With b at 0 and e at 10 on a line, q at 4 gives 4 and 6 and passes
    // KAVO_EXTEND_NONE, while q at 12 gives 12 and -2 and fails. KAVO_EXTEND_BEGIN compares -10
    // with q - 10, so q at -3 passes and q at 12 does not.
    switch (ext) {
        case KAVO_EXTEND_NONE:
            return parallel(q - b, e - q, tol) != 0;
        case KAVO_EXTEND_BEGIN:
            return parallel(b - e, q - e, tol) != 0;
        case KAVO_EXTEND_END:
            return parallel(e - b, q - b, tol) != 0;
        default:
            return true;
    }
}

// Whether q, a point of the arc's circle, lies where the extension type allows. A point within
// tol of an end passes as it does for a segment, whatever the radius.
bool PassesArcExtension(const CKAVOBoundArc& arc, const CKAVOPosition& q, EKAVOInterExtendType ext,
                        double tol) {
    // An extended arc is its whole circle; unlike for a segment, it makes no difference which end
    // is extended.
    if (ext != KAVO_EXTEND_NONE) {
        return true;
    }
    return arc.getStartpt().DistToPt(q) < tol || arc.getEndpt().DistToPt(q) < tol ||
           arc.IsPtOnCurve(q, tol);
}

// Two candidates with their validity folded into the count; a lone valid second point moves to
// the first place.
int KeepValid(bool valid1, bool valid2, CKAVOPosition& p1, const CKAVOPosition& p2) {
    // The count tells callers what they may read: after 1 only p1 is meaningful, after 0 both
    // points may still hold rejected candidates.
    if (valid1 && valid2) {
        return 2;
    }
    if (valid1) {
        return 1;
    }
    if (valid2) {
        p1 = p2;
        return 1;
    }
    return 0;
}

// Below this many pairs every pair is tried.
constexpr std::size_t kFewPairs = 256;
// Tolerances this coarse make boxes meaningless: every pair is tried.
constexpr double kCoarseTol = 0.1;

// A box holding every point an intersection with the curve can report under tol (within tol of
// the curve), or false for a curve that intersects nothing.
bool ReachBox(const CKAVOCurve* curve, double tol, SKAVOBox& box) {
    // The box is emptied before the curve type is known, so a false return leaves an empty box;
    // IntersectCurveLists relies on that and ignores the result for its second list.
    box = SKAVOBox::Empty();
    if (const CKAVOLineSegment* seg = AsSegment(curve)) {
        for (const CKAVOPosition& p : {seg->GetBeginPoint(), seg->GetEndPoint()}) {
            box.Add(p.GetX(), p.GetY(), p.GetZ());
        }
    } else if (const CKAVOBoundArc* arc = AsArc(curve)) {
        // The arc is described by its centre, the radius vector u to its start and w, a quarter
        // turn on from u in the arc's plane. The normal is normalised so that w is as long as u;
        // otherwise the box would follow an ellipse.
        const CKAVOPosition c = arc->getCenter();
        const CKAVOVector u = arc->getStartpt() - c;
        const CKAVOVector w = normalise(arc->getNormal()) * u;
        const double centre[3] = {c.GetX(), c.GetY(), c.GetZ()};
        const double du[3] = {u.GetX(), u.GetY(), u.GetZ()};
        const double dw[3] = {w.GetX(), w.GetY(), w.GetZ()};
        box.AddArc(centre, du, dw, arc->getSubtend());
    } else {
        return false;
    }
    // The largest coordinate, but at least 1, sizes the margin for rounding: a coordinate of 50000
    // adds 5e-5 to the box, and one near the origin still adds 1e-9.
    double scale = 1.0;
    for (int k = 0; k < 3; ++k) {
        scale = std::fmax(scale, std::fmax(std::fabs(box.lo[k]), std::fabs(box.hi[k])));
    }
    // Crossings of lines are midpoints of their nearest points, up to m_resabs off each line.
    box.Inflate(tol + 2.0 * CKAVOGeoModelConfig::getabs() + 1e-9 * scale);
    return true;
}

}  // namespace

// Crosses the two supporting lines without limits, then lets each segment's own extension type
// accept or reject the point. On false pt may already hold a rejected crossing.
bool CKAVOCurveAlgorithm::IntersectTwoSeg(const CKAVOLineSegment& s1, const CKAVOLineSegment& s2,
                                          CKAVOPosition& pt, EKAVOInterExtendType ext1,
                                          EKAVOInterExtendType ext2, double tol) {
    const CKAVOPosition& b1 = s1.GetBeginPoint();
    const CKAVOPosition& b2 = s2.GetBeginPoint();
    if (CKAVOComAlgorithm::Intersect_line_line(b1, s1.GetEndPoint() - b1, b2, s2.GetEndPoint() - b2,
                                               pt) == 0) {
        return false;
    }
    return PassesSegmentExtension(s1, pt, ext1, tol) && PassesSegmentExtension(s2, pt, ext2, tol);
}

int CKAVOCurveAlgorithm::IntersectTwoArc(const CKAVOBoundArc& a1, const CKAVOBoundArc& a2,
                                         CKAVOPosition& p1, CKAVOPosition& p2,
                                         EKAVOInterExtendType ext1, EKAVOInterExtendType ext2,
                                         double tol) {
    const CKAVOVector n1 = a1.getNormal();
    // Only arcs whose planes are parallel go further; for arcs in tilted planes the answer is 0,
    // even if they touch somewhere.
    if (GeometryPrimitiveResource::biparallel(n1, a2.getNormal(), tol) == 0) {
        return 0;
    }
    // Circles in distinct parallel planes share no point (the circle routine would project the
    // second into the first's plane).
    const CKAVOPosition c1 = a1.getCenter();
    const CKAVOPosition c2 = a2.getCenter();
    if (std::fabs(CKAVOComAlgorithm::Dist_pt_to_plane(c2, c1, n1)) > tol) {
        return 0;
    }
    // One normal serves both circles, since the checks above have established that they share a
    // plane within tol.
    const int n =
        CKAVOComAlgorithm::Intersect_2circles(c1, a1.getRadius(), c2, a2.getRadius(), n1, p1, p2);
    if (n <= 0) {
        return 0;
    }
    const auto valid = [&](const CKAVOPosition& p) {
        return PassesArcExtension(a1, p, ext1, tol) && PassesArcExtension(a2, p, ext2, tol);
    };
    const bool valid1 = valid(p1);
    // The test of n comes first so that p2 is not judged when the circles gave a single point.
    const bool valid2 = n > 1 && valid(p2);
    return KeepValid(valid1, valid2, p1, p2);
}

int CKAVOCurveAlgorithm::IntersectSegArc(const CKAVOLineSegment& seg, const CKAVOBoundArc& arc,
                                         CKAVOPosition& p1, CKAVOPosition& p2,
                                         EKAVOInterExtendType extSeg, EKAVOInterExtendType extArc,
                                         double tol) {
    const CKAVOPosition& b = seg.GetBeginPoint();
    // The slots start from the caller's values, so that copying both back after a single hit does
    // not overwrite p2 with a default point.
    CKAVOPosition found[2] = {p1, p2};
    // The line is unbounded and the circle complete here; the segment's and the arc's limits are
    // applied afterwards by valid.
    const int n = CKAVOComAlgorithm::Intersect_line_circle(b, normalise(seg.GetEndPoint() - b),
                                                           arc.getCenter(), arc.getNormal(),
                                                           arc.getRadius(), found);
    if (n < 1) {
        return 0;
    }
    p1 = found[0];
    p2 = found[1];
    const auto valid = [&](const CKAVOPosition& p) {
        return PassesSegmentExtension(seg, p, extSeg, tol) &&
               PassesArcExtension(arc, p, extArc, tol);
    };
    const bool valid1 = valid(p1);
    const bool valid2 = n > 1 && valid(p2);
    return KeepValid(valid1, valid2, p1, p2);
}

// Chooses the routine by the curves' types. Two segments can fill p1 only, and a pair with a null
// or another kind of curve gives 0 with both points untouched.
int CKAVOCurveAlgorithm::IntersectTwoCurve(const CKAVOCurve* c1, const CKAVOCurve* c2,
                                           CKAVOPosition& p1, CKAVOPosition& p2,
                                           EKAVOInterExtendType ext1, EKAVOInterExtendType ext2,
                                           double tol) {
    const CKAVOLineSegment* seg1 = AsSegment(c1);
    const CKAVOLineSegment* seg2 = AsSegment(c2);
    const CKAVOBoundArc* arc1 = AsArc(c1);
    const CKAVOBoundArc* arc2 = AsArc(c2);
    if (seg1 != nullptr && seg2 != nullptr) {
        return IntersectTwoSeg(*seg1, *seg2, p1, ext1, ext2, tol) ? 1 : 0;
    }
    if (arc1 != nullptr && arc2 != nullptr) {
        return IntersectTwoArc(*arc1, *arc2, p1, p2, ext1, ext2, tol);
    }
    if (seg1 != nullptr && arc2 != nullptr) {
        return IntersectSegArc(*seg1, *arc2, p1, p2, ext1, ext2, tol);
    }
    if (arc1 != nullptr && seg2 != nullptr) {
        // IntersectSegArc takes the segment first, so the curves change places here, and the
        // extension types must change with them to stay with their own curve.
        return IntersectSegArc(*seg2, *arc1, p1, p2, ext2, ext1, tol);
    }
    return 0;
}

void CKAVOCurveAlgorithm::IntersectTwoCurveAry(const std::vector<CKAVOCurve*>& list1,
                                               const std::vector<CKAVOCurve*>& list2,
                                               std::vector<CKAVOPosition>& out, double tol) {
    // IntersectCurveLists appends and treats existing entries as already found, so leftovers in
    // out would suppress new points.
    out.clear();
    IntersectCurveLists(list1, list2, tol, out, nullptr);
}

bool CKAVOCurveAlgorithm::CalPtByTwoCurve(const CKAVOCurve* c1, const CKAVOCurve* c2,
                                          CKAVOPosition& pt, double tol) {
    CKAVOPosition p1;
    CKAVOPosition p2;
    // The first curve may grow past its end and the second back before its beginning, as for a
    // corner between successive curves. Segments (0,0)-(8,0) and (10,2)-(10,10) thus meet at
    // (10,0), which lies on neither.
    const int n = IntersectTwoCurve(c1, c2, p1, p2, KAVO_EXTEND_END, KAVO_EXTEND_BEGIN, tol);
    if (n < 1) {
        return false;
    }
    if (n == 1) {
        pt = p1;
        return true;
    }
    // Of two crossings the one nearer the start of c2 is taken, with p2 winning a tie. c2 cannot
    // be null here, as a null curve gives no intersections.
    CKAVOPosition start;
    c2->GetPointAtLength(0.0, start);
    pt = p2.DistToPt(start) <= p1.DistToPt(start) ? p2 : p1;
    return true;
}

int CKAVOCurveAlgorithm::GetArcTangentPoint(const CKAVOPosition& pt, const CKAVOBoundArc& arc,
                                            CKAVOPosition& t1, CKAVOPosition& t2) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    // A point on the arc is its own tangent point; t2 is left as it was.
    if (arc.IsPtOnCurve(pt, resabs)) {
        t1 = pt;
        return 1;
    }
    const CKAVOPosition centre = arc.getCenter();
    const double radius = arc.getRadius();
    const CKAVOVector v = pt - centre;
    const double d = v.len();
    // Besides turning away points without tangents, this keeps radius / d below 1, so acos is
    // defined and d is not zero.
    if (radius + kTangentClearance > d) {
        return 0;
    }
    // The radius meets the tangent at a right angle, so alpha, the angle at the centre, has cosine
    // radius / d. With radius 3 and pt 5 along x from a centre at the origin, the cosine is 0.6
    // and the points are (1.8, 2.4) and (1.8, -2.4).
    const double alpha = std::acos(radius / d);
    // Turning about z keeps the points on the circle only if the arc lies parallel to the XY plane
    // and pt is in the arc's plane.
    const CKAVOVector zAxis(0.0, 0.0, 1.0);
    using GeometryPrimitiveResource::rotate_transf;
    const CKAVOVector w1 = normalise(v * rotate_transf(alpha, zAxis));
    const CKAVOVector w2 = normalise(v * rotate_transf(-alpha, zAxis));
    t1 = centre + w1 * radius;
    t2 = centre + w2 * radius;
    // The tangents were found for the full circle; those that miss the arc are dropped, and a
    // single survivor ends up in t1.
    return KeepValid(arc.IsPtOnCurve(t1, resabs), arc.IsPtOnCurve(t2, resabs), t1, t2);
}

CKAVOPosition CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(const CKAVOPosition& pt,
                                                         const CKAVOCurve* curve,
                                                         EKAVOInterExtendType ext) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    if (const CKAVOLineSegment* seg = AsSegment(curve)) {
        const CKAVOPosition& b = seg->GetBeginPoint();
        const CKAVOPosition& e = seg->GetEndPoint();
        const CKAVOPosition foot = CKAVOComAlgorithm::Proj_pt_to_line(pt, b, e - b);
        if (ext == KAVO_EXTEND_BOTH || seg->IsPtOnCurve(foot, resabs)) {
            return foot;
        }
        // The foot is off the segment, and the nearer end shows on which side. For b (0,0), e
        // (10,0) and pt (-4,3) the foot is (-4,0), nearer b: KAVO_EXTEND_BEGIN keeps it, other
        // types reaching this point give b.
        if (foot.DistToPt(e) > foot.DistToPt(b)) {
            return ext == KAVO_EXTEND_BEGIN ? foot : b;
        }
        return ext == KAVO_EXTEND_END ? foot : e;
    }
    if (const CKAVOBoundArc* arc = AsArc(curve)) {
        const CKAVOPosition centre = arc->getCenter();
        // Working in the arc's plane makes the nearest circle point the one where the ray from the
        // centre through q leaves the circle.
        const CKAVOPosition q = CKAVOComAlgorithm::Proj_pt_to_plane(pt, centre, arc->getNormal());
        const CKAVOVector ray = q - centre;
        if (ray.len() < resabs) {
            // Every point of the circle is equally near: the arc's start stands for them.
            return arc->getStartpt();
        }
        const CKAVOPosition c = centre + normalise(ray) * arc->getRadius();
        if (ext != KAVO_EXTEND_NONE || arc->IsPtOnCurve(c, resabs)) {
            return c;
        }
        // Measuring from c instead of pt picks the same end: both ends lie on the circle, and the
        // distance from pt grows with the angle away from c. A tie gives the start.
        const CKAVOPosition start = arc->getStartpt();
        const CKAVOPosition end = arc->getEndpt();
        return c.DistToPt(start) <= c.DistToPt(end) ? start : end;
    }
    // A null or other curve gives the origin, which a caller cannot tell from a real answer, so
    // the curve's type has to be known beforehand.
    return CKAVOPosition::OriginPt;
}

void IntersectCurveLists(const std::vector<CKAVOCurve*>& list1,
                         const std::vector<CKAVOCurve*>& list2, double tol,
                         std::vector<CKAVOPosition>& out, std::vector<unsigned>* secondIndex) {
    if (list1.empty() || list2.empty()) {
        return;
    }
    // Duplicates are judged against all of out, including what the caller had put there, so a
    // corner shared by several curves is reported once.
    CKAVOPointSet found(out, tol);
    const auto pair = [&](const CKAVOCurve* c1, unsigned j) {
        CKAVOPosition p1;
        CKAVOPosition p2;
        const int n = CKAVOCurveAlgorithm::IntersectTwoCurve(c1, list2[j], p1, p2, KAVO_EXTEND_NONE,
                                                             KAVO_EXTEND_NONE, tol);
        for (int k = 0; k < n && k < 2; ++k) {
            // An index is stored only when its point was new, which keeps secondIndex in step with
            // the points appended by this call.
            if (found.AddIfNew(k == 0 ? p1 : p2) && secondIndex != nullptr) {
                secondIndex->push_back(j);
            }
        }
    };
    // Written as a negation so that a NaN tolerance also counts as coarse and every pair is tried.
    const bool coarse = !(tol < kCoarseTol);
    // Lists of 16 and 16 curves make 256 pairs and are still tried directly; 16 and 17 make 272
    // and go through the tree.
    if (coarse || list1.size() * list2.size() <= kFewPairs) {
        for (const CKAVOCurve* c1 : list1) {
            if (c1 == nullptr) {
                continue;
            }
            for (unsigned j = 0; j < list2.size(); ++j) {
                if (list2[j] != nullptr) {
                    pair(c1, j);
                }
            }
        }
        return;
    }
    // Curves that intersect nothing get empty boxes, which nothing overlaps.
    std::vector<SKAVOBox> boxes(list2.size(), SKAVOBox::Empty());
    // Box j belongs to list2[j], so the numbers the tree returns can be passed straight to pair;
    // null curves keep their empty box.
    for (std::size_t j = 0; j < list2.size(); ++j) {
        ReachBox(list2[j], tol, boxes[j]);
    }
    const CKAVOBoxTree tree(std::move(boxes));
    std::vector<unsigned> hits;
    for (const CKAVOCurve* c1 : list1) {
        SKAVOBox box;
        if (!ReachBox(c1, tol, box)) {
            continue;
        }
        // Overlapping boxes only nominate a pair, and pair still does the exact test. For the same
        // points in the same order as the direct loops, hits must hold this curve's candidates
        // alone, in rising order.
        tree.FindOverlapping(box, hits);
        for (const unsigned j : hits) {
            pair(c1, j);
        }
    }
}

}  // namespace ALGORITHM
}  // namespace KAVO
