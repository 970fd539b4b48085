// Display faceting: the per-face protocol of the kernel's indexed mesh manager turned into the
// merged shell and texture-coordinate groups of a display record.
#include "realbody/CRLIndexMeshManager.h"

#include <cstdint>

#include "KAVOShell.h"
#include "kernel/surface.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::FromSpa;

namespace {

constexpr int kSlots = 4;  // count and three corners

}  // namespace

CRLIndexMeshManager::CRLIndexMeshManager(ALGORITHM::SGeoShowData* target,
                                         const SPAtransf& transform)
    : m_target(target),
      m_transform(transform),
      m_mirrored(transform.linear().determinant() < 0.0) {}

CRLIndexMeshManager::~CRLIndexMeshManager() = default;

void CRLIndexMeshManager::Reset() {
    m_nodes.clear();
    m_faces.clear();
    m_uvs.clear();
}

void CRLIndexMeshManager::begin_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) {
    m_uvFlag = is_FACE(entity) && surface(static_cast<const FACE*>(entity)).parametric();
}

void CRLIndexMeshManager::announce_counts(int npoly, int nnode, int npolynode) {
    Reset();
    if (npoly < 0 || nnode < 0) {
        return;
    }
    m_nodes.resize(static_cast<std::size_t>(nnode));
    m_faces.assign(static_cast<std::size_t>(npoly) * kSlots, 0);
    if (m_uvFlag) {
        m_uvs.resize(static_cast<std::size_t>(nnode));
    }
}

void* CRLIndexMeshManager::announce_indexed_node(int inode, const SPApar_pos& uv,
                                                 const SPAposition& pos,
                                                 const SPAunit_vector& normal) {
    if (inode >= 0 && static_cast<std::size_t>(inode) < m_nodes.size()) {
        m_nodes[static_cast<std::size_t>(inode)] = FromSpa(pos * m_transform);
        if (m_uvFlag) {
            ALGORITHM::SGeoUVCoord& c = m_uvs[static_cast<std::size_t>(inode)];
            c.u = static_cast<float>(uv.u);
            c.v = static_cast<float>(uv.v);
            c.w = 0.0f;
        }
    }
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(inode));
}

void CRLIndexMeshManager::announce_indexed_polynode(int ipoly, int i, void* node) {
    // Room for three corners per polygon: further corners would overwrite the next polygon.
    if (ipoly < 0 || i < 0 || i >= kSlots - 1) {
        return;
    }
    const std::size_t slot = static_cast<std::size_t>(ipoly) * kSlots;
    if (slot + static_cast<std::size_t>(i) + 1 >= m_faces.size()) {
        return;
    }
    const int index = static_cast<int>(reinterpret_cast<std::intptr_t>(node));
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size()) {
        return;
    }
    m_faces[slot] = 3;
    m_faces[slot + static_cast<std::size_t>(i) + 1] = index;
}

void CRLIndexMeshManager::end_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) {
    if (!m_nodes.empty() && m_target) {
        if (m_uvFlag && !m_uvs.empty()) {
            ALGORITHM::SGeoUVGroup group;
            group.firstPoint = static_cast<int>(m_target->shell.GetPoints().size());
            group.uvs = m_uvs;
            m_target->uvGroups.push_back(std::move(group));
        }
        GeometryModelResource::CKAVOShell face;
        face.SetPts(m_nodes);
        std::vector<int> stream;
        stream.reserve(m_faces.size());
        for (std::size_t p = 0; p + kSlots <= m_faces.size(); p += kSlots) {
            if (m_faces[p] != 3) {
                continue;  // a polygon that was never announced
            }
            stream.push_back(3);
            // A mirroring transform turns the triangles inside out unless reversed.
            stream.push_back(m_faces[p + 1]);
            stream.push_back(m_faces[p + (m_mirrored ? 3 : 2)]);
            stream.push_back(m_faces[p + (m_mirrored ? 2 : 3)]);
        }
        face.SetFaceIndex(stream);
        m_target->shell.AddShell(face);
    }
    m_uvFlag = false;
    Reset();
}

void CRLIndexMeshManager::save_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) {}

}  // namespace GeometryBodyResource
}  // namespace KAVO
