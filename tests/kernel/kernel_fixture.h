// Shared fixture of the entity tests: the modeller runs on the test thread, and every test must
// free every kernel object it made.
#ifndef KAVO_TESTS_KERNEL_FIXTURE_H
#define KAVO_TESTS_KERNEL_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/SPAtransf.h"
#include "kernel/api_boolean.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"

// Brackets each test between a modeller start and stop and compares the live object count at both
// ends, so a body left undeleted fails the test that made it. The static helpers build bodies
// through the api calls and read back volume, topology counts and bounding boxes. Bodies come back
// as raw pointers that the test must release before TearDown runs.
class KernelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Start comes before the count, so objects made by starting up belong to the baseline and
        // not to the test.
        api_start_modeller(0);
        m_live = ACIS_OBJECT::live_count();
    }
    void TearDown() override {
        EXPECT_EQ(ACIS_OBJECT::live_count(), m_live) << "kernel objects leaked";
        api_stop_modeller();
    }

    static BODY* cuboid(double x, double y, double z) {
        BODY* b = nullptr;
        // EXPECT, because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(api_make_cuboid(x, y, z, b).ok());
        return b;
    }
    // An axis-aligned box [lo, hi] (a centred cuboid moved into place).
    static BODY* box(const SPAposition& lo, const SPAposition& hi) {
        BODY* b = cuboid(hi.x() - lo.x(), hi.y() - lo.y(), hi.z() - lo.z());
        // For lo (0,0,0) and hi (2,4,6) the cuboid is 2 x 4 x 6 and moves by (1,2,3).
        const SPAvector mid((lo.x() + hi.x()) / 2, (lo.y() + hi.y()) / 2, (lo.z() + hi.z()) / 2);
        EXPECT_TRUE(api_transform_entity(b, translate_transf(mid)).ok());
        return b;
    }
    static double volume(BODY* b) {
        double v = -1.0;
        SPAposition c;
        double acc = 0.0;
        EXPECT_TRUE(api_body_mass_pr(b, 0, 1e-6, v, c, acc).ok());
        return v;
    }
    static int count_faces(ENTITY* e) {
        ENTITY_LIST l;
        api_get_faces(e, l);
        return l.count();
    }
    static int count_edges(ENTITY* e) {
        ENTITY_LIST l;
        api_get_edges(e, l);
        return l.count();
    }
    static int count_vertices(ENTITY* e) {
        ENTITY_LIST l;
        api_get_vertices(e, l);
        return l.count();
    }
    static void expect_box(ENTITY* e, const SPAposition& lo, const SPAposition& hi,
                           double tol = 1e-6) {
        ENTITY_LIST l;
        l.add(e);
        SPAposition a;
        SPAposition b;
        // A failure here leaves only this helper, before the corners are compared; the calling
        // test carries on.
        ASSERT_TRUE(api_get_entity_box(l, nullptr, a, b).ok());
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a.coordinate(i), lo.coordinate(i), tol) << "low " << i;
            EXPECT_NEAR(b.coordinate(i), hi.coordinate(i), tol) << "high " << i;
        }
    }

    long m_live = 0;
};

#endif
