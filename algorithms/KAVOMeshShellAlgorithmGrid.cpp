// Point grids: reordering, shells, surfaces and faces of their cells, and texture coordinates by
// arc length along rows and columns.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "KAVOMesh.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOShell.h"
#include "algorithms/KAVOMeshShellAlgorithmSupport.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryModelResource::CKAVOMesh;
using GeometryModelResource::CKAVOShell;
using GeometryPrimitiveResource::CKAVOPosition;
using namespace MeshShellSupport;

namespace {

// dst gets point (i, j) = pick(i, j) for i < rows, j < columns behind its own points, then the
// counts. The new points are gathered first, so src may be dst itself.
template <class Pick>
void Reorder(const CKAVOMesh& src, CKAVOMesh& dst, int rows, int columns, Pick&& pick) {
    RequireGridPoints(src);
    std::vector<CKAVOPosition> points = dst.GetPtAry();
    // With a zero or negative count no point is picked and the reserve, whose casts would turn a
    // negative count into a huge size, is skipped. The points and both counts of dst are still
    // written afterwards.
    if (rows > 0 && columns > 0) {
        points.reserve(points.size() + static_cast<std::size_t>(rows) * columns);
        const std::vector<CKAVOPosition>& from = src.GetPtAry();
        // The stride is the column count of src, not the parameter columns, because InverseMesh
        // swaps the two. For a source of 2 rows and 3 columns, target (2, 1) picks source (1, 2),
        // which is index 1 * 3 + 2 = 5.
        const auto c = static_cast<std::size_t>(src.GetColumn());
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const std::pair<int, int> at = pick(i, j);
                points.push_back(from[static_cast<std::size_t>(at.first) * c +
                                      static_cast<std::size_t>(at.second)]);
            }
        }
    }
    dst.SetPts(points);
    dst.SetRow(rows);
    dst.SetColumn(columns);
}

// Points are stored row by row. Nothing here checks the range, so callers keep r and c inside the
// mesh through their loop bounds.
const CKAVOPosition& GridPoint(const CKAVOMesh& mesh, int r, int c) {
    return mesh
        .GetPtAry()[static_cast<std::size_t>(r) * static_cast<std::size_t>(mesh.GetColumn()) +
                    static_cast<std::size_t>(c)];
}

// The four corners of cell (r, c) in cell order.
std::vector<CKAVOPosition> CellCorners(const CKAVOMesh& mesh, int r, int c) {
    // The corners run around the cell, so consecutive ones share an edge. Swapping the last two
    // would make the outline cross itself.
    return {GridPoint(mesh, r, c), GridPoint(mesh, r, c + 1), GridPoint(mesh, r + 1, c + 1),
            GridPoint(mesh, r + 1, c)};
}

// The same row-by-row layout as GridPoint, so a value stored at this index belongs to the mesh
// point at the same index.
std::size_t GridIndex(const CKAVOMesh& mesh, int r, int c) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(mesh.GetColumn()) +
           static_cast<std::size_t>(c);
}

}  // namespace

// Reversing both directions reverses the whole point list: with 2 rows and 3 columns, target (0,
// 0) takes source (1, 2). Two flips cancel out, so the cells keep their winding.
void CKAVOMeshShellAlgorithm::RevertMesh(const CKAVOMesh& src, CKAVOMesh& dst) {
    const int r = src.GetRow();
    const int c = src.GetColumn();
    Reorder(src, dst, r, c, [&](int i, int j) { return std::make_pair(r - 1 - i, c - 1 - j); });
}

// Only the row order is reversed. A single flip turns the winding of each cell around, and with it
// the side its face looks to.
void CKAVOMeshShellAlgorithm::RevertRowMesh(const CKAVOMesh& src, CKAVOMesh& dst) {
    const int r = src.GetRow();
    const int c = src.GetColumn();
    Reorder(src, dst, r, c, [&](int i, int j) { return std::make_pair(r - 1 - i, j); });
}

// Mirrors each row in place, which reverses the winding of the cells just as RevertRowMesh does.
void CKAVOMeshShellAlgorithm::RevertColMesh(const CKAVOMesh& src, CKAVOMesh& dst) {
    const int r = src.GetRow();
    const int c = src.GetColumn();
    Reorder(src, dst, r, c, [&](int i, int j) { return std::make_pair(i, c - 1 - j); });
}

// Transposes the grid: rows become columns, so the counts are passed swapped and pick swaps its
// indices back. This also reverses the winding of the cells.
void CKAVOMeshShellAlgorithm::InverseMesh(const CKAVOMesh& src, CKAVOMesh& dst) {
    Reorder(src, dst, src.GetColumn(), src.GetRow(),
            [](int i, int j) { return std::make_pair(j, i); });
}

// Appends the mesh to whatever the shell already holds. A mesh that IsGrid rejects leaves the
// shell untouched.
void CKAVOMeshShellAlgorithm::MeshToShell(const CKAVOMesh& mesh, CKAVOShell& shell) {
    if (!IsGrid(mesh)) {
        return;
    }
    const int rows = mesh.GetRow();
    const int columns = mesh.GetColumn();
    // Must be read before the points are added: it is the offset that makes the face indices refer
    // to this mesh's points rather than to earlier ones in the shell.
    const auto base = static_cast<int>(shell.GetPoints().size());
    for (const CKAVOPosition& p : mesh.GetPtAry()) {
        shell.AddPts(p);
    }
    std::vector<int> stream;
    // Without this test an empty mesh would turn rows - 1 into a huge unsigned size. A grid with a
    // single row or column has no cells, so it adds points but no faces.
    if (rows >= 2 && columns >= 2) {
        stream.reserve(static_cast<std::size_t>(rows - 1) * static_cast<std::size_t>(columns - 1) *
                       5);
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const int at = base + r * columns + c;
            // Each face is its corner count followed by four point indices, five ints in total.
            // With base 10, 3 columns and cell (1, 0), at is 13 and the face is 4, 13, 14, 17, 16.
            stream.insert(stream.end(), {4, at, at + 1, at + columns + 1, at + columns});
        }
    }
    shell.AddFaceIndex(stream);
}

void CKAVOMeshShellAlgorithm::MeshToAbsSurfaceAry(const CKAVOMesh& mesh,
                                                  std::vector<SGeoSurface>& surfaces) {
    RequireGridPoints(mesh);
    for (int r = 0; r + 1 < mesh.GetRow(); ++r) {
        for (int c = 0; c + 1 < mesh.GetColumn(); ++c) {
            SGeoSurface surface;
            // Each cell gets a shell with its own four corner copies, so the indices are local, 0
            // to 3, and neighbouring cells share no points.
            surface.shell.SetPts(CellCorners(mesh, r, c));
            surface.shell.SetFaceIndex({4, 0, 1, 2, 3});
            surfaces.push_back(std::move(surface));
        }
    }
}

void CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(const CKAVOMesh& mesh, EGeoMaterialType type,
                                                     double a, double b,
                                                     std::vector<SGeoUVCoord>& uvs) {
    RequireGridPoints(mesh);
    const auto size = static_cast<std::size_t>(GridSize(mesh));
    uvs.resize(size);
    if (size == 0) {
        return;
    }
    const int rows = mesh.GetRow();
    const int columns = mesh.GetColumn();
    std::vector<double> u(size, 0.0);
    std::vector<double> v(size, 0.0);
    double maxU = 0.0;
    double maxV = 0.0;
    // u is the length travelled along the row so far, starting at 0 in each row; maxU ends up as
    // the length of the longest row. The second loop does the same for v down the columns.
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c < columns; ++c) {
            u[GridIndex(mesh, r, c)] = u[GridIndex(mesh, r, c - 1)] +
                                       GridPoint(mesh, r, c - 1).DistToPt(GridPoint(mesh, r, c));
        }
        maxU = std::max(maxU, u[GridIndex(mesh, r, columns - 1)]);
    }
    for (int c = 0; c < columns; ++c) {
        for (int r = 1; r < rows; ++r) {
            v[GridIndex(mesh, r, c)] = v[GridIndex(mesh, r - 1, c)] +
                                       GridPoint(mesh, r - 1, c).DistToPt(GridPoint(mesh, r, c));
        }
        maxV = std::max(maxV, v[GridIndex(mesh, rows - 1, c)]);
    }
    // By default the longest row and column span 0 to 1. One divisor serves the whole mesh, so
    // with rows of length 3 and 4 the shorter one ends at 0.75.
    double du = maxU;
    double dv = maxV;
    // For tiles, a and b are the lengths covered by one unit of u and v: with a = 2, a row of
    // length 5 ends at u = 2.5.
    if (type == KAVO_MATERIAL_TILE) {
        du = a;
        dv = b;
    } else if (type == KAVO_MATERIAL_FIT_HEIGHT) {
        // v spans 0 to 1 over the longest column and u keeps the proportion a to b. With maxV = 6,
        // a = 2 and b = 3, one unit of u covers 6 * 2 / 3 = 4.
        du = SafeDivide(maxV * a, b);
        dv = maxV;
    }
    // The divisors are taken at float precision.
    const double fu = static_cast<double>(ToCoord(du));
    const double fv = static_cast<double>(ToCoord(dv));
    for (std::size_t i = 0; i < size; ++i) {
        uvs[i] = MakeUV(SafeDivide(u[i], fu), SafeDivide(v[i], fv));
    }
}

void CKAVOMeshShellAlgorithm::CalCloseMeshAryMaterialUVCoord(const std::vector<CKAVOMesh>& meshes,
                                                             EGeoMaterialType type, double a,
                                                             double b,
                                                             std::vector<SGeoSurface>& surfaces) {
    if (meshes.empty()) {
        return;
    }
    // All meshes are checked before anything is appended, so a rejected list leaves surfaces
    // unchanged. Equal column counts are required because the rows are stacked into one grid.
    const int columns = meshes.front().GetColumn();
    for (const CKAVOMesh& mesh : meshes) {
        if (mesh.GetColumn() != columns || !IsGrid(mesh)) {
            return;
        }
    }
    // Each mesh's last row is the next one's first: it is taken once, from the next mesh.
    CKAVOMesh band;
    std::vector<std::size_t> startRow;
    startRow.reserve(meshes.size());
    std::vector<CKAVOPosition> points;
    std::size_t rows = 0;
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        const CKAVOMesh& mesh = meshes[k];
        startRow.push_back(rows);
        const bool last = k + 1 == meshes.size();
        // Meshes of 3 and 2 rows contribute 2 rows each: they start at band rows 0 and 2, and the
        // band has 4 rows.
        const auto take = static_cast<std::size_t>(mesh.GetRow() - (last ? 0 : 1));
        const auto count = take * static_cast<std::size_t>(columns);
        points.insert(points.end(), mesh.GetPtAry().begin(),
                      mesh.GetPtAry().begin() + static_cast<std::ptrdiff_t>(count));
        rows += take;
    }
    band.SetPts(points);
    band.SetRow(static_cast<int>(rows));
    band.SetColumn(columns);
    std::vector<SGeoUVCoord> uvs;
    // Measuring the joined band lets v run on across the seams and gives all meshes the same
    // divisors.
    CalMeshMaterialUVCoord(band, type, a, b, uvs);
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        SGeoSurface surface;
        MeshToShell(meshes[k], surface.shell);
        const auto from =
            static_cast<std::ptrdiff_t>(startRow[k] * static_cast<std::size_t>(columns));
        // The full point count is used here, including the row left out of the band, so the ranges
        // overlap by one row. In the example above the first mesh reads band rows 0 to 2 and the
        // second rows 2 to 3, giving both the same coordinates along the seam.
        const auto count = static_cast<std::ptrdiff_t>(meshes[k].GetPtAry().size());
        surface.uvs.assign(uvs.begin() + from, uvs.begin() + from + count);
        surfaces.push_back(std::move(surface));
    }
}

void CKAVOMeshShellAlgorithm::CalMeshMaterialFaceAry(const CKAVOMesh& mesh, EGeoMaterialType type,
                                                     double a, double b,
                                                     std::vector<SGeoFace>& faces) {
    std::vector<SGeoUVCoord> uvs;
    CalMeshMaterialUVCoord(mesh, type, a, b, uvs);
    for (int r = 0; r + 1 < mesh.GetRow(); ++r) {
        for (int c = 0; c + 1 < mesh.GetColumn(); ++c) {
            SGeoFace face;
            face.points = CellCorners(mesh, r, c);
            // The flags start afresh for each face, so no bounds carry over from the previous
            // cell.
            bool firstUMin = true;
            bool firstUMax = true;
            bool firstVMin = true;
            bool firstVMax = true;
            for (const std::size_t i : {GridIndex(mesh, r, c), GridIndex(mesh, r, c + 1),
                                        GridIndex(mesh, r + 1, c + 1), GridIndex(mesh, r + 1, c)}) {
                AdjustUVCoord(face, firstUMin, firstUMax, firstVMin, firstVMax, uvs[i]);
            }
            face.hasUV = true;
            faces.push_back(std::move(face));
        }
    }
}

void CKAVOMeshShellAlgorithm::CalMeshFaceAry(const CKAVOMesh& mesh, std::vector<SGeoFace>& faces) {
    RequireGridPoints(mesh);
    for (int r = 0; r + 1 < mesh.GetRow(); ++r) {
        for (int c = 0; c + 1 < mesh.GetColumn(); ++c) {
            SGeoFace face;
            face.points = CellCorners(mesh, r, c);
            faces.push_back(std::move(face));
        }
    }
}

// Grows the UV bounds of a face by one point. The caller sets the flags to true before the first
// point and passes the same ones for the rest; while a flag is set, the value already in that
// bound is ignored.
void CKAVOMeshShellAlgorithm::AdjustUVCoord(SGeoFace& face, bool& firstUMin, bool& firstUMax,
                                            bool& firstVMin, bool& firstVMax,
                                            const SGeoUVCoord& uv) {
    const double u = uv.u;
    const double v = uv.v;
    if (firstUMin || u < face.uMin) {
        face.uMin = u;
        firstUMin = false;
    }
    // Tested independently of the minimum, since the first point has to set both bounds. For u
    // values 0.2, 0.5, 0.5, 0.2 the result is uMin 0.2 and uMax 0.5.
    if (firstUMax || u > face.uMax) {
        face.uMax = u;
        firstUMax = false;
    }
    if (firstVMin || v < face.vMin) {
        face.vMin = v;
        firstVMin = false;
    }
    if (firstVMax || v > face.vMax) {
        face.vMax = v;
        firstVMax = false;
    }
}

}  // namespace ALGORITHM
}  // namespace KAVO
