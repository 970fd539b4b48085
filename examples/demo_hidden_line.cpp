// Hidden line: the view of two stacked boxes from the front and above, through the director.
#include <KAVOGeometry.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <vector>

#include "demo.h"

namespace {

using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

// The six faces of the box [lo, hi], each wound outwards.
void AddBox(CKAVOShell& shell, const CKAVOPosition& lo, const CKAVOPosition& hi) {
    const double x0 = lo.GetX(), y0 = lo.GetY(), z0 = lo.GetZ();
    const double x1 = hi.GetX(), y1 = hi.GetY(), z1 = hi.GetZ();
    using P = CKAVOPosition;
    const std::vector<std::vector<P>> faces = {
        {P(x0, y0, z0), P(x0, y1, z0), P(x1, y1, z0), P(x1, y0, z0)},
        {P(x0, y0, z1), P(x1, y0, z1), P(x1, y1, z1), P(x0, y1, z1)},
        {P(x0, y0, z0), P(x1, y0, z0), P(x1, y0, z1), P(x0, y0, z1)},
        {P(x0, y1, z0), P(x0, y1, z1), P(x1, y1, z1), P(x1, y1, z0)},
        {P(x0, y0, z0), P(x0, y0, z1), P(x0, y1, z1), P(x0, y1, z0)},
        {P(x1, y0, z0), P(x1, y1, z0), P(x1, y1, z1), P(x1, y0, z1)},
    };
    for (const auto& f : faces) {
        shell.AddFacePts(f, false);
    }
}

}  // namespace

void DemoHiddenLine() {
    std::printf("\nHidden line: two stacked boxes seen from the front and above:\n");
    IHiddenLineOper* oper = GetIRLDirector()->GetHiddenLineOper();
    if (!oper) {
        std::printf("  no hidden-line operation\n");
        return;
    }
    CKAVOShell shell;
    AddBox(shell, CKAVOPosition(0, 0, 0), CKAVOPosition(4, 2, 1));
    AddBox(shell, CKAVOPosition(1, 0.5, 1), CKAVOPosition(3, 1.5, 2));
    std::list<CKAVOLineSegment> lines;
    // View plane: x along world x, y up the front at 45 degrees; origin at the target.
    oper->ComputeHiddenLines(shell, CKAVOPosition(0, -10, 10), CKAVOPosition(0, 0, 0), lines);
    std::printf(
        "  %zu faces, %zu visible segments: of the 24 box edges the hidden ones are left out, "
        "and the lower box's back edge shows only beside the upper box\n",
        shell.GetFacesIndex().size() / 5, lines.size());
    // The lower box's back top edge (y = 2, z = 1) lies at view y = 3 / sqrt 2 and is cut where
    // the upper box's outline crosses it, at x = 1 and x = 3.
    const double backY = 3.0 / std::sqrt(2.0);
    for (const CKAVOLineSegment& l : lines) {
        const bool back = std::fabs(l.GetBeginPoint().GetY() - backY) < 1e-6 &&
                          std::fabs(l.GetEndPoint().GetY() - backY) < 1e-6;
        if (back) {
            std::printf("  back edge piece (%.3f, %.3f) - (%.3f, %.3f)\n", l.GetBeginPoint().GetX(),
                        l.GetBeginPoint().GetY(), l.GetEndPoint().GetX(), l.GetEndPoint().GetY());
        }
    }
}
