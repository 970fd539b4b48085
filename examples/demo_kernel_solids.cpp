// Kernel solids as a host that handles kernel bodies directly: primitives, a Boolean, a few
// queries, and a save and restore through memory.
#include <KAVOGeometry.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "demo.h"
#include "kernel/api_boolean.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_save_restore.h"
#include "kernel/api_topology.h"

namespace {

// Builds a block and a cylinder as kernel bodies, cuts one from the other in place, queries and
// moves the result, then saves both bodies and restores them from memory. Volume and Count turn
// kernel calls that answer through arguments into plain return values for printing. MemoryFile
// stands between save and restore and holds the bytes in a string. The order matters: the kernel
// starts first, the cut precedes the queries that show the hole, and the bodies live until they
// have been saved.
class MemoryFile : public BinaryFile {
  public:
    FilePosition set_mark() override { return static_cast<FilePosition>(m_pos); }
    void goto_mark(FilePosition mark) override { m_pos = static_cast<std::size_t>(mark); }
    std::size_t read(void* buffer, std::size_t length, logical) override {
        const std::size_t n = std::min(length, m_data.size() - m_pos);
        std::memcpy(buffer, m_data.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    // Appends at the end whatever m_pos is and leaves m_pos alone, so a restore that follows the
    // save starts reading at byte 0 without a rewind.
    void write(const void* data, std::size_t length, logical) override {
        m_data.append(static_cast<const char*>(data), length);
    }
    std::size_t size() const { return m_data.size(); }

  private:
    std::string m_data;
    std::size_t m_pos = 0;
};

double Volume(BODY* body) {
    double volume = 0;
    SPAposition centre;
    double accuracy = 0;
    api_body_mass_pr(body, 0, 1e-4, volume, centre, accuracy);
    return volume;
}

// The kernel's face, edge and vertex getters share this signature, so one helper counts all three;
// the getter is passed in and fills a local list.
int Count(outcome (*get)(ENTITY*, ENTITY_LIST&, int), BODY* body) {
    ENTITY_LIST list;
    get(body, list, 0);
    return list.count();
}

}  // namespace

void DemoKernelSolids() {
    std::printf("Kernel solids:\n");
    KAVO::CKAVOGeoModelConfig::InitGeoModel();
    BODY* block = nullptr;
    BODY* drill = nullptr;
    api_make_cuboid(2, 2, 2, block);
    // The cylinder runs from z = -2 to 2 while the block spans -1 to 1, so both ends stick out and
    // no cap coincides with a block face.
    api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5, nullptr,
                            drill);
    std::printf("  a 2 x 2 x 2 block: %d faces, %d edges, %d vertices, volume %.4f\n",
                Count(api_get_faces, block), Count(api_get_edges, block),
                Count(api_get_vertices, block), Volume(block));
    std::printf("  a cylinder of radius 0.5 through it: %d faces, %d edges, volume %.4f\n",
                Count(api_get_faces, drill), Count(api_get_edges, drill), Volume(drill));
    BODY* result = nullptr;
    // The block receives the result, and the keep flag leaves the drill alive for the save below.
    // The cut removes pi x 0.5 x 0.5 x 2 = pi/2, so 8 becomes about 6.4292.
    api_boolean(drill, block, SUBTRACTION, NDBOOL_KEEP_TOOL, result);
    std::printf("  block minus cylinder, in place: volume %.4f (8 - pi/2 = %.4f), %d faces\n",
                Volume(block), 8 - 3.14159265358979 / 2, Count(api_get_faces, block));

    const SPAtransf move(SPAmatrix(), SPAvector(10, 0, 0), 1.0, FALSE, FALSE, FALSE, FALSE);
    api_transform_entity(block, move);
    point_containment where = point_unknown;
    // After the move the block spans 9 to 11 in x and -1 to 1 in y. The point is about 1.13 from
    // the hole's axis, beyond its radius of 0.5, so it lies in the material.
    api_point_in_body(SPAposition(10.8, 0.8, 0), block, where);
    std::printf("  moved by 10 in x; the point (10.8, 0.8, 0) is %s\n",
                where == point_inside ? "inside" : "not inside");
    hit* hits = nullptr;
    // Along this line the outer walls lie at x = 9 and 11 and the hole's walls at 9.5 and 10.5.
    // The direction has unit length, so a ray parameter is a distance from the origin.
    api_raytest_body(SPAposition(0, 0, 0), SPAunit_vector(1, 0, 0), 1.0, 0, block, hits);
    std::printf("  a ray from the origin along x meets it at");
    for (hit* h = hits; h; h = h->next()) {
        std::printf(" %.2f", h->ray_param());
    }
    std::printf(" (the hole's walls included)\n");
    // The hits form a linked list that the caller must free, after the loop has read it.
    delete_hit_list(hits);

    FileInfo info;
    info.set_product_id("kavogeom demo");
    info.set_units(1.0);
    // Set before the save; the mask names the two fields filled in above.
    api_set_file_info(FileId | FileUnits, info);
    ENTITY_LIST bodies;
    bodies.add(block);
    bodies.add(drill);
    MemoryFile file;
    api_save_entity_list_file(file, bodies);
    ENTITY_LIST restored;
    const outcome r = api_restore_entity_list_file(file, restored);
    std::printf(
        "  saved both bodies in %zu bytes; restored %d bodies (%s), volumes %.4f and %.4f\n",
        file.size(), restored.count(), r.ok() ? "no error" : "an error",
        Volume(static_cast<BODY*>(restored[0])), Volume(static_cast<BODY*>(restored[1])));
    // The restored bodies are separate from the originals, so each list is deleted on its own.
    api_del_entity_list(restored);
    api_del_entity_list(bodies);
}
