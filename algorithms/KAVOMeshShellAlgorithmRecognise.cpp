// Circles and cylinders recognised in shells and meshes; the box of display information.
#include <cmath>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOMesh.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOShell.h"
#include "KAVOVector.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOMeshShellAlgorithmSupport.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryModelResource::CKAVOMesh;
using GeometryModelResource::CKAVOShell;
using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using namespace MeshShellSupport;

namespace {

// How far a point may lie off the circle's plane, and how far its distance from the centre may
// differ from the radius.
constexpr double kPlaneTol = 0.001;
constexpr double kRadiusTol = 1.0;
// How closely the axis through the two centres must follow the circles' normals.
constexpr double kAxisTol = 0.001;

// Whether p lies on the plane through centre across the unit normal and at radius from centre.
bool OnCircle(const CKAVOPosition& p, const CKAVOPosition& centre, const CKAVOVector& unit,
              double radius) {
    const CKAVOVector off = Diff(p, centre);
    // Written so that a NaN fails the test.
    return std::fabs(Dot(off, unit)) <= kPlaneTol &&
           std::fabs(std::sqrt(Dot(off, off)) - radius) <= kRadiusTol;
}

CKAVOVector UnitOf(const CKAVOVector& v) {
    const double len = std::sqrt(Dot(v, v));
    return CKAVOVector(v.GetX() / len, v.GetY() / len, v.GetZ() / len);
}

}  // namespace

bool CKAVOMeshShellAlgorithm::IsMeshCylinder(const CKAVOMesh& mesh, CKAVOPosition& centre1,
                                             CKAVOPosition& centre2, double& radius) {
    // The rows are read through the counts, so the counts must describe the points.
    if (!IsGrid(mesh) || mesh.GetRow() != 2 || mesh.GetColumn() <= 9) {
        return false;
    }
    const std::vector<CKAVOPosition>& p = mesh.GetPtAry();
    const auto c = static_cast<std::size_t>(mesh.GetColumn());
    CKAVOBoundArc arc1;
    CKAVOBoundArc arc2;
    if (!CKAVOCurveAlgorithm::GetValidBoundArc(p[0], p[1], p[2], arc1, 1.0) ||
        !CKAVOCurveAlgorithm::GetValidBoundArc(p[c], p[c + 1], p[c + 2], arc2, 1.0)) {
        return false;
    }
    if (std::fabs(arc1.getRadius() - arc2.getRadius()) > kRadiusTol) {
        return false;
    }
    centre1 = arc1.getCenter();
    centre2 = arc2.getCenter();
    const CKAVOVector n1 = UnitOf(arc1.getNormal());
    const CKAVOVector n2 = UnitOf(arc2.getNormal());
    const CKAVOVector between = Diff(centre2, centre1);
    // Two circles about one centre have no axis between them.
    if (!(std::sqrt(Dot(between, between)) > CKAVOGeoModelConfig::getabs())) {
        return false;
    }
    const CKAVOVector axis = GeometryPrimitiveResource::normalise(between);
    if (GeometryPrimitiveResource::biparallel(axis, n1, kAxisTol) == 0 ||
        GeometryPrimitiveResource::biparallel(axis, n2, kAxisTol) == 0) {
        return false;
    }
    radius = arc1.getRadius();
    for (std::size_t i = 3; i < c; ++i) {
        if (!OnCircle(p[i], centre1, n1, radius) || !OnCircle(p[i + c], centre2, n2, radius)) {
            return false;
        }
    }
    return true;
}

bool CKAVOMeshShellAlgorithm::IsShellOnCircle(const CKAVOShell& shell, const CKAVOPosition& centre,
                                              const CKAVOVector& normal, double radius) {
    const double len = std::sqrt(Dot(normal, normal));
    if (!(len > 0.0) || !std::isfinite(len)) {
        return false;  // no plane to lie on
    }
    const CKAVOVector unit(normal.GetX() / len, normal.GetY() / len, normal.GetZ() / len);
    for (const CKAVOPosition& p : shell.GetPoints()) {
        if (!OnCircle(p, centre, unit, radius)) {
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
