// Helpers of the construction, sweeping and faceting tests: profiles made through the kernel's
// own calls.
#ifndef KAVO_TESTS_KERNEL_CONSTRUCT_FIXTURE_H
#define KAVO_TESTS_KERNEL_CONSTRUCT_FIXTURE_H

#include <vector>

#include "kernel/api_construct.h"
#include "kernel/api_sweep.h"
#include "kernel/bounded_arc.h"
#include "kernel/entity_measure.h"
#include "kernel/tolerance.h"
#include "tests/kernel/kernel_fixture.h"

constexpr double kPi = 3.14159265358979323846;

class ConstructTest : public KernelTest {
  public:
    // A closed polygon wire through the points (the first is repeated at the end here).
    static BODY* polygon(std::vector<SPAposition> pts) {
        pts.push_back(pts.front());
        BODY* w = nullptr;
        EXPECT_TRUE(api_make_wire(nullptr, static_cast<int>(pts.size()), pts.data(), w).ok());
        return w;
    }
    // The axis-aligned rectangle [x0, x1] x [y0, y1] in the plane z, counter-clockwise about +z.
    static BODY* rectangle(double x0, double y0, double x1, double y1, double z = 0.0) {
        return polygon({SPAposition(x0, y0, z), SPAposition(x1, y0, z), SPAposition(x1, y1, z),
                        SPAposition(x0, y1, z)});
    }
    // A circle wire about centre in the plane of the normal.
    static BODY* circle(const SPAposition& centre, double r,
                        const SPAunit_vector& n = SPAunit_vector(0, 0, 1)) {
        EDGE* e = bounded_arc(centre, r, n).make_edge();
        EXPECT_NE(e, nullptr);
        ENTITY_LIST l;
        l.add(e);
        BODY* w = nullptr;
        EXPECT_TRUE(create_wire_from_edge_list(l, w).ok());
        return w;
    }
    // Covers a wire body in place into a face body.
    static BODY* cover(BODY* wire) {
        ENTITY_LIST faces;
        EXPECT_TRUE(api_cover_wires(wire, null_surface(), faces).ok());
        EXPECT_EQ(faces.count(), 1);
        return wire;
    }
    // A face body bounded by the loops (the largest outside, the others holes); the loops are
    // deleted.
    static BODY* face_with_holes(std::vector<BODY*> loops) {
        ENTITY_LIST l;
        for (BODY* b : loops) {
            l.add(b);
        }
        BODY* f = nullptr;
        EXPECT_TRUE(api_cover_wire_loops(l, f).ok());
        api_del_entity_list(l);
        return f;
    }
};

#endif
