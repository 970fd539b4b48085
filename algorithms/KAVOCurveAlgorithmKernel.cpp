// Closest points and curve breaking that the kernel toolbox computes.
#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOLineSegment.h"
#include "KAVOVectorFunctions.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryBodyResource::CRLAcisTool;
using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

bool CKAVOCurveAlgorithm::GetClosePtOnCurve(const CKAVOPosition& pt, const CKAVOCurve* curve,
                                            CKAVOPosition& out) {
    // Null is answered here, before the kernel is called, and leaves out untouched.
    if (curve == nullptr) {
        return false;
    }
    // The kernel call also yields the distance, which this function does not pass on.
    double distance = 0.0;
    return CRLAcisTool::GetClosePtOnCurve(curve, pt, out, distance);
}

bool CKAVOCurveAlgorithm::GetClosetPtForLineOnCurve(const CKAVOCurve* curve,
                                                    const CKAVOPosition& linePt,
                                                    const CKAVOVector& lineDir,
                                                    CKAVOPosition& onCurve, CKAVOPosition& onLine) {
    // The curve point nearest a ray, tried along both halves of the line.
    CKAVOPosition q1;
    CKAVOPosition q2;
    // Each search looks along one direction from linePt, so a curve lying behind that point is
    // found by the call with -lineDir.
    if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(curve)) {
        q1 = CRLAcisTool::GetClosePtOnSegmentToLine(seg, linePt, lineDir);
        q2 = CRLAcisTool::GetClosePtOnSegmentToLine(seg, linePt, -lineDir);
    } else if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve)) {
        // eval_t gives a parameter on the arc for the ray, and eval_position turns it into a
        // point.
        q1 = arc->eval_position(arc->eval_t(linePt, lineDir));
        q2 = arc->eval_position(arc->eval_t(linePt, -lineDir));
    } else {
        // A null curve ends here too, with both outputs unchanged.
        return false;
    }
    // Both candidates are measured against the whole line, which makes the two halves comparable:
    // if q1 is 2 from its foot and q2 is 0.5, q2 and f2 are returned.
    const CKAVOPosition f1 = CKAVOComAlgorithm::Proj_pt_to_line(q1, linePt, lineDir);
    const CKAVOPosition f2 = CKAVOComAlgorithm::Proj_pt_to_line(q2, linePt, lineDir);
    // On a tie the candidate from -lineDir wins.
    if (f2.DistToPt(q2) <= f1.DistToPt(q1)) {
        onCurve = q2;
        onLine = f2;
    } else {
        onCurve = q1;
        onLine = f1;
    }
    return true;
}

bool CKAVOCurveAlgorithm::GetTwoCurveClostPt(const CKAVOCurve* c1, const CKAVOCurve* c2,
                                             CKAVOPosition& p1, CKAVOPosition& p2, double& dist) {
    // The curves go to the kernel without a null check here, unlike in GetClosePtOnCurve.
    return CRLAcisTool::GetTwoCurveClosePt(c1, c2, p1, p2, dist);
}

void CKAVOCurveAlgorithm::BreakCurves(const std::vector<CKAVOCurve*>& curves,
                                      std::vector<CKAVOCurve*>& out) {
    // out is handed on as it is, without being cleared first.
    CRLAcisTool::BreakCurves(curves, out);
}

}  // namespace ALGORITHM
}  // namespace KAVO
