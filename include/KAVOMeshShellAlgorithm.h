// Mesh and shell algorithms: a class of static functions without data.
#ifndef KAVO_MESH_SHELL_ALGORITHM_H
#define KAVO_MESH_SHELL_ALGORITHM_H

#include "KAVOExport.h"

namespace KAVO {
namespace GeometryModelResource {
class CKAVOPolyFaceMesh;
class CKAVOShell;
}  // namespace GeometryModelResource

namespace ALGORITHM {

class KAVO_API CKAVOMeshShellAlgorithm {
  public:
    CKAVOMeshShellAlgorithm& operator=(const CKAVOMeshShellAlgorithm&) = default;

    // Replaces the shell by the mesh's points and one outer-loop record per face, in order (the
    // edge-visible flags are dropped).
    static void CvtPolyFaceMeshToShell(const GeometryModelResource::CKAVOPolyFaceMesh& mesh,
                                       GeometryModelResource::CKAVOShell& shell);
    // Replaces the mesh's points by the shell's and its faces by one face per stream record, in
    // order, every edge visible; a void loop becomes a face of its own. A last record whose count
    // runs past the end of the stream is left out.
    static void CvtShellToPolyFaceMesh(const GeometryModelResource::CKAVOShell& shell,
                                       GeometryModelResource::CKAVOPolyFaceMesh& mesh);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
