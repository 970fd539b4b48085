// Restore of save data from outside: forged files found by mutating the shape data inside a
// valid container are refused, forged geometry values are refused, and the operations on bodies
// stay bounded whatever their size.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kernel/api_construct.h"
#include "kernel/api_facet.h"
#include "kernel/api_primitives.h"
#include "kernel/api_save_restore.h"
#include "kernel/save_data_checksum.h"
#include "kernel_fixture.h"
#include "memory_file.h"
#include "save_data_files.h"

namespace {

std::string le64(double d) {
    std::string s(8, '\0');
    std::memcpy(&s[0], &d, 8);
    return s;
}

class SaveDataTest : public KernelTest {
  protected:
    // Restores through a C file in the form the data says; a body that comes back is put
    // through every query.
    static outcome restore_and_query(std::string data, int& count) {
        const bool text = data.size() > 7 && data[7] == 'T';
        FILE* f = fmemopen(&data[0], data.size(), "rb");
        EXPECT_NE(f, nullptr);
        ENTITY_LIST got;
        const outcome r = api_restore_entity_list(f, text ? TRUE : FALSE, got);
        std::fclose(f);
        count = got.count();
        for (int i = 0; i < got.count(); ++i) {
            BODY* b = static_cast<BODY*>(got[i]);
            double v = 0.0;
            double acc = 0.0;
            SPAposition c;
            api_body_mass_pr(b, 0, 1e-3, v, c, acc);
            api_check_entity(b, nullptr, nullptr);
            ENTITY_LIST one;
            one.add(b);
            SPAposition lo;
            SPAposition hi;
            api_get_entity_box(one, nullptr, lo, hi);
            point_containment pc = point_unknown;
            api_point_in_body(SPAposition(0.1, 0.2, 0.3), b, pc);
            SPAposition closest;
            double d = 0.0;
            api_entity_point_distance(b, SPAposition(5, 6, 7), closest, d);
            api_facet_entity(b, nullptr);
        }
        api_del_entity_list(got);
        return r;
    }

    static std::string text_save(const ENTITY_LIST& l) {
        FILE* f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(api_save_entity_list(f, TRUE, l).ok());
        std::string out(static_cast<std::size_t>(std::ftell(f)), '\0');
        std::rewind(f);
        EXPECT_EQ(std::fread(&out[0], 1, out.size(), f), out.size());
        std::fclose(f);
        return out;
    }

    // A text save of a cylinder of radius 0.5 from z = -2 to 2; empty when it cannot be made.
    static std::string cylinder_text_save() {
        BODY* cyl = nullptr;
        if (!api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5,
                                     nullptr, cyl)
                 .ok()) {
            return {};
        }
        ENTITY_LIST one;
        one.add(cyl);
        std::string save = text_save(one);
        api_del_entity(cyl);
        return save;
    }

    static std::string binary_save(BODY* b) {
        ENTITY_LIST l;
        l.add(b);
        MemoryFile f;
        EXPECT_TRUE(api_save_entity_list_file(f, l).ok());
        return f.data();
    }
};

// Seals a binary save again after its shape block was changed in place (same length).
std::string reseal(const std::string& save) {
    const std::size_t title = save.find("Open CASCADE Topology");
    std::string out = save;
    if (title == std::string::npos || title < 25) {
        return out;
    }
    const std::size_t at = title - 1;
    std::uint64_t n = 0;
    for (int i = 7; i >= 0; --i) {
        n = (n << 8) | static_cast<unsigned char>(save[at - 8 + static_cast<std::size_t>(i)]);
    }
    const std::uint64_t sum = save_data_checksum(save.substr(at, static_cast<std::size_t>(n)));
    for (int i = 0; i < 8; ++i) {
        out[at - 16 + static_cast<std::size_t>(i)] = static_cast<char>((sum >> (8 * i)) & 0xffu);
    }
    return out;
}

// A one-body text save with its shape text replaced, lengths and checksum made to fit.
std::string with_shape_text(const std::string& save, const std::string& shape) {
    const std::size_t start = save.find("\nCASCADE Topology");
    const std::size_t second = save.rfind(' ', start - 2);
    const std::size_t sum = save.rfind(' ', second - 1);
    const std::size_t first = save.rfind(' ', sum - 1);
    const std::size_t old_length = std::stoul(save.substr(second + 1));
    const std::string length = std::to_string(shape.size());
    return save.substr(0, first + 1) + length + " " + std::to_string(save_data_checksum(shape)) +
           " " + length + "\n" + shape + save.substr(start + old_length);
}

std::string shape_text_of(const std::string& save) {
    const std::size_t start = save.find("\nCASCADE Topology");
    const std::size_t second = save.rfind(' ', start - 2);
    return save.substr(start, std::stoul(save.substr(second + 1)));
}

}  // namespace

// Each of these was found by mutating the shape data of a valid save and recomputing its
// checksum; before they were refused they crashed restore, hung it, grew memory without bound,
// or restored to bodies on which faceting, containment, distance or mass properties ran away
// or leaked.
TEST_F(SaveDataTest, ForgedFilesFromTheMutationProbeAreRefused) {
    const char* const files[] = {
        "text_restore_segv.kvk",
        "text_restore_hang.kvk",
        "text_restore_oom.kvk",
        "binary_facet_hang.kvk",
        "binary_facet_leak.kvk",
        "binary_point_in_body_hang.kvk",
        "binary_mass_pr_hang.kvk",
        "binary_point_distance_hang.kvk",
        // Found by the mutation fuzzer: a sphere of radius 5e-309, a placement 1e161 away,
        // faces moved off their edges; each made the classifier or the mesher leak.
        "binary_tiny_sphere_leak.kvk",
        "binary_far_location_leak.kvk",
        "binary_moved_faces_leak.kvk",
        // A pole edge of a sphere cut to a point, a face met twice in its solid, an edge with
        // no last vertex, a vertex off its curves by three times its tolerance: leaks of the
        // classifier and the wire checker, a containment that ran for minutes.
        "binary_point_pole_leak.kvk",
        "text_face_twice_leak.kvk",
        "binary_open_edge_check_leak.kvk",
        "binary_vertex_off_point_in_body_hang.kvk",
        // Containments that ran for minutes: a placement scaling by 1 + 6e-13, a face moved off
        // its neighbours with an edge flagged degenerate.
        "binary_scaled_location_point_in_body_hang.kvk",
        "binary_torn_shell_point_in_body_hang.kvk",
    };
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const std::string data = read_file(data_dir() + name);
        ASSERT_FALSE(data.empty());
        int count = -1;
        EXPECT_EQ(restore_and_query(data, count).error_number(), KERNEL_BAD_DATA);
        EXPECT_EQ(count, 0);
    }
}

// A cylinder's save with one kind of value forged throughout: every variant is refused whole.
TEST_F(SaveDataTest, ForgedGeometryValuesAreRefused) {
    BODY* cyl = nullptr;
    ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5,
                                        nullptr, cyl)
                    .ok());
    const std::string save = binary_save(cyl);
    api_del_entity(cyl);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Forgery {
        const char* what;
        double from;
        double to;
    };
    // 0.5 is the radius (of the circles and the cylinder), 2*pi the circles' parameter range,
    // 1e-7 every tolerance, 2 the height of the caps.
    const Forgery forgeries[] = {
        {"negative radius", 0.5, -0.5},
        {"zero radius", 0.5, 0.0},
        {"radius beyond any model", 0.5, 1e300},
        {"NaN edge range", 6.283185307179586, nan},
        {"infinite edge range", 6.283185307179586, inf},
        {"zero tolerance", 1e-7, 0.0},
        {"negative tolerance", 1e-7, -1e-7},
        {"tolerance far beyond the body", 1e-7, 1e9},
        {"coordinates far out", 2.0, 5.5e303},
    };
    for (const Forgery& f : forgeries) {
        SCOPED_TRACE(f.what);
        std::string b = save;
        const std::string from = le64(f.from);
        const std::string to = le64(f.to);
        int replaced = 0;
        for (std::size_t at = b.find(from); at != std::string::npos; at = b.find(from, at + 8)) {
            b.replace(at, 8, to);
            ++replaced;
        }
        ASSERT_GT(replaced, 0);
        int count = -1;
        EXPECT_EQ(restore_and_query(reseal(b), count).error_number(), KERNEL_BAD_DATA);
        EXPECT_EQ(count, 0);
    }
    int count = -1;
    EXPECT_TRUE(restore_and_query(save, count).ok());
    EXPECT_EQ(count, 1);
}

// However fine the tolerance asked for, a face's mesh stays within the limit; its nodes still
// lie on the surface.
TEST_F(SaveDataTest, FacetingIsBoundedWhateverTheTolerance) {
    BODY* sphere = nullptr;
    ASSERT_TRUE(api_solid_sphere(SPAposition(0, 0, 0), 1.0, sphere).ok());
    facet_options_precise opts;
    opts.set_surface_tolerance(1e-12);
    opts.set_normal_tolerance(0.0);
    ASSERT_TRUE(api_facet_entity(sphere, &opts).ok());
    ENTITY_LIST faces;
    api_get_faces(sphere, faces);
    ASSERT_EQ(faces.count(), 1);
    INDEXED_MESH* mesh = nullptr;
    af_query(faces[0], IDX_MESH_APP, IDX_MESH_ID, mesh);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->get_num_polygon(), 1000);
    EXPECT_LE(mesh->get_num_polygon(), kMaxFaceTriangles);
    for (int i = 0; i < mesh->get_num_vertex(); i += 97) {
        const SPAposition p = mesh->get_position(i);
        EXPECT_NEAR(std::sqrt(p.x() * p.x() + p.y() * p.y() + p.z() * p.z()), 1.0, 1e-9);
    }
    api_del_entity(sphere);

    // A body beyond any model's size has no finite deflection to derive: refused.
    BODY* far = box(SPAposition(0, 0, 0), SPAposition(1e13, 1, 1));
    EXPECT_EQ(api_facet_entity(far, nullptr).error_number(), KERNEL_BAD_ARGUMENT);
    api_del_entity(far);
}

// The text walk reads what the engine's text reader reads: bodies of every kind of geometry
// still restore from text, with the same edges.
TEST_F(SaveDataTest, TextSavesOfEveryKindOfGeometryRoundTrip) {
    ENTITY_LIST bodies;
    BODY* b = nullptr;
    ASSERT_TRUE(api_solid_torus(SPAposition(0, 0, 0), 3, 1, b).ok());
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
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(3, 0, 0))).ok());
    bodies.add(b);
    std::string save = text_save(bodies);
    FILE* f = fmemopen(&save[0], save.size(), "rb");
    ENTITY_LIST got;
    ASSERT_TRUE(api_restore_entity_list(f, TRUE, got).ok());
    std::fclose(f);
    ASSERT_EQ(got.count(), bodies.count());
    for (int i = 0; i < got.count(); ++i) {
        ENTITY_LIST have;
        ENTITY_LIST want;
        api_get_edges(got[i], have);
        api_get_edges(bodies[i], want);
        EXPECT_EQ(have.count(), want.count()) << i;
    }
    api_del_entity_list(got);
    api_del_entity_list(bodies);
}

// Forged shape text in a sound container: each edit is refused before the engine's reader
// would crash, loop, or size its arrays from it.
TEST_F(SaveDataTest, ForgedShapeTextIsRefused) {
    const std::string save = cylinder_text_save();
    ASSERT_FALSE(save.empty());
    const std::string shape = shape_text_of(save);
    struct Edit {
        const char* what;
        std::string find;
        std::string replace;
        std::string find2 = {};
        std::string replace2 = {};
    };
    // Records are added after the last curve or surface, the sections' counts raised to match.
    const std::string big(300, 'x');
    const std::string circle = "2 0 0 0 0 0 1 1 0 0 0 1 0 ";
    const Edit edits[] = {
        {"a trimmed curve with its basis missing", "Curves 3", "Curves 4", "Polygon3D",
         "8 0 1\nPolygon3D"},
        {"a trimmed curve on a circle of negative radius", "Curves 3", "Curves 4", "Polygon3D",
         "8 0 1 " + circle + "-1\nPolygon3D"},
        {"an offset surface on nothing", "Surfaces 3", "Surfaces 4", "Triangulations",
         "11 0.5\nTriangulations"},
        {"an extrusion of a spline with knots out of order", "Surfaces 3", "Surfaces 4",
         "Triangulations", "6 0 0 1 7 0 0 1 2 2 0 0 0 1 0 0 1 2 0 1 2\nTriangulations"},
        {"basis nesting without end", "Curves 3", "Curves 4", "Polygon3D",
         std::string(4000, '8') + " 0 1\nPolygon3D"},
        {"a count far beyond the text", "Curves 3", "Curves 999999999"},
        {"a spline pole count far beyond the text", "Curves 3", "Curves 4", "Polygon3D",
         "7 0 0 1 999999999 2\nPolygon3D"},
        {"a word longer than the reader's buffer", "Polygon3D", big},
        {"a composite location with a huge power", "Locations 0",
         "Locations 2\n1 1 0 0 1 0 1 0 0 0 0 1 0\n2 1 99999999 0"},
        {"a location that refers forward", "Locations 0", "Locations 1\n2 1 1 0"},
        {"a mesh", "Triangulations 0", "Triangulations 1"},
        {"an unknown shape tag", "\nVe\n", "\nVx\n"},
        {"a vertex cut short", "TShapes", "TShapes 1\nVe\n2 0 *0 \n\nTShapes"},
        {"a sub-shape that refers to itself", "*\nEd\n", "+1 0 *\nEd\n"},
        {"a curve index past the curves", "\n1  1 0 ", "\n1  99 0 "},
        {"a surface index past the surfaces", "\n2  1 1 0 ", "\n2  1 99 0 "},
        {"a location index past the locations", "\n1  1 0 ", "\n1  1 7 "},
        {"a regularity that is no regularity", "CN", "XY"},
        {"a number that is not one", "1e-07", "1e-07x"},
        {"a NaN", "1e-07", "nan"},
        {"text after the shape", "", ""},
    };
    auto apply = [](std::string& text, const std::string& find, const std::string& replace) {
        const std::size_t at = text.find(find);
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, find.size(), replace);
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        std::string forged = shape;
        if (e.find.empty()) {
            forged += " +1 0";
        } else {
            apply(forged, e.find, e.replace);
        }
        if (!e.find2.empty()) {
            apply(forged, e.find2, e.replace2);
        }
        int count = -1;
        EXPECT_EQ(restore_and_query(with_shape_text(save, forged), count).error_number(),
                  KERNEL_BAD_DATA);
        EXPECT_EQ(count, 0);
    }
    // The same container around the shape as it was, and around it with a sound trimmed curve
    // added, restores.
    int count = -1;
    EXPECT_TRUE(restore_and_query(with_shape_text(save, shape), count).ok());
    EXPECT_EQ(count, 1);
    std::string trimmed = shape;
    apply(trimmed, "Curves 3", "Curves 4");
    apply(trimmed, "Polygon3D", "8 0 1 " + circle + "1\nPolygon3D");
    EXPECT_TRUE(restore_and_query(with_shape_text(save, trimmed), count).ok());
    EXPECT_EQ(count, 1);
}

// Seeds for the mutation fuzzer: with KAVO_WRITE_SAVE_SEEDS set to a folder, saves of bodies of
// every kind of geometry the library makes are written there, in text and binary.
TEST_F(SaveDataTest, WritesMutationSeedsWhenAsked) {
    const char* dir = std::getenv("KAVO_WRITE_SAVE_SEEDS");
    if (!dir) {
        GTEST_SKIP() << "KAVO_WRITE_SAVE_SEEDS not set";
    }
    std::vector<std::pair<std::string, BODY*>> bodies;
    BODY* b = nullptr;
    ASSERT_TRUE(api_solid_torus(SPAposition(0, 0, 0), 3, 1, b).ok());
    bodies.emplace_back("torus", b);
    ASSERT_TRUE(
        api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(1, 1, 3), 2, 2, 1, nullptr, b)
            .ok());
    bodies.emplace_back("elliptic_cone", b);
    ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5,
                                        nullptr, b)
                    .ok());
    bodies.emplace_back("cylinder", b);
    EDGE* helix = nullptr;
    ASSERT_TRUE(api_edge_helix(SPAposition(0, 0, 0), SPAposition(0, 0, 4.5), SPAvector(1, 0, 0), 1,
                               1.5, TRUE, helix)
                    .ok());
    EDGE* edges[] = {helix};
    ASSERT_TRUE(api_make_ewire(1, edges, b).ok());
    bodies.emplace_back("helix_wire", b);
    ASSERT_TRUE(api_solid_sphere(SPAposition(1, 1, 1), 2, b).ok());
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(3, 0, 0))).ok());
    bodies.emplace_back("moved_sphere", b);
    BODY* cut = box(SPAposition(0, 0, 0), SPAposition(4, 4, 4));
    BODY* hole = nullptr;
    ASSERT_TRUE(
        api_solid_cylinder_cone(SPAposition(2, 2, -1), SPAposition(2, 2, 5), 1, 1, 1, nullptr, hole)
            .ok());
    BODY* result = nullptr;
    ASSERT_TRUE(api_boolean(hole, cut, SUBTRACTION, NDBOOL_KEEP_NEITHER, result).ok());
    bodies.emplace_back("box_with_hole", cut);
    for (const auto& [name, body] : bodies) {
        ENTITY_LIST one;
        one.add(body);
        std::ofstream(std::string(dir) + "/text_" + name + ".kvk", std::ios::binary)
            << text_save(one);
        std::ofstream(std::string(dir) + "/binary_" + name + ".kvk", std::ios::binary)
            << binary_save(body);
        api_del_entity(body);
    }
}

// Values that each pass alone but no longer fit together, or sizes the engine's algorithms
// cannot work with: refused before a body is handed out (on such bodies the classifier, the
// distance search and the mesher fail part-way and leak what they built).
TEST_F(SaveDataTest, GeometryThatNoLongerMeetsIsRefused) {
    const std::string save = cylinder_text_save();
    ASSERT_FALSE(save.empty());
    const std::string shape = shape_text_of(save);
    struct Edit {
        const char* what;
        const char* find;
        const char* replace;
    };
    const Edit edits[] = {
        {"a vertex off its edges", "0.5 -1.22464679914735e-16 2\n",
         "0.7 -1.22464679914735e-16 2\n"},
        {"the top circle moved", "2 0 0 2 0 0 1 1 0 -0 -0 1 0 0.5",
         "2 0 0 2.5 0 0 1 1 0 -0 -0 1 0 0.5"},
        {"the top plane moved", "1 0 0 2 0 0 1 1 0 -0 -0 1 0 \n", "1 0 0 3 0 0 1 1 0 -0 -0 1 0 \n"},
        {"a seam on the wrong surface", "4CN 1 0", "4CN 2 0"},
        {"a 2D circle radius below any precision", "-0 1 0.5\n1 6.28", "-0 1 1e-12\n1 6.28"},
        {"a cylinder radius below any precision", "2 0 0 -2 0 0 1 1 0 -0 -0 1 0 0.5\n1 0 0 2",
         "2 0 0 -2 0 0 1 1 0 -0 -0 1 0 1e-12\n1 0 0 2"},
        {"a placement far out", "Locations 0", "Locations 1\n1 1 0 0 0 0 1 0 1e161 0 0 1 0"},
        {"a scaled placement", "Locations 0", "Locations 1\n1 1e-12 0 0 0 0 1e-12 0 0 0 0 1e-12 0"},
        {"a placement that scales a little", "Locations 0",
         "Locations 1\n1 1.000000000001 0 0 0 0 1.000000000001 0 0 0 0 1.000000000001 0"},
        {"an edge with a curve flagged degenerate", " 1e-07 1 1 0\n1  1 0", " 1e-07 1 1 1\n1  1 0"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        std::string forged = shape;
        const std::size_t at = forged.find(e.find);
        ASSERT_NE(at, std::string::npos);
        forged.replace(at, std::strlen(e.find), e.replace);
        if (std::strncmp(e.find, "Locations", 9) == 0) {
            // Every sub-shape of the root placed by the new location.
            const std::size_t root = forged.rfind("+1 0");
            forged.replace(root, 4, "+1 1");
        }
        int count = -1;
        EXPECT_EQ(restore_and_query(with_shape_text(save, forged), count).error_number(),
                  KERNEL_BAD_DATA);
        EXPECT_EQ(count, 0);
    }
}

// A body's placement is read from outside like its shape: one that no query could use, or that
// stretches the body to absurd sizes, is refused; a save never writes one that restore refuses.
TEST_F(SaveDataTest, ForgedBodyPlacementsAreRefused) {
    BODY* b = nullptr;
    ASSERT_TRUE(api_make_cuboid(1, 2, 3, b).ok());
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(3.25, 0, 0))).ok());
    const std::string save = binary_save(b);
    // Nine affine elements, the translation, the scaling: translation x is the first 3.25.
    const std::size_t tx = save.find(le64(3.25));
    ASSERT_NE(tx, std::string::npos);
    const std::size_t affine = tx - 9 * 8;
    const std::size_t scaling = tx + 3 * 8;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::size_t at;
        double value;
    } forged[] = {
        {"a shear of 4.7e226", affine + 1 * 8, 4.7e226},
        {"a translation far out", tx, 1e300},
        {"an infinite translation", tx + 8, inf},
        {"a not-a-number element", affine + 4 * 8, std::nan("")},
        {"a flattened axis", affine + 8 * 8, 0.0},
        {"a zero scaling", scaling, 0.0},
        {"a scaling shrinking the body to nothing", scaling, 1e-13},
        {"a scaling stretching it beyond any building", scaling, 1e13},
    };
    for (const auto& f : forged) {
        SCOPED_TRACE(f.what);
        std::string data = save;
        data.replace(f.at, 8, le64(f.value));
        int count = -1;
        EXPECT_EQ(restore_and_query(data, count).error_number(), KERNEL_BAD_DATA);
        EXPECT_EQ(count, 0);
    }

    // A large but sane scaling still restores, with the volume it gives.
    std::string data = save;
    data.replace(scaling, 8, le64(1000.0));
    FILE* file = fmemopen(&data[0], data.size(), "rb");
    ENTITY_LIST got;
    ASSERT_TRUE(api_restore_entity_list(file, FALSE, got).ok());
    std::fclose(file);
    ASSERT_EQ(got.count(), 1);
    double volume = 0.0;
    double accuracy = 0.0;
    SPAposition centroid;
    ASSERT_TRUE(
        api_body_mass_pr(static_cast<BODY*>(got[0]), 0, 1e-6, volume, centroid, accuracy).ok());
    EXPECT_NEAR(volume, 6e9, 1e-3);
    api_del_entity_list(got);

    // Save refuses a placement its restore would refuse.
    ASSERT_TRUE(api_transform_entity(b, scale_transf(1e13)).ok());
    ENTITY_LIST l;
    l.add(b);
    MemoryFile f;
    EXPECT_FALSE(api_save_entity_list_file(f, l).ok());
    api_del_entity(b);
}
