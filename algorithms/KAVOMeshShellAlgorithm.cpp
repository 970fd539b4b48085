/*
 * Converts between a mesh with one list of corners per face and a shell with a single integer
 * stream. In the stream each face is its corner count followed by its point indexes, so a triangle
 * and a quad read 3,0,1,2,4,2,1,3,4. The second value of each corner is not stored, and the way
 * back sets it to true.
 */
#include "KAVOMeshShellAlgorithm.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "KAVOPolyFaceMesh.h"
#include "KAVOShell.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryModelResource::CKAVOPolyFaceMesh;
using GeometryModelResource::CKAVOShell;

void CKAVOMeshShellAlgorithm::CvtPolyFaceMeshToShell(const CKAVOPolyFaceMesh& mesh,
                                                     CKAVOShell& shell) {
    shell.ClearUp();
    shell.SetPts(mesh.GetPoints());
    std::vector<int> stream;
    for (const CKAVOPolyFaceMesh::Face& face : mesh.GetFacesIndex()) {
        stream.push_back(static_cast<int>(face.size()));
        for (const auto& corner : face) {
            stream.push_back(corner.first);
        }
    }
    shell.SetFaceIndex(stream);
}

void CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(const CKAVOShell& shell,
                                                     CKAVOPolyFaceMesh& mesh) {
    const std::vector<int>& stream = shell.GetFacesIndex();
    std::vector<CKAVOPolyFaceMesh::Face> faces;
    std::size_t at = 0;
    while (at < stream.size()) {
        // Widened to 64 bits so that negating the smallest int cannot overflow; a negative count
        // is read by its magnitude.
        const std::int64_t count = stream[at];
        const auto size = static_cast<std::size_t>(count < 0 ? -count : count);
        // A count that runs past the end stops the reading, and the faces before it are kept.
        if (size > stream.size() - at - 1) {
            break;
        }
        CKAVOPolyFaceMesh::Face face;
        face.reserve(size);
        for (std::size_t k = 1; k <= size; ++k) {
            face.emplace_back(stream[at + k], true);
        }
        faces.push_back(std::move(face));
        at += size + 1;
    }
    mesh.SetPts(shell.GetPoints());
    mesh.SetFaceIndex(faces);
}

}  // namespace ALGORITHM
}  // namespace KAVO
