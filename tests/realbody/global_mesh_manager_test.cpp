// The global mesh manager: nodes and polygons as the faceter announces them, and outline flags
// false exactly on the edges two polygons share.
#include <gtest/gtest.h>

#include <vector>

#include "kernel/api_construct.h"
#include "kernel/api_facet.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"
#include "realbody/CRLGlobalMeshManager.h"

namespace {

using KAVO::GeometryBodyResource::CRLGlobalMeshManager;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using Faces = std::vector<std::vector<std::pair<int, bool>>>;

void announce(CRLGlobalMeshManager& mm, int p, const std::vector<int>& nodes) {
    mm.start_indexed_polygon(p, static_cast<int>(nodes.size()), 0);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        mm.announce_indexed_polynode(p, static_cast<int>(i), nodes[i]);
    }
    mm.end_indexed_polygon(p);
}

TEST(CRLGlobalMeshManager, SharedEdgesLoseTheirOutlineFlagOnBothSides) {
    std::vector<CKAVOPosition> nodes = {CKAVOPosition(9, 9, 9)};
    Faces faces = {{{7, true}}};
    CRLGlobalMeshManager mm(&nodes, &faces);
    // A square 0-1-2-3 as the fan 0-1-2, 0-2-3 plus a third triangle 2-1-4 on the edge 1-2.
    mm.announce_counts(3, 5, 9);
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[0], CKAVOPosition::OriginPt);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_TRUE(faces[0].empty());
    mm.announce_global_node(2, nullptr, SPAposition(1, 1, 0));
    mm.announce_global_node(5, nullptr, SPAposition(7, 7, 7));  // out of range: ignored
    EXPECT_EQ(nodes[2], CKAVOPosition(1, 1, 0));
    announce(mm, 0, {0, 1, 2});
    announce(mm, 1, {0, 2, 3});
    announce(mm, 2, {2, 1, 4});
    const Faces want = {{{0, true}, {1, false}, {2, false}},
                        {{0, false}, {2, true}, {3, true}},
                        {{2, false}, {1, true}, {4, true}}};
    EXPECT_EQ(faces, want);
}

TEST(CRLGlobalMeshManager, OutOfRangeAnnouncementsAreIgnored) {
    std::vector<CKAVOPosition> nodes;
    Faces faces;
    CRLGlobalMeshManager mm(&nodes, &faces);
    mm.announce_counts(1, 3, 3);
    mm.start_indexed_polygon(0, 3, 0);
    mm.announce_indexed_polynode(0, 0, 0);
    mm.announce_indexed_polynode(0, 1, 1);
    mm.announce_indexed_polynode(0, 2, 2);
    mm.announce_indexed_polynode(0, 3, 9);   // past the polygon
    mm.announce_indexed_polynode(1, 0, 9);   // past the polygons
    mm.announce_indexed_polynode(-1, 0, 9);  // negative
    mm.end_indexed_polygon(4);               // ignored: the polygon stays pending
    mm.end_indexed_polygon(0);
    const Faces want = {{{0, true}, {1, true}, {2, true}}};
    EXPECT_EQ(faces, want);
    // The same polygon announced again replaces it; the open edges of the old entries go.
    announce(mm, 0, {2, 1, 0});
    const Faces again = {{{2, true}, {1, true}, {0, true}}};
    EXPECT_EQ(faces, again);
    // Without vectors nothing is written and nothing fails.
    CRLGlobalMeshManager none(nullptr, nullptr);
    none.announce_counts(2, 2, 6);
    announce(none, 0, {0, 1, 2});
    none.announce_global_node(0, nullptr, SPAposition(1, 2, 3));
}

TEST(CRLGlobalMeshManager, FacetedQuadrilateralHasItsDiagonalInside) {
    api_start_modeller(0);
    const long live = ACIS_OBJECT::live_count();
    const SPAposition pts[] = {SPAposition(0, 0, 0), SPAposition(4, 0, 0), SPAposition(5, 3, 0),
                               SPAposition(0, 2, 0), SPAposition(0, 0, 0)};
    BODY* sheet = nullptr;
    ASSERT_TRUE(api_make_wire(nullptr, 5, pts, sheet).ok());
    ENTITY_LIST faces_made;
    ASSERT_TRUE(api_cover_wires(sheet, null_surface(), faces_made).ok());
    std::vector<CKAVOPosition> nodes;
    Faces faces;
    CRLGlobalMeshManager mm(&nodes, &faces);
    MESH_MANAGER* before = nullptr;
    api_get_mesh_manager(before);
    api_set_mesh_manager(&mm);
    EXPECT_TRUE(api_facet_entity(sheet).ok());
    api_set_mesh_manager(before);
    api_del_entity(sheet);
    ASSERT_EQ(nodes.size(), 4u);
    ASSERT_EQ(faces.size(), 2u);
    int inner = 0;
    int outline = 0;
    for (const auto& f : faces) {
        ASSERT_EQ(f.size(), 3u);
        for (const auto& e : f) {
            (e.second ? outline : inner) += 1;
        }
    }
    EXPECT_EQ(outline, 4);  // the four sides
    EXPECT_EQ(inner, 2);    // the diagonal, once from each triangle
    EXPECT_EQ(ACIS_OBJECT::live_count(), live);
    api_stop_modeller();
}

}  // namespace
