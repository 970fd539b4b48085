// Restore of forged save data: shape bytes changed on purpose and the container's length and
// checksum made to match again, so that the engine's shape reader is reached. Whatever restores
// must answer the usual queries without faulting; out-of-range references are refused whole.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/api_construct.h"
#include "kernel/api_save_restore.h"
#include "kernel/save_data_checksum.h"
#include "kernel_fixture.h"
#include "memory_file.h"

namespace {

void put_u64(std::string& s, std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xffu);
    }
}

// The engine writes its integers in the machine's order (little-endian here).
void put_i32(std::string& s, std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xffu);
    }
}

// A binary save of one body split around its shape block, so the block can be replaced and the
// save sealed again with a matching length and checksum.
struct SplitSave {
    std::string head;  // up to and including the record's length, checksum and length fields
    std::string blob;
    std::string tail;

    explicit SplitSave(const std::string& save) {
        // The engine's block opens with a newline before its title.
        const std::size_t title = save.find("Open CASCADE Topology");
        if (title == std::string::npos || title < 25) {
            return;
        }
        const std::size_t at = title - 1;
        std::uint64_t n = 0;
        for (int i = 7; i >= 0; --i) {
            n = (n << 8) | static_cast<unsigned char>(save[at - 8 + static_cast<std::size_t>(i)]);
        }
        head = save.substr(0, at);
        blob = save.substr(at, static_cast<std::size_t>(n));
        tail = save.substr(at + static_cast<std::size_t>(n));
    }
    std::string seal(const std::string& b) const {
        std::string h = head;
        put_u64(h, h.size() - 24, b.size());
        put_u64(h, h.size() - 16, save_data_checksum(b));
        put_u64(h, h.size() - 8, b.size());
        return h + b + tail;
    }
};

class ForgedRestoreTest : public KernelTest {
  protected:
    // Restores the data; a body that comes back is put through the queries that walk it.
    outcome restore_and_use(const std::string& data, int& count) {
        MemoryFile in(data);
        ENTITY_LIST got;
        const outcome r = api_restore_entity_list_file(in, got);
        count = got.count();
        for (int i = 0; i < got.count(); ++i) {
            BODY* b = static_cast<BODY*>(got[i]);
            double v = 0.0;
            SPAposition c;
            double acc = 0.0;
            api_body_mass_pr(b, 0, 1e-3, v, c, acc);
            api_check_entity(b, nullptr, nullptr);
            ENTITY_LIST parts;
            api_get_faces(b, parts);
            api_get_edges(b, parts);
            api_get_vertices(b, parts);
            ENTITY_LIST one;
            one.add(b);
            SPAposition lo;
            SPAposition hi;
            api_get_entity_box(one, nullptr, lo, hi);
        }
        api_del_entity_list(got);
        return r;
    }

    static std::string saved(BODY* b) {
        ENTITY_LIST l;
        l.add(b);
        MemoryFile f;
        EXPECT_TRUE(api_save_entity_list_file(f, l).ok());
        return f.data();
    }

    // A box and a box with a cylindrical hole (seams, curved faces, shared edges).
    std::vector<std::string> saves() {
        std::vector<std::string> out;
        BODY* a = cuboid(1, 2, 3);
        out.push_back(saved(a));
        api_del_entity(a);
        BODY* holed = cuboid(2, 2, 2);
        BODY* cyl = nullptr;
        api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5, nullptr,
                                cyl);
        BODY* r = nullptr;
        api_boolean(cyl, holed, SUBTRACTION, NDBOOL_KEEP_NEITHER, r);
        out.push_back(saved(holed));
        api_del_entity(holed);
        return out;
    }
};

}  // namespace

TEST_F(ForgedRestoreTest, ResealedUnchangedDataStillRestores) {
    for (const std::string& save : saves()) {
        const SplitSave split(save);
        ASSERT_FALSE(split.blob.empty());
        ASSERT_EQ(split.seal(split.blob), save);
        int count = 0;
        EXPECT_TRUE(restore_and_use(save, count).ok());
        EXPECT_EQ(count, 1);
    }
}

// The shape block ends with the reference to the top shape: orientation byte, shape index and
// location index.
TEST_F(ForgedRestoreTest, OutOfRangeTopShapeReferencesAreRefused) {
    struct Forgery {
        const char* what;
        int offset_from_end;
        int byte;        // for the orientation
        std::int32_t v;  // for the indices
    };
    const Forgery forgeries[] = {
        {"orientation 4", 9, 4, 0},           {"orientation 'A'", 9, 'A', 0},
        {"orientation 127", 9, 127, 0},       {"orientation -112", 9, -112, 0},
        {"shape index 0", 8, -1, 0},          {"shape index past the end", 8, -1, 100000},
        {"shape index negative", 8, -1, -5},  {"shape index most negative", 8, -1, INT32_MIN},
        {"location index 1000", 4, -1, 1000}, {"location index -1", 4, -1, -1},
    };
    for (const std::string& save : saves()) {
        const SplitSave split(save);
        ASSERT_GT(split.blob.size(), 9u);
        for (const Forgery& f : forgeries) {
            SCOPED_TRACE(f.what);
            std::string b = split.blob;
            const std::size_t at = b.size() - static_cast<std::size_t>(f.offset_from_end);
            if (f.offset_from_end == 9) {
                b[at] = static_cast<char>(f.byte);
            } else {
                put_i32(b, at, f.v);
            }
            int count = -1;
            const outcome r = restore_and_use(split.seal(b), count);
            EXPECT_EQ(r.error_number(), KERNEL_BAD_DATA);
            EXPECT_EQ(count, 0);
        }
    }
}

// Every byte of the shape table that could be an orientation (0 to 3) is set out of range in
// turn: each variant is refused, or restores to a body the queries can walk.
TEST_F(ForgedRestoreTest, EveryForgedOrientationByteIsSafe) {
    int refused = 0;
    for (const std::string& save : saves()) {
        const SplitSave split(save);
        const std::size_t table = split.blob.find("TShapes");
        ASSERT_NE(table, std::string::npos);
        for (std::size_t i = table; i < split.blob.size(); ++i) {
            const auto c = static_cast<unsigned char>(split.blob[i]);
            if (c > 3) {
                continue;
            }
            std::string b = split.blob;
            b[i] = static_cast<char>(c + 4);
            int count = -1;
            const outcome r = restore_and_use(split.seal(b), count);
            if (!r.ok()) {
                ++refused;
                EXPECT_EQ(count, 0) << "byte " << i;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// The section titles and counts ahead of the shape table: a title too long for the engine's
// buffer, and mesh or polygon sections (never in our saves) whose counts would size huge arrays.
TEST_F(ForgedRestoreTest, ForgedSectionTitlesAndMeshCountsAreRefused) {
    struct Forgery {
        const char* what;
        const char* find;
        std::string replace;
    };
    const Forgery forgeries[] = {
        {"long title", "Surfaces", std::string(400, 'S')},
        {"long table title", "TShapes", std::string(300, 'T')},
        {"wrong title", "Curves", "Curvez"},
        {"huge mesh count", "Triangulations 0", "Triangulations 2000000000"},
        {"mesh count", "Triangulations 0", "Triangulations 1"},
        {"polygon count", "Polygon3D 0", "Polygon3D 7"},
        {"mesh polygon count", "PolygonOnTriangulations 0", "PolygonOnTriangulations 3"},
        {"older format", "Topology V4", "Topology V2"},
    };
    for (const std::string& save : saves()) {
        const SplitSave split(save);
        for (const Forgery& f : forgeries) {
            SCOPED_TRACE(f.what);
            std::string b = split.blob;
            const std::size_t at = b.find(f.find);
            ASSERT_NE(at, std::string::npos);
            b.replace(at, std::strlen(f.find), f.replace);
            int count = -1;
            EXPECT_EQ(restore_and_use(split.seal(b), count).error_number(), KERNEL_BAD_DATA);
            EXPECT_EQ(count, 0);
        }
    }
}

// The geometry records are walked before the engine reads them, and the walk must end where the
// engine's reader ends: bodies with cones, tori, elliptic and spline geometry still restore.
TEST_F(ForgedRestoreTest, BodiesOfEveryKindOfGeometryRoundTrip) {
    ENTITY_LIST bodies;
    BODY* b = nullptr;
    ASSERT_TRUE(api_solid_torus(SPAposition(0, 0, 0), 3, 1, b).ok());
    bodies.add(b);
    ASSERT_TRUE(
        api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 2), 2, 1, 1, nullptr, b)
            .ok());
    bodies.add(b);
    ASSERT_TRUE(
        api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(1, 1, 3), 2, 2, 1, nullptr, b)
            .ok());
    bodies.add(b);
    EDGE* helix = nullptr;
    ASSERT_TRUE(api_edge_helix(SPAposition(0, 0, 0), SPAposition(0, 0, 4.5), SPAvector(1, 0, 0), 1,
                               1.5, TRUE, helix)
                    .ok());
    EDGE* edges[] = {helix};
    ASSERT_TRUE(api_make_ewire(1, edges, b).ok());
    bodies.add(b);
    ASSERT_TRUE(api_solid_sphere(SPAposition(1, 1, 1), 2, b).ok());
    bodies.add(b);
    MemoryFile out;
    ASSERT_TRUE(api_save_entity_list_file(out, bodies).ok());
    MemoryFile in(out.data());
    ENTITY_LIST got;
    ASSERT_TRUE(api_restore_entity_list_file(in, got).ok());
    ASSERT_EQ(got.count(), bodies.count());
    for (int i = 0; i < got.count(); ++i) {
        ENTITY_LIST faces;
        ENTITY_LIST want;
        api_get_edges(got[i], faces);
        api_get_edges(bodies[i], want);
        EXPECT_EQ(faces.count(), want.count()) << i;
    }
    api_del_entity_list(got);
    api_del_entity_list(bodies);
}

// Geometry records whose counts ask for far more than the data holds, or whose basis geometry
// nests without end, are refused before the engine sizes its arrays or recurses.
TEST_F(ForgedRestoreTest, ForgedGeometryCountsAndNestingAreRefused) {
    auto le32 = [](std::uint32_t v) {
        std::string s(4, '\0');
        put_i32(s, 0, static_cast<std::int32_t>(v));
        return s;
    };
    const std::string huge_curve = std::string("\x07\x00\x00\x02\x00", 5) + le32(0x40000000u) +
                                   le32(2) + std::string(64, '\0');
    std::string nested;
    for (int i = 0; i < 100000; ++i) {
        nested += '\x08' + std::string(16, '\0');
    }
    nested += '\x01' + std::string(32, '\0');
    const std::string huge_surface = std::string("\x09\x00\x00\x00\x00\x02\x00\x02\x00", 9) +
                                     le32(0x7fff0000u) + le32(0x7fff0000u) + le32(2) + le32(2) +
                                     std::string(64, '\0');
    struct Forgery {
        const char* what;
        const char* section;
        const char* next;
        std::string records;
    };
    const Forgery forgeries[] = {
        {"huge pole count", "Curve2ds", "Curves", huge_curve},
        {"endless trims", "Curve2ds", "Curves", nested},
        {"huge surface pole counts", "Surfaces", "Triangulations", huge_surface},
    };
    for (const std::string& save : saves()) {
        const SplitSave split(save);
        for (const Forgery& f : forgeries) {
            SCOPED_TRACE(f.what);
            std::string b = split.blob;
            const std::size_t from = b.find(f.section);
            const std::size_t to = b.find(f.next, from);
            ASSERT_NE(to, std::string::npos);
            b.replace(from, to - from, std::string(f.section) + " 1\n" + f.records);
            int count = -1;
            EXPECT_EQ(restore_and_use(split.seal(b), count).error_number(), KERNEL_BAD_DATA);
            EXPECT_EQ(count, 0);
        }
    }
}

// An edge record whose 3D curve index is set to 0 (no curve) in turn: each variant is refused
// or walks cleanly (the checker takes the 3D curve of every edge that is not degenerate).
TEST_F(ForgedRestoreTest, EdgesWithoutTheirCurveAreSafe) {
    int refused = 0;
    for (const std::string& save : saves()) {
        const SplitSave split(save);
        const std::size_t table = split.blob.find("TShapes");
        ASSERT_NE(table, std::string::npos);
        // Edge: kind 6, tolerance, three flags, then a 3D curve record (1, curve, location).
        for (std::size_t i = table; i + 21 < split.blob.size(); ++i) {
            if (split.blob[i] != '\x06' || split.blob[i + 12] != '\x01') {
                continue;
            }
            std::string b = split.blob;
            put_i32(b, i + 13, 0);
            int count = -1;
            const outcome r = restore_and_use(split.seal(b), count);
            if (!r.ok()) {
                ++refused;
                EXPECT_EQ(count, 0);
            }
        }
    }
    EXPECT_GT(refused, 0);
}
