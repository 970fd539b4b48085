// Helpers shared by the source files of CKAVOMeshShellAlgorithm (not exported).
#ifndef KAVO_MESH_SHELL_ALGORITHM_SUPPORT_H
#define KAVO_MESH_SHELL_ALGORITHM_SUPPORT_H

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "KAVOGeoRecords.h"
#include "KAVOMesh.h"
#include "KAVOPosition.h"
#include "KAVOVector.h"

namespace KAVO {
namespace ALGORITHM {
namespace MeshShellSupport {

using GeometryModelResource::CKAVOMesh;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

// Walks the face stream record by record: visit(count, first, size) gets the signed count, the
// stream position of the record's first index and |count|; it returns false to stop. The walk
// stops before a record whose count runs past the end of the stream.
template <class Visit>
void ForEachRecord(const std::vector<int>& stream, Visit&& visit) {
    std::size_t at = 0;
    while (at < stream.size()) {
        const std::int64_t count = stream[at];
        const auto size = static_cast<std::uint64_t>(count < 0 ? -count : count);
        if (size > stream.size() - at - 1) {
            return;
        }
        if (!visit(count, at + 1, static_cast<std::size_t>(size))) {
            return;
        }
        at += static_cast<std::size_t>(size) + 1;
    }
}

// x / d, or 0 where the divisor or the quotient is not a finite number.
inline double SafeDivide(double x, double d) {
    if (d == 0.0 || !std::isfinite(d)) {
        return 0.0;
    }
    const double q = x / d;
    return std::isfinite(q) ? q : 0.0;
}

// A coordinate as the float it is stored in: NaN gives 0, values beyond the float range are
// held at its ends.
inline float ToCoord(double x) {
    if (std::isnan(x)) {
        return 0.0f;
    }
    if (x > static_cast<double>(FLT_MAX)) {
        return FLT_MAX;
    }
    if (x < -static_cast<double>(FLT_MAX)) {
        return -FLT_MAX;
    }
    return static_cast<float>(x);
}

inline SGeoUVCoord MakeUV(double u, double v) {
    SGeoUVCoord uv;
    uv.u = ToCoord(u);
    uv.v = ToCoord(v);
    uv.w = 0.0f;
    return uv;
}

// The number of grid points rows x columns, 0 when either count is not positive.
inline std::int64_t GridSize(const CKAVOMesh& mesh) {
    if (mesh.GetRow() <= 0 || mesh.GetColumn() <= 0) {
        return 0;
    }
    return static_cast<std::int64_t>(mesh.GetRow()) * mesh.GetColumn();
}

// Throws the checked access's error before anything is written when the mesh holds fewer points
// than its grid needs.
inline void RequireGridPoints(const CKAVOMesh& mesh) {
    if (GridSize(mesh) > static_cast<std::int64_t>(mesh.GetPtAry().size())) {
        throw std::out_of_range("mesh holds fewer points than its rows times its columns");
    }
}

// A mesh whose counts are positive and describe its points exactly (and more than 2 of them).
inline bool IsGrid(const CKAVOMesh& mesh) {
    const std::int64_t size = GridSize(mesh);
    return size > 2 && size == static_cast<std::int64_t>(mesh.GetPtAry().size());
}

inline double Dot(const CKAVOVector& a, const CKAVOVector& b) {
    return a.GetX() * b.GetX() + a.GetY() * b.GetY() + a.GetZ() * b.GetZ();
}

inline CKAVOVector Diff(const CKAVOPosition& a, const CKAVOPosition& b) {
    return CKAVOVector(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
}

// Newell's normal of a closed loop (twice its vector area): well defined for any polygon whose
// points are not all on one line, whatever its first three points.
template <class PointAt>
CKAVOVector NewellNormal(std::size_t count, PointAt&& pointAt) {
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
    if (count == 0) {
        return CKAVOVector(0, 0, 0);
    }
    // Relative to the first point, so large coordinates lose no precision.
    const CKAVOPosition& o = pointAt(0);
    for (std::size_t i = 0; i < count; ++i) {
        const CKAVOPosition& p = pointAt(i);
        const CKAVOPosition& q = pointAt((i + 1) % count);
        const double px = p.GetX() - o.GetX();
        const double py = p.GetY() - o.GetY();
        const double pz = p.GetZ() - o.GetZ();
        const double qx = q.GetX() - o.GetX();
        const double qy = q.GetY() - o.GetY();
        const double qz = q.GetZ() - o.GetZ();
        nx += py * qz - pz * qy;
        ny += pz * qx - px * qz;
        nz += px * qy - py * qx;
    }
    return CKAVOVector(nx, ny, nz);
}

}  // namespace MeshShellSupport
}  // namespace ALGORITHM
}  // namespace KAVO

#endif
