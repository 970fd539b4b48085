// Shared fixture of the converter tests: the kernel started through the converter, a leak check
// of kernel objects, model builders and independent measures of display meshes.
#ifndef KAVO_TESTS_ACISEXPORT_CONVERTER_FIXTURE_H
#define KAVO_TESTS_ACISEXPORT_CONVERTER_FIXTURE_H

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "KAVOCurveBoundedPlane.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"
#include "TransformKAVOToAcis.h"
#include "acisexport/TransformKAVOToAcisRoutines.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_topology.h"

namespace convtest {

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

constexpr double kPi = 3.14159265358979323846;

class ConverterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_conv = KAVOEA::GetExportAcisObject();
        m_live = ACIS_OBJECT::live_count();
    }
    void TearDown() override {
        EXPECT_EQ(ACIS_OBJECT::live_count(), m_live) << "kernel objects leaked";
    }
    KAVOEA::CTransformKAVOToAcis* m_conv = nullptr;

  private:
    long m_live = 0;
};

// A polyline through the points (bulge per point, missing ones 0), closed or open.
inline CKAVOPolyline* Polyline(const std::vector<std::array<double, 3>>& pts,
                               const std::vector<double>& bulges = {}, bool closed = true,
                               const CKAVOVector& normal = CKAVOVector(0, 0, 1)) {
    auto* poly = new CKAVOPolyline();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        poly->AddPoint(pts[i][0], pts[i][1], pts[i][2], i < bulges.size() ? bulges[i] : 0.0);
    }
    poly->SetClosedFlag(closed);
    poly->SetNormal(normal);
    return poly;
}

// The rectangle [x0, x1] x [y0, y1] at height z, counter-clockwise about +z.
inline CKAVOPolyline* Rectangle(double x0, double y0, double x1, double y1, double z = 0) {
    return Polyline({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
}

inline CKAVOCurveBoundedPlane* Profile(CKAVOCurve* outer,
                                       const std::vector<CKAVOCurve*>& holes = {}) {
    auto* plane = new CKAVOCurveBoundedPlane();
    plane->SetOuterBoundary(outer);
    for (CKAVOCurve* hole : holes) {
        plane->AddInnerBoundary(hole);
    }
    return plane;
}

// A fresh model ID: Boolean operands must differ in their IDs.
inline std::string NextId() {
    static int n = 0;
    return "model" + std::to_string(++n);
}

inline CKAVOExtrudedAreaSolidModel* Extrusion(CKAVOCurveBoundedPlane* profile,
                                              const CKAVOVector& dir, double height) {
    auto* model = new CKAVOExtrudedAreaSolidModel(NextId());
    model->SetProfile(profile);
    model->SetExtrudedDirection(dir);
    model->SetExtrudedHeight(height);
    return model;
}

// The box [lo, hi] as an extrusion along +z.
inline CKAVOExtrudedAreaSolidModel* BoxExtrusion(double x0, double y0, double z0, double x1,
                                                 double y1, double z1) {
    return Extrusion(Profile(Rectangle(x0, y0, x1, y1, z0)), CKAVOVector(0, 0, 1), z1 - z0);
}

// Enclosed volume of a closed triangle mesh by the divergence theorem (sum of signed
// tetrahedra from the origin); faces with more corners are fanned.
inline double MeshVolume(const CKAVOPolyFaceMesh& mesh) {
    const auto& pts = mesh.GetPoints();
    double six = 0;
    for (const auto& face : mesh.GetFacesIndex()) {
        for (std::size_t k = 1; k + 1 < face.size(); ++k) {
            const CKAVOPosition& a = pts[face[0].first];
            const CKAVOPosition& b = pts[face[k].first];
            const CKAVOPosition& c = pts[face[k + 1].first];
            six += a.GetX() * (b.GetY() * c.GetZ() - b.GetZ() * c.GetY()) -
                   a.GetY() * (b.GetX() * c.GetZ() - b.GetZ() * c.GetX()) +
                   a.GetZ() * (b.GetX() * c.GetY() - b.GetY() * c.GetX());
        }
    }
    return six / 6.0;
}

// Total area of the mesh faces.
inline double MeshArea(const CKAVOPolyFaceMesh& mesh) {
    const auto& pts = mesh.GetPoints();
    double area = 0;
    for (const auto& face : mesh.GetFacesIndex()) {
        for (std::size_t k = 1; k + 1 < face.size(); ++k) {
            const CKAVOVector u = pts[face[k].first] - pts[face[0].first];
            const CKAVOVector v = pts[face[k + 1].first] - pts[face[0].first];
            const double cx = u.GetY() * v.GetZ() - u.GetZ() * v.GetY();
            const double cy = u.GetZ() * v.GetX() - u.GetX() * v.GetZ();
            const double cz = u.GetX() * v.GetY() - u.GetY() * v.GetX();
            area += 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        }
    }
    return area;
}

// True when, after welding points closer than tol, every directed edge of the mesh is matched
// by exactly one edge running the other way: a closed, consistently oriented surface. Without
// manifold, an edge may be shared by more faces (solids touching along a line), as long as as
// many run one way as the other.
inline bool Watertight(const CKAVOPolyFaceMesh& mesh, double tol = 1e-6, bool manifold = true) {
    const auto& pts = mesh.GetPoints();
    std::map<std::tuple<long, long, long>, std::vector<int>> grid;
    std::vector<int> weld(pts.size());
    auto cell = [tol](double v) { return static_cast<long>(std::floor(v / (4 * tol))); };
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const long cx = cell(pts[i].GetX());
        const long cy = cell(pts[i].GetY());
        const long cz = cell(pts[i].GetZ());
        int found = -1;
        for (long dx = -1; dx <= 1 && found < 0; ++dx) {
            for (long dy = -1; dy <= 1 && found < 0; ++dy) {
                for (long dz = -1; dz <= 1 && found < 0; ++dz) {
                    const auto it = grid.find({cx + dx, cy + dy, cz + dz});
                    if (it == grid.end()) {
                        continue;
                    }
                    for (int j : it->second) {
                        if (pts[i].DistToPt(pts[j]) < tol) {
                            found = weld[j];
                            break;
                        }
                    }
                }
            }
        }
        weld[i] = found >= 0 ? found : static_cast<int>(i);
        grid[{cx, cy, cz}].push_back(static_cast<int>(i));
    }
    std::map<std::pair<int, int>, int> directed;
    for (const auto& face : mesh.GetFacesIndex()) {
        // Slivers at poles and apexes (two corners welded into one) enclose nothing.
        bool sliver = false;
        for (std::size_t k = 0; k < face.size(); ++k) {
            sliver = sliver || weld[face[k].first] == weld[face[(k + 1) % face.size()].first];
        }
        if (sliver) {
            continue;
        }
        for (std::size_t k = 0; k < face.size(); ++k) {
            const int a = weld[face[k].first];
            const int b = weld[face[(k + 1) % face.size()].first];
            ++directed[{a, b}];
        }
    }
    if (directed.empty()) {
        return false;
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int expected = manifold ? 1 : count;
        if (count != expected || back == directed.end() || back->second != expected) {
            return false;
        }
    }
    return true;
}

// The exact volume of a kernel body.
inline double BodyVolume(BODY* body) {
    double volume = 0;
    SPAposition centre;
    double accuracy = 0;
    api_body_mass_pr(body, 0, 1e-9, volume, centre, accuracy);
    return volume;
}

// Mesh bounding box: low and high corners.
inline std::pair<CKAVOPosition, CKAVOPosition> MeshBox(const CKAVOPolyFaceMesh& mesh) {
    CKAVOPosition lo(1e300, 1e300, 1e300);
    CKAVOPosition hi(-1e300, -1e300, -1e300);
    for (const CKAVOPosition& p : mesh.GetPoints()) {
        lo = CKAVOPosition(std::min(lo.GetX(), p.GetX()), std::min(lo.GetY(), p.GetY()),
                           std::min(lo.GetZ(), p.GetZ()));
        hi = CKAVOPosition(std::max(hi.GetX(), p.GetX()), std::max(hi.GetY(), p.GetY()),
                           std::max(hi.GetZ(), p.GetZ()));
    }
    return {lo, hi};
}

}  // namespace convtest

#endif
