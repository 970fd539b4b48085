// Shared fixture of the solid-body tests: the modeller runs on the test thread, every test must
// free every kernel object it made, and small builders of kernel bodies through the toolbox.
#ifndef KAVO_TESTS_REALBODY_FIXTURE_H
#define KAVO_TESTS_REALBODY_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "IRealBody.h"
#include "KAVOPosition.h"
#include "kernel/api_primitives.h"
#include "kernel/entity_measure.h"
#include "realbody/CQURLBody.h"
#include "realbody/CRLAcisTool.h"
#include "tests/kernel/kernel_fixture.h"

constexpr double kPi = 3.14159265358979323846;

using KAVO::GeometryBodyResource::CQURLBody;
using KAVO::GeometryBodyResource::CRLAcisTool;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

// A handle the library did not make: every operation that takes a second handle must refuse it.
class ForeignBody : public IRealBody {
  public:
    void GetShowData(KAVO::ALGORITHM::SGeoShowData&) override {}
    void GetShell(KAVO::GeometryModelResource::CKAVOShell&) override {}
    bool TransformBy(const KAVO::GeometryPrimitiveResource::CKAVOTransf&) override { return true; }
    IRealBody* Clone() override { return new ForeignBody(); }
    bool Subtract(const IRealBody*) override { return true; }
    bool Unite(const IRealBody*) override { return true; }
    bool Intersect(const IRealBody*) override { return true; }
    bool GetBoundingBox(KAVO::GeometryPrimitiveResource::CKAVOBoundingBox& box) override {
        box.AddPosition(CKAVOPosition(0, 0, 0));
        box.AddPosition(CKAVOPosition(1, 1, 1));
        return true;
    }
    bool IsClash(const IRealBody*) override { return true; }
    double GetVolume() override { return 1.0; }
    bool GetVertices(std::vector<CKAVOPosition>&) override { return true; }
    void GetEdges(std::vector<KAVO::GeometryPrimitiveResource::CKAVOCurve*>&) override {}
    int GetFaceCount() override { return 6; }
    bool CutByPlane(const KAVO::GeometryPrimitiveResource::CKAVOPlane&) override { return true; }
    bool SeparateLumps(std::vector<IRealBody*>&) override { return true; }
    int IsPtInBody(const CKAVOPosition&) override { return 2; }
};

class RealBodyTest : public KernelTest {
  public:
    // A handle owning the body.
    static std::unique_ptr<IRealBody> handle(BODY* body) {
        return std::unique_ptr<IRealBody>(new CQURLBody(body));
    }
    // A handle on the axis-aligned box [lo, hi].
    static std::unique_ptr<IRealBody> box_handle(const SPAposition& lo, const SPAposition& hi) {
        return handle(box(lo, hi));
    }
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
