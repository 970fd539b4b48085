// The receiver of a whole-entity faceting used to triangulate planar polygons: it fills the
// caller's node and polygon vectors and marks, for every polygon edge, whether it lies on the
// outline of the faceted region.
#ifndef KAVO_REALBODY_CRL_GLOBAL_MESH_MANAGER_H
#define KAVO_REALBODY_CRL_GLOBAL_MESH_MANAGER_H

#include <map>
#include <utility>
#include <vector>

#include "KAVOPosition.h"
#include "kernel/api_facet.h"

namespace KAVO {
namespace GeometryBodyResource {

// Each polygon entry is (node index, outline flag of the edge from this node to the next node of
// the polygon, the last wrapping to the first). The flag is true when no other polygon of the
// same faceting runs along that edge (in the opposite direction, as consistently oriented
// polygons do) and false when one does. Neither vector is owned; a null one makes every
// announcement that would write to it a no-op. Out-of-range indices are ignored.
class CRLGlobalMeshManager : public GLOBAL_MESH_MANAGER {
  public:
    typedef std::pair<int, bool> FaceEntry;

    CRLGlobalMeshManager(std::vector<GeometryPrimitiveResource::CKAVOPosition>* nodes,
                         std::vector<std::vector<FaceEntry>>* faces);
    ~CRLGlobalMeshManager() override;
    CRLGlobalMeshManager(const CRLGlobalMeshManager&) = delete;
    CRLGlobalMeshManager& operator=(const CRLGlobalMeshManager&) = delete;

    // Empties both vectors and sizes them: every node the origin, every polygon empty.
    void announce_counts(int npoly, int nnode, int npolynode) override;
    void start_indexed_polygon(int ipoly, int npolynode, int ishare) override;
    void end_indexed_polygon(int ipoly) override;
    void announce_indexed_polynode(int ipoly, int i, int inode) override;
    void announce_global_node(int inode, VERTEX* vertex, const SPAposition& pos) override;

  private:
    // Forgets the open edges that start in the polygon's entries (before they are replaced).
    void ForgetOpenEdges(const std::vector<FaceEntry>& polygon);

    std::vector<GeometryPrimitiveResource::CKAVOPosition>* m_nodes;
    std::vector<std::vector<FaceEntry>>* m_faces;
    std::vector<FaceEntry> m_polygon;
    std::map<std::pair<int, int>, FaceEntry*> m_openEdges;
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
