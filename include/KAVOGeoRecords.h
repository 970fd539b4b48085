// The plain records in which display data, textured surfaces and planar faces pass between
// hosts, the mesh-shell algorithms and the solid bodies. Copied by value; no operations.
#ifndef KAVO_GEO_RECORDS_H
#define KAVO_GEO_RECORDS_H

#include <vector>

#include "KAVOMesh.h"
#include "KAVOPosition.h"
#include "KAVOShell.h"

namespace KAVO {
namespace ALGORITHM {

// One texture coordinate; w is always 0.
struct SGeoUVCoord {
    float u = 0.0f;
    float v = 0.0f;
    float w = 0.0f;
};

// One planar face for the body factory: its outer loop in order and its texture-parameter ranges.
struct SGeoFace {
    std::vector<GeometryPrimitiveResource::CKAVOPosition> points;
    double uMin = 0.0;
    double uMax = 0.0;
    double vMin = 0.0;
    double vMax = 0.0;
    // True when the ranges are valid and the face is to carry texture parameters.
    bool hasUV = false;
};

// A textured surface: uvs holds one coordinate per shell point in point order, or nothing.
struct SGeoSurface {
    GeometryModelResource::CKAVOShell shell;
    std::vector<SGeoUVCoord> uvs;
};

// What the sweep functions produce.
struct SGeoMeshShellData {
    std::vector<GeometryModelResource::CKAVOMesh> meshes;
    std::vector<GeometryModelResource::CKAVOShell> shells;
};

// The texture coordinates of a stretch of a display shell, one per point from firstPoint on.
struct SGeoUVGroup {
    int firstPoint = 0;
    std::vector<SGeoUVCoord> uvs;
};

// One display line; the two values are carried for the host.
struct SGeoShowLine {
    std::vector<GeometryPrimitiveResource::CKAVOPosition> points;
    double value1 = 0.0;
    double value2 = 0.0;
};

// Display information as a host assembles it.
struct SGeoShowInfo {
    std::vector<SGeoSurface> surfaces;
    SGeoMeshShellData meshShells;
    std::vector<SGeoShowLine> lines;
};

// Display data merged into one shell (one point list, one face stream).
struct SGeoShowData {
    GeometryModelResource::CKAVOShell shell;
    std::vector<SGeoUVGroup> uvGroups;
    std::vector<SGeoShowLine> lines;
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
