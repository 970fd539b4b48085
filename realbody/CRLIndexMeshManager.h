// The kernel mesh manager that fills a display record while a body is faceted: per face it
// collects the nodes (moved by the body transform), the triangles and, for faces on parametric
// surfaces, the texture coordinates, and appends them to the record when the face ends. Made on
// the stack for one faceting.
#ifndef KAVO_REALBODY_CRL_INDEX_MESH_MANAGER_H
#define KAVO_REALBODY_CRL_INDEX_MESH_MANAGER_H

#include <vector>

#include "KAVOGeoRecords.h"
#include "KAVOPosition.h"
#include "kernel/SPAtransf.h"
#include "kernel/api_facet.h"

namespace KAVO {
namespace GeometryBodyResource {

class CRLIndexMeshManager : public INDEXED_MESH_MANAGER {
  public:
    // target may be null (nothing is recorded); transform maps the body's nodes to the world.
    CRLIndexMeshManager(ALGORITHM::SGeoShowData* target, const SPAtransf& transform);
    ~CRLIndexMeshManager() override;

    void begin_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) override;
    void end_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) override;
    void save_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) override;
    void announce_counts(int npoly, int nnode, int npolynode) override;
    void* announce_indexed_node(int inode, const SPApar_pos& uv, const SPAposition& pos,
                                const SPAunit_vector& normal) override;
    void announce_indexed_polynode(int ipoly, int i, void* node) override;

  private:
    void Reset();

    std::vector<GeometryPrimitiveResource::CKAVOPosition> m_nodes;
    // Four ints per polygon: 3 and its three node indices (0 0 0 0 until announced).
    std::vector<int> m_faces;
    std::vector<ALGORITHM::SGeoUVCoord> m_uvs;
    bool m_uvFlag = false;
    ALGORITHM::SGeoShowData* m_target = nullptr;
    SPAtransf m_transform;
    bool m_mirrored = false;
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
