/*
 * Receives a faceting as a series of announcements and writes it into two vectors that belong to
 * the caller. The counts must come first, since they size both vectors; each polygon is then
 * gathered in a scratch vector and stored when it ends. At that point its edges are matched
 * against a map of edges still waiting for a neighbour, which settles the outline flags.
 */
#include "realbody/CRLGlobalMeshManager.h"

#include <algorithm>

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::CKAVOPosition;

namespace {

bool InRange(int i, std::size_t size) {
    return i >= 0 && static_cast<std::size_t>(i) < size;
}

}  // namespace

CRLGlobalMeshManager::CRLGlobalMeshManager(std::vector<CKAVOPosition>* nodes,
                                           std::vector<std::vector<FaceEntry>>* faces)
    : m_nodes(nodes), m_faces(faces) {}

CRLGlobalMeshManager::~CRLGlobalMeshManager() = default;

void CRLGlobalMeshManager::announce_counts(int npoly, int nnode, int npolynode) {
    if (m_nodes) {
        m_nodes->clear();
        m_nodes->resize(static_cast<std::size_t>(std::max(nnode, 0)), CKAVOPosition::OriginPt);
    }
    if (m_faces) {
        m_faces->clear();
        m_faces->resize(static_cast<std::size_t>(std::max(npoly, 0)));
    }
    // The map points into the polygon entries just discarded, so it must be emptied with them.
    m_openEdges.clear();
}

void CRLGlobalMeshManager::start_indexed_polygon(int ipoly, int npolynode, int ishare) {
    m_polygon.clear();
    // Each slot starts as node 0 with the outline flag set, and stays so if its node is not
    // announced.
    m_polygon.resize(static_cast<std::size_t>(std::max(npolynode, 0)), FaceEntry(0, true));
}

void CRLGlobalMeshManager::announce_indexed_polynode(int ipoly, int i, int inode) {
    if (!m_faces || !InRange(ipoly, m_faces->size()) || !InRange(i, m_polygon.size())) {
        return;
    }
    m_polygon[static_cast<std::size_t>(i)] = FaceEntry(inode, true);
}

void CRLGlobalMeshManager::announce_global_node(int inode, VERTEX* vertex, const SPAposition& pos) {
    if (!m_nodes || !InRange(inode, m_nodes->size())) {
        return;
    }
    (*m_nodes)[static_cast<std::size_t>(inode)] = CKAVOPosition(pos.x(), pos.y(), pos.z());
}

void CRLGlobalMeshManager::ForgetOpenEdges(const std::vector<FaceEntry>& polygon) {
    if (polygon.empty()) {
        return;
    }
    const FaceEntry* first = polygon.data();
    const FaceEntry* last = first + polygon.size();
    for (auto it = m_openEdges.begin(); it != m_openEdges.end();) {
        // The erase returns the next valid iterator; advancing an erased one would be undefined.
        it = it->second >= first && it->second < last ? m_openEdges.erase(it) : std::next(it);
    }
}

void CRLGlobalMeshManager::end_indexed_polygon(int ipoly) {
    if (!m_faces || !InRange(ipoly, m_faces->size())) {
        return;
    }
    std::vector<FaceEntry>& polygon = (*m_faces)[static_cast<std::size_t>(ipoly)];
    // A polygon announced twice: the map must not keep pointers into the entries replaced here.
    ForgetOpenEdges(polygon);
    polygon = m_polygon;
    m_polygon.clear();
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int a = polygon[k].first;
        const int b = polygon[(k + 1) % n].first;
        // A neighbour runs along a shared edge in the opposite direction, so the reversed pair is
        // looked up. Polygon 0, 1, 2 leaves 0-1, 1-2 and 2-0 open; polygon 0, 2, 3 then finds 2-0
        // for its edge 0-2, and both flags become false.
        const auto twin = m_openEdges.find(std::make_pair(b, a));
        if (twin != m_openEdges.end()) {
            polygon[k].second = false;
            twin->second->second = false;
            m_openEdges.erase(twin);
        } else {
            m_openEdges.emplace(std::make_pair(a, b), &polygon[k]);
        }
    }
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
