// Circles and cylinders recognised in shells and meshes; the box of display information.
#include <cmath>
#include <vector>

#include "KAVOBoundingBox.h"
#include "KAVOMesh.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOShell.h"
#include "KAVOVector.h"
#include "algorithms/KAVOMeshShellAlgorithmSupport.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryModelResource::CKAVOMesh;
using GeometryModelResource::CKAVOShell;
using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using namespace MeshShellSupport;

namespace {

// How far a point may lie off the circle's plane, and how far its distance from the centre may
// differ from the radius.
constexpr double kPlaneTol = 0.001;
constexpr double kRadiusTol = 1.0;

}  // namespace

bool CKAVOMeshShellAlgorithm::IsShellOnCircle(const CKAVOShell& shell, const CKAVOPosition& centre,
                                              const CKAVOVector& normal, double radius) {
    const double len = std::sqrt(Dot(normal, normal));
    if (!(len > 0.0) || !std::isfinite(len)) {
        return false;  // no plane to lie on
    }
    const CKAVOVector unit(normal.GetX() / len, normal.GetY() / len, normal.GetZ() / len);
    for (const CKAVOPosition& p : shell.GetPoints()) {
        const CKAVOVector off = Diff(p, centre);
        // Written so that a NaN fails the test.
        if (!(std::fabs(Dot(off, unit)) <= kPlaneTol)) {
            return false;
        }
        if (!(std::fabs(std::sqrt(Dot(off, off)) - radius) <= kRadiusTol)) {
            return false;
        }
    }
    return true;
}

bool CKAVOMeshShellAlgorithm::GetShowInfoBoundingbox(const SGeoShowInfo& info,
                                                     CKAVOBoundingBox& box) {
    bool added = false;
    for (const SGeoSurface& surface : info.surfaces) {
        CKAVOBoundingBox own;
        if (surface.shell.GetBoundingBox(own)) {
            box.AddPosition(own.LowPt());
            box.AddPosition(own.HighPt());
            added = true;
        }
    }
    CKAVOBoundingBox united;
    bool any = false;
    for (const CKAVOMesh& mesh : info.meshShells.meshes) {
        any = mesh.GetBoundingBox(united) || any;
    }
    for (const CKAVOShell& shell : info.meshShells.shells) {
        any = shell.GetBoundingBox(united) || any;
    }
    if (any) {
        box.AddPosition(united.LowPt());
        box.AddPosition(united.HighPt());
        added = true;
    }
    for (const SGeoShowLine& line : info.lines) {
        if (line.value1 >= 0.001 && line.value1 > line.value2 && line.points.size() >= 2) {
            for (const CKAVOPosition& p : line.points) {
                box.AddPosition(p);
            }
            added = true;
        }
    }
    return added;
}

}  // namespace ALGORITHM
}  // namespace KAVO
