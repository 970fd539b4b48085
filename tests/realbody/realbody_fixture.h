// Shared fixture of the solid-body tests: the modeller runs on the test thread, every test must
// free every kernel object it made, and small builders of kernel bodies through the toolbox.
#ifndef KAVO_TESTS_REALBODY_FIXTURE_H
#define KAVO_TESTS_REALBODY_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KAVOPosition.h"
#include "kernel/api_primitives.h"
#include "kernel/entity_measure.h"
#include "realbody/CRLAcisTool.h"
#include "tests/kernel/kernel_fixture.h"

constexpr double kPi = 3.14159265358979323846;

using KAVO::GeometryBodyResource::CRLAcisTool;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

class RealBodyTest : public KernelTest {
  public:
    // A cylinder of radius r about the z axis from z0 to z1, centred at (x, y).
    static BODY* cylinder(double x, double y, double z0, double z1, double r) {
        BODY* b = nullptr;
        EXPECT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, z1 - z0), r, r,
                                            r, nullptr, b)
                        .ok());
        EXPECT_TRUE(api_transform_entity(b, translate_transf(SPAvector(x, y, z0))).ok());
        return b;
    }
    // The outer loop of the face x = x0 .. x1, y = y0 .. y1 in the plane z, counter-clockwise.
    static std::vector<CKAVOPosition> square(double x0, double y0, double x1, double y1,
                                             double z = 0.0) {
        return {CKAVOPosition(x0, y0, z), CKAVOPosition(x1, y0, z), CKAVOPosition(x1, y1, z),
                CKAVOPosition(x0, y1, z)};
    }
    // The six faces of the box [lo, hi] as point loops, each wound outwards.
    static std::vector<std::vector<CKAVOPosition>> box_faces(const CKAVOPosition& lo,
                                                             const CKAVOPosition& hi) {
        const double x0 = lo.GetX(), y0 = lo.GetY(), z0 = lo.GetZ();
        const double x1 = hi.GetX(), y1 = hi.GetY(), z1 = hi.GetZ();
        using P = CKAVOPosition;
        return {
            {P(x0, y0, z0), P(x0, y1, z0), P(x1, y1, z0), P(x1, y0, z0)},  // bottom
            {P(x0, y0, z1), P(x1, y0, z1), P(x1, y1, z1), P(x0, y1, z1)},  // top
            {P(x0, y0, z0), P(x1, y0, z0), P(x1, y0, z1), P(x0, y0, z1)},  // front
            {P(x0, y1, z0), P(x0, y1, z1), P(x1, y1, z1), P(x1, y1, z0)},  // back
            {P(x0, y0, z0), P(x0, y0, z1), P(x0, y1, z1), P(x0, y1, z0)},  // left
            {P(x1, y0, z0), P(x1, y1, z0), P(x1, y1, z1), P(x1, y0, z1)},  // right
        };
    }
};

#endif
