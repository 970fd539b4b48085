// Texture coordinates of shells in the planes of their faces, and display information merged
// into display data.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "KAVOGeoModelConfig.h"
#include "KAVOMesh.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOShell.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOMeshShellAlgorithmSupport.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryModelResource::CKAVOMesh;
using GeometryModelResource::CKAVOShell;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using namespace MeshShellSupport;

namespace {

// The frame of one face: world to the face's plane, origin at its first point, axes laid as
// plane_to_world_transf lays them (local y the world z axis laid into the plane, local x = y x
// normal; a plane across z keeps the world axes, or turns x round when it faces down), with the
// divisors of its material type. Worked here in plain arithmetic, as it runs once per face.
class FaceFrame {
  public:
    FaceFrame(EGeoMaterialType type, double a, double b) : m_type(type), m_a(a), m_b(b) {}

    // The record's points (stream positions first .. first + size - 1); a corner outside the
    // point list throws std::out_of_range.
    void Build(const std::vector<CKAVOPosition>& points, const std::vector<int>& stream,
               std::size_t first, std::size_t size, bool flip) {
        const auto at = [&](std::size_t i) -> const CKAVOPosition& {
            return PointAt(points, stream[first + i]);
        };
        const CKAVOVector newell = NewellNormal(size, at);
        SetAxes(GeometryPrimitiveResource::normalise(flip ? -newell : newell));
        m_root = at(0);
        double lowX = std::numeric_limits<double>::infinity();
        double lowY = lowX;
        double highX = -lowX;
        double highY = -lowX;
        for (std::size_t i = 0; i < size; ++i) {
            double x = 0.0;
            double y = 0.0;
            Local(at(i), x, y);
            lowX = std::min(lowX, x);
            highX = std::max(highX, x);
            lowY = std::min(lowY, y);
            highY = std::max(highY, y);
        }
        m_du = m_a;
        m_dv = m_b;
        if (m_type == KAVO_MATERIAL_FIT) {
            m_du = highX - lowX;
            m_dv = highY - lowY;
        } else if (m_type == KAVO_MATERIAL_FIT_HEIGHT) {
            m_dv = highY - lowY;
        }
    }

    SGeoUVCoord Map(const CKAVOPosition& p) const {
        double x = 0.0;
        double y = 0.0;
        Local(p, x, y);
        return MakeUV(SafeDivide(x, m_du), SafeDivide(y, m_dv));
    }

    static const CKAVOPosition& PointAt(const std::vector<CKAVOPosition>& points, int index) {
        if (index < 0) {
            throw std::out_of_range("face stream names a point before the first");
        }
        return points.at(static_cast<std::size_t>(index));
    }

  private:
    void SetAxes(const CKAVOVector& n) {
        const double tol = CKAVOGeoModelConfig::getabs();
        if (std::fabs(n.GetX()) < tol && std::fabs(n.GetY()) < tol) {
            m_x = CKAVOVector(n.GetZ() > tol ? 1.0 : -1.0, 0, 0);
            m_y = CKAVOVector(0, 1, 0);
            return;
        }
        // The world z axis with its part along n taken out.
        const double along = n.GetZ();
        const CKAVOVector y(-along * n.GetX(), -along * n.GetY(), 1.0 - along * n.GetZ());
        m_x = GeometryPrimitiveResource::normalise(y * n);
        const CKAVOVector z = GeometryPrimitiveResource::normalise(m_x * y);
        m_y = z * m_x;
    }

    void Local(const CKAVOPosition& p, double& x, double& y) const {
        const CKAVOVector d = Diff(p, m_root);
        x = Dot(d, m_x);
        y = Dot(d, m_y);
    }

    EGeoMaterialType m_type;
    double m_a;
    double m_b;
    CKAVOPosition m_root;
    CKAVOVector m_x;
    CKAVOVector m_y;
    double m_du = 1.0;
    double m_dv = 1.0;
};

}  // namespace

void CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(const CKAVOShell& shell,
                                                           EGeoMaterialType type, double a,
                                                           double b,
                                                           std::vector<SGeoSurface>& surfaces) {
    const std::vector<CKAVOPosition>& points = shell.GetPoints();
    const std::vector<int>& stream = shell.GetFacesIndex();
    FaceFrame frame(type, a, b);
    ForEachRecord(stream, [&](std::int64_t, std::size_t first, std::size_t size) {
        if (size < 3) {
            return true;
        }
        SGeoSurface surface;
        std::vector<CKAVOPosition> corners;
        corners.reserve(size);
        std::vector<int> local;
        local.reserve(size + 1);
        local.push_back(static_cast<int>(size));
        for (std::size_t i = 0; i < size; ++i) {
            corners.push_back(FaceFrame::PointAt(points, stream[first + i]));
            local.push_back(static_cast<int>(i));
        }
        frame.Build(points, stream, first, size, false);
        surface.uvs.reserve(size);
        for (const CKAVOPosition& p : corners) {
            surface.uvs.push_back(frame.Map(p));
        }
        surface.shell.SetPts(corners);
        surface.shell.SetFaceIndex(local);
        surfaces.push_back(std::move(surface));
        return true;
    });
}

void CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(const CKAVOShell& shell,
                                                      EGeoMaterialType type, double a, double b,
                                                      std::vector<SGeoUVCoord>& uvs, bool flip) {
    const std::vector<CKAVOPosition>& points = shell.GetPoints();
    const std::vector<int>& stream = shell.GetFacesIndex();
    uvs.resize(points.size());
    FaceFrame frame(type, a, b);
    bool haveFace = false;
    ForEachRecord(stream, [&](std::int64_t count, std::size_t first, std::size_t size) {
        if (count >= 0 && count < 3) {
            uvs.clear();
            return false;
        }
        if (size < 3) {
            return true;  // a void loop of fewer than 3 points bounds nothing
        }
        // A void loop lies in the plane of the face it belongs to and shares its texture.
        if (count > 0 || !haveFace) {
            frame.Build(points, stream, first, size, flip);
            haveFace = true;
        }
        for (std::size_t i = 0; i < size; ++i) {
            const int index = stream[first + i];
            const SGeoUVCoord uv = frame.Map(FaceFrame::PointAt(points, index));
            uvs[static_cast<std::size_t>(index)] = uv;
        }
        return true;
    });
}

void CKAVOMeshShellAlgorithm::CvtShowInfoToShowData(const SGeoShowInfo& info, SGeoShowData& data) {
    for (const SGeoSurface& surface : info.surfaces) {
        // The group starts at the surface's first point in the merged shell.
        const auto firstPoint = static_cast<int>(data.shell.GetPoints().size());
        unsigned int faces = 0;
        unsigned int added = 0;
        data.shell.AddShell(surface.shell, faces, added);
        if (!surface.uvs.empty()) {
            SGeoUVGroup group;
            group.firstPoint = firstPoint;
            group.uvs = surface.uvs;
            data.uvGroups.push_back(std::move(group));
        }
    }
    CKAVOShell temporary;
    for (const CKAVOMesh& mesh : info.meshShells.meshes) {
        temporary.ClearUp();
        MeshToShell(mesh, temporary);
        data.shell.AddShell(temporary);
    }
    for (const CKAVOShell& shell : info.meshShells.shells) {
        data.shell.AddShell(shell);
    }
    data.lines = info.lines;
}

}  // namespace ALGORITHM
}  // namespace KAVO
