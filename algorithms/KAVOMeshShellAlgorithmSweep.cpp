// Sections swept along curves into point grids and cap faces, and point loops extruded by a
// transform.
#include <cmath>
#include <cstddef>
#include <vector>

#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOMesh.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "KAVOShell.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOMeshShellAlgorithmSupport.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryModelResource::CKAVOMesh;
using GeometryModelResource::CKAVOShell;
using GeometryPrimitiveResource::CKAVOPlane;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOTransf;
using GeometryPrimitiveResource::CKAVOVector;
using namespace MeshShellSupport;

namespace {

// Path steps shorter than this carry no direction.
constexpr double kMinStep = 0.001;
// The mitre plane leans at most this far from the cross-section plane (its normal keeps a
// cosine of at least this with the incoming direction), so a section is stretched at most four
// times at a sharp turn and a near-reversal of the path does not spike.
constexpr double kMinMitreCos = 0.25;

CKAVOVector Unit(const CKAVOVector& v) {
    const double len = std::sqrt(Dot(v, v));
    return len > 0.0 ? CKAVOVector(v.GetX() / len, v.GetY() / len, v.GetZ() / len)
                     : CKAVOVector(0, 0, 0);
}

// The normal of the joint plane between the incoming direction d and the outgoing direction e
// (both unit), limited as above; an exact reversal gives the cross-section plane of d.
CKAVOVector MitreNormal(const CKAVOVector& d, const CKAVOVector& e) {
    const CKAVOVector sum(d.GetX() + e.GetX(), d.GetY() + e.GetY(), d.GetZ() + e.GetZ());
    const double len = std::sqrt(Dot(sum, sum));
    if (!(len > 1e-12)) {
        return d;
    }
    const CKAVOVector n(sum.GetX() / len, sum.GetY() / len, sum.GetZ() / len);
    const double c = Dot(n, d);
    if (c >= kMinMitreCos) {
        return n;
    }
    const CKAVOVector w = Unit(
        CKAVOVector(n.GetX() - c * d.GetX(), n.GetY() - c * d.GetY(), n.GetZ() - c * d.GetZ()));
    const double s = std::sqrt(1.0 - kMinMitreCos * kMinMitreCos);
    return CKAVOVector(kMinMitreCos * d.GetX() + s * w.GetX(),
                       kMinMitreCos * d.GetY() + s * w.GetY(),
                       kMinMitreCos * d.GetZ() + s * w.GetZ());
}

// p moved along d onto the plane through root with the normal; d . normal is at least
// kMinMitreCos, so the line always meets the plane.
CKAVOPosition MoveOntoPlane(const CKAVOPosition& p, const CKAVOVector& d, const CKAVOPosition& root,
                            const CKAVOVector& normal) {
    const double along = Dot(Diff(root, p), normal) / Dot(d, normal);
    return CKAVOPosition(p.GetX() + along * d.GetX(), p.GetY() + along * d.GetY(),
                         p.GetZ() + along * d.GetZ());
}

// The rows of the swept grid, row k (m points) for path sample k, flat; empty when the path has
// no step of any length.
std::vector<CKAVOPosition> SweepGrid(const std::vector<CKAVOPosition>& section,
                                     const std::vector<CKAVOPosition>& path) {
    const std::size_t m = section.size();
    const std::size_t n = path.size();
    // dir[k]: the unit direction of step k (from sample k - 1 to k), zero for a short step;
    // ahead[k]: the direction of the first step after k that has one.
    std::vector<CKAVOVector> dir(n, CKAVOVector(0, 0, 0));
    std::vector<bool> has(n, false);
    for (std::size_t k = 1; k < n; ++k) {
        const CKAVOVector step = Diff(path[k], path[k - 1]);
        if (std::sqrt(Dot(step, step)) >= kMinStep) {
            dir[k] = Unit(step);
            has[k] = true;
        }
    }
    std::size_t firstStep = 0;
    for (std::size_t k = 1; k < n && firstStep == 0; ++k) {
        if (has[k]) {
            firstStep = k;
        }
    }
    if (firstStep == 0) {
        return {};
    }
    const CKAVOVector start = dir[firstStep];
    const bool closed = path[n - 1].DistToPt(path[0]) < kMinStep;
    std::vector<std::size_t> ahead(n + 1, 0);
    for (std::size_t k = n; k-- > 1;) {
        ahead[k] = (k + 1 < n && has[k + 1]) ? k + 1 : (k + 1 < n ? ahead[k + 1] : 0);
    }

    std::vector<CKAVOPosition> grid;
    grid.reserve(m * n);
    const CKAVOTransf toWorld = plane_to_world_transf(CKAVOPlane(path[0], start));
    for (const CKAVOPosition& s : section) {
        grid.push_back(s * toWorld);
    }
    for (std::size_t k = 1; k < n; ++k) {
        const std::size_t prev = (k - 1) * m;
        if (!has[k]) {
            for (std::size_t j = 0; j < m; ++j) {
                grid.push_back(grid[prev + j]);
            }
            continue;
        }
        const CKAVOVector& d = dir[k];
        CKAVOVector normal = d;
        if (ahead[k] != 0) {
            normal = MitreNormal(d, dir[ahead[k]]);
        } else if (closed) {
            normal = MitreNormal(d, start);
        }
        for (std::size_t j = 0; j < m; ++j) {
            grid.push_back(MoveOntoPlane(grid[prev + j], d, path[k], normal));
        }
    }
    if (closed) {
        for (std::size_t j = 0; j < m; ++j) {
            grid[j] = grid[(n - 1) * m + j];
        }
    }
    return grid;
}

}  // namespace

void CKAVOMeshShellAlgorithm::ExSectAlongCurve(const CKAVOPolyline* section,
                                               const GeometryPrimitiveResource::CKAVOCurve* path,
                                               SGeoMeshShellData& out) {
    if (section == nullptr || path == nullptr) {
        return;
    }
    std::vector<CKAVOPosition> s;
    std::vector<int> sourceS;
    CKAVOCurveAlgorithm::BreakCurveToPtAry(section, s, sourceS);
    std::vector<CKAVOPosition> p;
    std::vector<int> sourceP;
    CKAVOCurveAlgorithm::BreakCurveToPtAry(path, p, sourceP);
    const std::size_t m = s.size();
    const std::size_t n = p.size();
    if (m < 2 || n < 2 || sourceS.size() != m || sourceP.size() != n) {
        return;
    }
    const std::vector<CKAVOPosition> grid = SweepGrid(s, p);
    if (grid.empty()) {
        return;
    }

    // One mesh strip per run of section samples from the same span; neighbours share a sample.
    const auto column = [&](std::size_t j) {
        std::vector<CKAVOPosition> pts;
        pts.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            pts.push_back(grid[k * m + j]);
        }
        return pts;
    };
    CKAVOMesh mesh;
    int counter = 0;
    for (std::size_t j = 0; j < m; ++j) {
        const std::vector<CKAVOPosition> pts = column(j);
        mesh.AddColPts(pts);
        if (sourceS[j] != counter) {
            out.meshes.push_back(mesh);
            mesh.ClearUp();
            counter = sourceS[j];
            mesh.AddColPts(pts);
        }
    }

    // Caps at the start and wherever the path passes to its next vertex.
    const auto capPoints = static_cast<unsigned int>(m - 1);
    CKAVOShell cap;
    AddFacePtsToShell(cap, grid, 0, capPoints);
    out.shells.push_back(cap);
    int vertex = 0;
    for (std::size_t k = 1; k < n; ++k) {
        if (sourceP[k] != vertex) {
            cap.ClearUp();
            AddFacePtsToShell(cap, grid, static_cast<unsigned int>(k * m), capPoints);
            out.shells.push_back(cap);
            ++vertex;
        }
    }
}

void CKAVOMeshShellAlgorithm::ExThickSectAlongCurve(
    const CKAVOPolyline* section, double thickness,
    const GeometryPrimitiveResource::CKAVOCurve* path, SGeoMeshShellData& out) {
    if (section == nullptr) {
        return;
    }
    CKAVOPolyline offset;
    if (GeometryBodyResource::CRLAcisTool::GetOffsetPolyline(thickness, offset, *section)) {
        ExInnerSectAlongCurve(section, &offset, path, out);
    }
}

void CKAVOMeshShellAlgorithm::ExInnerSectAlongCurve(
    const CKAVOPolyline* outer, const CKAVOPolyline* inner,
    const GeometryPrimitiveResource::CKAVOCurve* path, SGeoMeshShellData& out) {
    SGeoMeshShellData a;
    SGeoMeshShellData b;
    ExSectAlongCurve(outer, path, a);
    ExSectAlongCurve(inner, path, b);
    for (std::size_t i = 0; i < a.shells.size() && i < b.shells.size(); ++i) {
        a.shells[i].AddFacePts(b.shells[i].GetPoints(), true);
    }
    out.meshes.insert(out.meshes.end(), a.meshes.begin(), a.meshes.end());
    out.shells.insert(out.shells.end(), a.shells.begin(), a.shells.end());
    out.meshes.insert(out.meshes.end(), b.meshes.begin(), b.meshes.end());
}

void CKAVOMeshShellAlgorithm::ExMeshShell(const CKAVOTransf& transf,
                                          const std::vector<CKAVOPosition>& loop,
                                          SGeoMeshShellData& out) {
    CKAVOShell shell;
    shell.AddFacePts(loop, false);
    CKAVOMesh mesh;
    mesh.AddColPts(loop);
    std::vector<CKAVOPosition> moved;
    moved.reserve(loop.size());
    for (const CKAVOPosition& p : loop) {
        moved.push_back(p * transf);
    }
    mesh.AddColPts(moved);
    shell.AddFacePts(moved, false);
    out.meshes.push_back(mesh);
    out.shells.push_back(shell);
}

void CKAVOMeshShellAlgorithm::GetBisectForSweep(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                                const CKAVOPosition& p3, CKAVOVector& bisector) {
    const CKAVOVector a = Unit(Diff(p3, p1));
    const CKAVOVector b = Unit(Diff(p2, p3));
    if (Dot(a, b) < 0.0) {
        bisector = Unit(b - a);
    } else {
        bisector = Unit(-(a + b));
    }
}

}  // namespace ALGORITHM
}  // namespace KAVO
