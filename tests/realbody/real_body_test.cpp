// The solid handle against analytic truth: Booleans, cuts, clash classes, containment,
// transforms, display data and topology.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyline3D.h"
#include "KAVOTransf.h"
#include "primitives/KernelTransforms.h"
#include "tests/realbody/realbody_fixture.h"

using namespace KAVO::GeometryPrimitiveResource;
using KAVO::ALGORITHM::SGeoFace;
using KAVO::ALGORITHM::SGeoShowData;
using KAVO::GeometryModelResource::CKAVOShell;

namespace {

// Adds two mesh checks to the shared fixture. Both read the face list of a shell as runs of four
// integers: the corner count, which is 3, then three indices into the point list. The volume check
// alone would miss small gaps, and the closure check alone would accept a mesh turned wholly
// inside out, so several tests use both.
class RealBodyHandleTest : public RealBodyTest {
  protected:
    static CKAVOTransf transf(const SPAtransf& t) { return FromSpa(t); }

    // Signed volume enclosed by the triangles of a shell (positive when they face outwards).
    static double enclosed_volume(const CKAVOShell& shell) {
        const auto& pts = shell.GetPoints();
        const auto& s = shell.GetFacesIndex();
        double v = 0.0;
        // Written as i + 3 < size and not i < size - 3, because the size is unsigned and the
        // subtraction would wrap round on an empty list.
        for (std::size_t i = 0; i + 3 < s.size(); i += 4) {
            EXPECT_EQ(s[i], 3);
            const CKAVOPosition& a = pts.at(s[i + 1]);
            const CKAVOPosition& b = pts.at(s[i + 2]);
            const CKAVOPosition& c = pts.at(s[i + 3]);
            // Signed volume of the tetrahedron from the origin to the triangle, a . (b x c) / 6.
            // The corners (1,0,0), (0,1,0), (0,0,1) give 1/6, and swapping two of them gives -1/6.
            // Over a closed mesh the parts outside the solid cancel, so the sum does not depend on
            // where the body lies.
            v += (a.GetX() * (b.GetY() * c.GetZ() - b.GetZ() * c.GetY()) -
                  a.GetY() * (b.GetX() * c.GetZ() - b.GetZ() * c.GetX()) +
                  a.GetZ() * (b.GetX() * c.GetY() - b.GetY() * c.GetX())) /
                 6.0;
        }
        return v;
    }

    // True when, with the nodes merged by position, every triangle side is used exactly twice,
    // once in each direction: a closed, consistently oriented mesh.
    static bool watertight(const CKAVOShell& shell) {
        // Neighbouring faces store their own copies of shared corners, so indices cannot be
        // compared directly: the 24 points of a box stand for 8 places. Coordinates rounded to
        // steps of 1e-6 serve as the key that brings the copies together.
        std::map<std::tuple<long long, long long, long long>, int> ids;
        auto id = [&](const CKAVOPosition& p) {
            const auto key =
                std::make_tuple(std::llround(p.GetX() * 1e6), std::llround(p.GetY() * 1e6),
                                std::llround(p.GetZ() * 1e6));
            // The size is taken before the insertion, so new positions are numbered 0, 1, 2 and so
            // on. For a known position emplace inserts nothing and returns the existing entry with
            // its old number.
            return ids.emplace(key, static_cast<int>(ids.size())).first->second;
        };
        std::map<std::pair<int, int>, int> directed;
        const auto& pts = shell.GetPoints();
        const auto& s = shell.GetFacesIndex();
        for (std::size_t i = 0; i + 3 < s.size(); i += 4) {
            const int c[3] = {id(pts.at(s[i + 1])), id(pts.at(s[i + 2])), id(pts.at(s[i + 3]))};
            for (int k = 0; k < 3; ++k) {
                // A side whose two ends merged into one node has no direction and is not counted.
                if (c[k] != c[(k + 1) % 3]) {
                    ++directed[{c[k], c[(k + 1) % 3]}];
                }
            }
        }
        for (const auto& [edge, n] : directed) {
            const auto back = directed.find({edge.second, edge.first});
            // A border side has no partner in the opposite direction. A triangle turned the wrong
            // way shows as a repeated direction: 0-1-2 beside 0-1-3 uses 0 to 1 twice, where 1-0-3
            // would have used it once each way.
            if (n != 1 || back == directed.end() || back->second != 1) {
                return false;
            }
        }
        // A shell without triangles passes the loop above trivially, so it is turned down here.
        return !directed.empty();
    }
};

TEST_F(RealBodyHandleTest, BooleansOfBoxesAndCylindersFollowInclusionExclusion) {
    struct Case {
        const char* name;
        std::function<BODY*()> a;
        std::function<BODY*()> b;
        double va, vb, common;
    };
    const double pi = kPi;
    // The volumes are analytic. The piercing cylinder has radius 1 and runs from z = -1 to 3, so
    // it holds 4 pi, of which the box from z = 0 to 2 takes 2 pi. The cylinder through the side
    // has its axis in the face x = 4, so half of its 2 pi lies inside.
    const Case cases[] = {
        {"overlapping boxes", [] { return box(SPAposition(0, 0, 0), SPAposition(2, 2, 2)); },
         [] { return box(SPAposition(1, 1, 1), SPAposition(3, 3, 3)); }, 8.0, 8.0, 1.0},
        {"box and piercing cylinder",
         [] { return box(SPAposition(0, 0, 0), SPAposition(4, 4, 2)); },
         [] { return cylinder(2, 2, -1, 3, 1); }, 32.0, 4 * pi, 2 * pi},
        {"box and cylinder through a side",
         [] { return box(SPAposition(0, 0, 0), SPAposition(4, 4, 4)); },
         [] { return cylinder(4, 2, 1, 3, 1); }, 64.0, 2 * pi, pi},
        {"apart boxes", [] { return box(SPAposition(0, 0, 0), SPAposition(1, 1, 1)); },
         [] { return box(SPAposition(5, 0, 0), SPAposition(6, 2, 1)); }, 1.0, 2.0, 0.0},
    };
    for (const Case& c : cases) {
        struct Op {
            int type;
            double volume;
        };
        // Inclusion and exclusion per operation. The overlapping boxes give 8 + 8 - 1 = 15 for the
        // union, 1 for the intersection and 8 - 1 = 7 for the difference.
        const Op ops[] = {{0, c.va + c.vb - c.common}, {1, c.common}, {2, c.va - c.common}};
        for (const Op& op : ops) {
            // The operations change the first handle in place, so both bodies are built anew for
            // each of them.
            auto own = handle(c.a());
            auto other = handle(c.b());
            const bool done = op.type == 0   ? own->Unite(other.get())
                              : op.type == 1 ? own->Intersect(other.get())
                                             : own->Subtract(other.get());
            ASSERT_TRUE(done) << c.name << " " << op.type;
            // The tolerance is scaled by the two input volumes and not by the expected one, which
            // is 0 for the intersection of the apart boxes and would leave no room for rounding.
            EXPECT_NEAR(own->GetVolume(), op.volume, 1e-3 * (c.va + c.vb))
                << c.name << " " << op.type;
            EXPECT_NEAR(other->GetVolume(), c.vb, 1e-3 * c.vb) << c.name << " tool kept";
        }
    }
}

// Null is treated as nothing to add by Unite, which succeeds without a change, while the other
// calls return false for it. A foreign handle is refused by all four calls.
TEST_F(RealBodyHandleTest, ForeignAndNullSecondHandlesAreRefusedWithoutChange) {
    auto own = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    ForeignBody foreign;
    EXPECT_TRUE(own->Unite(nullptr));
    EXPECT_FALSE(own->Subtract(nullptr));
    EXPECT_FALSE(own->Intersect(nullptr));
    EXPECT_FALSE(own->IsClash(nullptr));
    EXPECT_FALSE(own->Unite(&foreign));
    EXPECT_FALSE(own->Subtract(&foreign));
    EXPECT_FALSE(own->Intersect(&foreign));
    EXPECT_FALSE(own->IsClash(&foreign));
    // The box of 1 x 2 x 3 must still have volume 6 and six faces after the eight calls above.
    EXPECT_NEAR(own->GetVolume(), 6.0, 1e-6);
    EXPECT_EQ(own->GetFaceCount(), 6);
    // The own handle as the other: the kernel gets a copy as its tool.
    EXPECT_TRUE(own->Unite(own.get()));
    EXPECT_NEAR(own->GetVolume(), 6.0, 1e-3);
    EXPECT_TRUE(own->IsClash(own.get()));
    // Subtracting the body from itself succeeds and leaves it empty, so this step has to come
    // after the checks that need a solid.
    EXPECT_TRUE(own->Subtract(own.get()));
    EXPECT_NEAR(own->GetVolume(), 0.0, 1e-9);
}

TEST_F(RealBodyHandleTest, UniteReplacesOnlyAnEmptyBody) {
    // An empty body: the intersection of apart boxes. It becomes a copy of the other.
    auto own = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    auto apart = box_handle(SPAposition(5, 5, 5), SPAposition(6, 6, 6));
    ASSERT_TRUE(own->Intersect(apart.get()));
    // Intersecting apart bodies counts as success and leaves a body without faces. That is the
    // state Unite has to recognise, as distinct from a solid that is merely very small.
    EXPECT_EQ(own->GetFaceCount(), 0);
    auto other = box_handle(SPAposition(0, 0, 0), SPAposition(2, 1, 1));
    ASSERT_TRUE(own->Unite(other.get()));
    EXPECT_NEAR(own->GetVolume(), 2.0, 1e-6);
    // Deleting the source before measuring again shows that the united handle does not lean on the
    // body of the other.
    other.reset();  // the copy is the handle's own
    EXPECT_NEAR(own->GetVolume(), 2.0, 1e-6);

    // A tiny solid whose volume lies below the distance tolerance is united, not replaced.
    auto tiny = box_handle(SPAposition(0, 0, 0), SPAposition(0.005, 0.005, 0.005));
    auto tiny2 = box_handle(SPAposition(1, 0, 0), SPAposition(1.005, 0.005, 0.005));
    // Guards the premise of this case: 0.005 cubed is 1.25e-7, below 1e-6. If emptiness were
    // judged by such a volume, the first solid would be dropped.
    ASSERT_LT(tiny->GetVolume(), 1e-6);
    ASSERT_TRUE(tiny->Unite(tiny2.get()));
    EXPECT_NEAR(tiny->GetVolume(), 2 * 1.25e-7, 1e-10);
    // Two separate boxes have 6 + 6 faces. Had the second replaced the first, there would be 6
    // faces and half the volume.
    EXPECT_EQ(tiny->GetFaceCount(), 12);
}

// The part that stays is where (p - root) . normal is negative. With the root at z = 0.5, the
// normal (0,0,1) keeps z from 0 to 0.5 and (0,0,-1) keeps 0.5 to 1.
TEST_F(RealBodyHandleTest, CutByPlaneKeepsTheSideAgainstTheNormal) {
    struct Case {
        CKAVOPosition root;
        CKAVOVector normal;
        double volume;
        CKAVOPosition low, high;
    };
    // The normal of length 3 shows that it need not be a unit vector. The corner tetrahedron still
    // reaches (1,0,0), (0,1,0) and (0,0,1), so its box is that of the whole cube although its
    // volume is 1/6.
    const Case cases[] = {
        {CKAVOPosition(0, 0, 0.5), CKAVOVector(0, 0, 1), 0.5, CKAVOPosition(0, 0, 0),
         CKAVOPosition(1, 1, 0.5)},
        {CKAVOPosition(0, 0, 0.5), CKAVOVector(0, 0, -1), 0.5, CKAVOPosition(0, 0, 0.5),
         CKAVOPosition(1, 1, 1)},
        {CKAVOPosition(0.25, 0, 0), CKAVOVector(3, 0, 0), 0.25, CKAVOPosition(0, 0, 0),
         CKAVOPosition(0.25, 1, 1)},
        // x + y + z < 1: the corner tetrahedron.
        {CKAVOPosition(1, 0, 0), CKAVOVector(1, 1, 1), 1.0 / 6, CKAVOPosition(0, 0, 0),
         CKAVOPosition(1, 1, 1)},
        // The plane misses the cube on the kept side: all of it stays.
        {CKAVOPosition(0, 0, 5), CKAVOVector(0, 0, 1), 1.0, CKAVOPosition(0, 0, 0),
         CKAVOPosition(1, 1, 1)},
    };
    for (const Case& c : cases) {
        auto cube = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
        CKAVOPlane plane;
        plane.SetPlanePosition(c.root);
        plane.SetPlaneNormal(c.normal);
        ASSERT_TRUE(cube->CutByPlane(plane));
        EXPECT_NEAR(cube->GetVolume(), c.volume, 1e-5);
        CKAVOBoundingBox box;
        ASSERT_TRUE(cube->GetBoundingBox(box));
        // The volume cannot tell the two halves at z = 0.5 apart, since both are 0.5. The corners
        // of the box show which side was kept.
        EXPECT_TRUE(box.LowPt().DistToPt(c.low) < 1e-6) << c.volume;
        EXPECT_TRUE(box.HighPt().DistToPt(c.high) < 1e-6) << c.volume;
    }
    // A cut after a move works on the moved body.
    auto cube = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    // The cube now spans z from 10 to 11, so the plane at 10.25 leaves a quarter. A cut against
    // the unmoved body would find all of it below the plane and keep volume 1.
    ASSERT_TRUE(cube->TransformBy(transf(translate_transf(SPAvector(0, 0, 10)))));
    CKAVOPlane plane;
    plane.SetPlanePosition(CKAVOPosition(0, 0, 10.25));
    plane.SetPlaneNormal(CKAVOVector(0, 0, 1));
    ASSERT_TRUE(cube->CutByPlane(plane));
    EXPECT_NEAR(cube->GetVolume(), 0.25, 1e-5);
    // A plane without a normal cuts nothing.
    plane.SetPlaneNormal(CKAVOVector(0, 0, 0));
    // A zero normal defines no side to keep. The call returns false, and the volume of the earlier
    // cut is still there.
    EXPECT_FALSE(cube->CutByPlane(plane));
    EXPECT_NEAR(cube->GetVolume(), 0.25, 1e-5);
}

// Touching counts as a clash, along a face as well as along an edge, and so does one body lying
// wholly inside the other although their surfaces do not meet.
TEST_F(RealBodyHandleTest, ClashClassesOfApartTouchingOverlappingAndNestedBodies) {
    struct Case {
        const char* name;
        std::function<BODY*()> a;
        std::function<BODY*()> b;
        bool clash;
    };
    auto unit = [] { return box(SPAposition(0, 0, 0), SPAposition(1, 1, 1)); };
    // In the second case the corner of the box is at (0.9, 0.9), about 1.27 from the axis of a
    // cylinder of radius 1. The bounding boxes share 0.9 to 1 in x and y, so a comparison of boxes
    // alone would answer wrongly.
    const Case cases[] = {
        {"far apart", unit, [] { return box(SPAposition(11, 0, 0), SPAposition(12, 1, 1)); },
         false},
        // The boxes overlap, the bodies do not.
        {"apart within the boxes", [] { return cylinder(0, 0, 0, 1, 1); },
         [] { return box(SPAposition(0.9, 0.9, 0), SPAposition(2, 2, 1)); }, false},
        {"touching faces", unit, [] { return box(SPAposition(1, 0, 0), SPAposition(2, 1, 1)); },
         true},
        {"touching edges", unit, [] { return box(SPAposition(1, 1, 0), SPAposition(2, 2, 1)); },
         true},
        {"overlapping", unit, [] { return box(SPAposition(0.5, 0.5, 0.5), SPAposition(2, 2, 2)); },
         true},
        {"nested", [] { return box(SPAposition(0, 0, 0), SPAposition(3, 3, 3)); },
         [] { return box(SPAposition(1, 1, 1), SPAposition(2, 2, 2)); }, true},
        {"nesting", [] { return box(SPAposition(1, 1, 1), SPAposition(2, 2, 2)); },
         [] { return box(SPAposition(0, 0, 0), SPAposition(3, 3, 3)); }, true},
    };
    for (const Case& c : cases) {
        auto a = handle(c.a());
        auto b = handle(c.b());
        const double va = a->GetVolume();
        EXPECT_EQ(a->IsClash(b.get()), c.clash) << c.name;
        // Asked both ways round, because the answer must not depend on which body is the outer
        // one.
        EXPECT_EQ(b->IsClash(a.get()), c.clash) << c.name;
        // A clash query must leave the body as it was.
        EXPECT_NEAR(a->GetVolume(), va, 1e-9) << c.name;
    }
}

// The results are 2 for inside, 1 for on the boundary and 0 for outside. Faces, edges and vertices
// all give 1.
TEST_F(RealBodyHandleTest, PointContainmentInsideOutsideAndOnFacesEdgesAndVertices) {
    auto cube = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    ASSERT_TRUE(cube->TransformBy(transf(translate_transf(SPAvector(10, 0, 0)))));
    struct Case {
        CKAVOPosition p;
        int where;
    };
    // The cube was moved to x from 10 to 11, so its old middle (0.5, 0.5, 0.5) must now be
    // outside. The points at 10.999 and 11.001 bracket the face at x = 11 by a thousandth on
    // either side.
    const Case cases[] = {
        {CKAVOPosition(10.5, 0.5, 0.5), 2},   {CKAVOPosition(11, 0.5, 0.5), 1},
        {CKAVOPosition(11, 1, 0.5), 1},       {CKAVOPosition(11, 1, 1), 1},
        {CKAVOPosition(10, 0, 0), 1},         {CKAVOPosition(15, 5, 5), 0},
        {CKAVOPosition(0.5, 0.5, 0.5), 0},    {CKAVOPosition(11.001, 0.5, 0.5), 0},
        {CKAVOPosition(10.999, 0.5, 0.5), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cube->IsPtInBody(c.p), c.where)
            << c.p.GetX() << " " << c.p.GetY() << " " << c.p.GetZ();
    }
    auto tube = handle(cylinder(0, 0, 0, 2, 1));
    // At half the height the distance from the axis decides: (0.7, 0.7) is at about 0.990, the
    // square roots of 0.5 give 1, and (0.72, 0.72) is at about 1.018.
    EXPECT_EQ(tube->IsPtInBody(CKAVOPosition(0.7, 0.7, 1)), 2);
    EXPECT_EQ(tube->IsPtInBody(CKAVOPosition(std::sqrt(0.5), std::sqrt(0.5), 1)), 1);
    EXPECT_EQ(tube->IsPtInBody(CKAVOPosition(0.72, 0.72, 1)), 0);
}

TEST_F(RealBodyHandleTest, VolumesAndBoxesAfterTransforms) {
    struct Case {
        const char* name;
        SPAtransf t;
        double volume;
        CKAVOPosition low, high;
    };
    // All cases start from the box of 1 x 2 x 3 with volume 6. Doubling multiplies it by 8, the
    // stretch by 2, and the mirror keeps it positive. The quarter turn takes (x, y) to (-y, x), so
    // x runs from -2 to 0 and y from 0 to 1.
    const Case cases[] = {
        {"translation", translate_transf(SPAvector(10, 0, 0)), 6.0, CKAVOPosition(10, 0, 0),
         CKAVOPosition(11, 2, 3)},
        {"scale", scale_transf(2.0), 48.0, CKAVOPosition(0, 0, 0), CKAVOPosition(2, 4, 6)},
        {"quarter turn", rotate_transf(kPi / 2, SPAvector(0, 0, 1)), 6.0, CKAVOPosition(-2, 0, 0),
         CKAVOPosition(0, 1, 3)},
        {"mirror", reflect_transf(SPAvector(1, 0, 0)), 6.0, CKAVOPosition(-1, 0, 0),
         CKAVOPosition(0, 2, 3)},
        {"stretch", scale_transf(1, 1, 2), 12.0, CKAVOPosition(0, 0, 0), CKAVOPosition(1, 2, 6)},
    };
    for (const Case& c : cases) {
        auto b = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
        ASSERT_TRUE(b->TransformBy(transf(c.t))) << c.name;
        EXPECT_NEAR(b->GetVolume(), c.volume, 1e-4 * c.volume) << c.name;
        CKAVOShell shell;
        b->GetShell(shell);
        // Flat faces are meshed without error, so the tolerance can be tight. The sign matters
        // too: triangles left facing inwards by the mirror would give -6.
        EXPECT_NEAR(enclosed_volume(shell), c.volume, 1e-6 * c.volume) << c.name;
        std::vector<CKAVOPosition> vertices;
        ASSERT_TRUE(b->GetVertices(vertices));
        // For a solid with flat faces the box of the vertices is the box of the body, which gives
        // a second answer to hold against GetBoundingBox.
        CKAVOBoundingBox fromVertices;
        for (const CKAVOPosition& p : vertices) {
            fromVertices.AddPosition(p);
        }
        CKAVOBoundingBox box;
        ASSERT_TRUE(b->GetBoundingBox(box)) << c.name;
        for (const CKAVOBoundingBox* x : {&box, &fromVertices}) {
            EXPECT_LT(x->LowPt().DistToPt(c.low), 1e-6) << c.name;
            EXPECT_LT(x->HighPt().DistToPt(c.high), 1e-6) << c.name;
        }
        // Baked: the same answers afterwards.
        EXPECT_NEAR(b->GetVolume(), c.volume, 1e-4 * c.volume) << c.name;
        CKAVOShell after;
        b->GetShell(after);
        EXPECT_NEAR(enclosed_volume(after), c.volume, 1e-6 * c.volume) << c.name;
    }
    auto b = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    CKAVOTransf singular = transf(scale_transf(0.0));
    // Scaling by zero would flatten the solid to a point. The transform is refused, and the body
    // keeps its volume of 6.
    EXPECT_FALSE(b->TransformBy(singular));
    EXPECT_NEAR(b->GetVolume(), 6.0, 1e-6);
}

TEST_F(RealBodyHandleTest, ShellMovesWithTheTransformAndStaysAfterBaking) {
    auto b = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    ASSERT_TRUE(b->TransformBy(transf(translate_transf(SPAvector(10, 0, 0)))));
    CKAVOShell before;
    b->GetShell(before);
    // Six faces with four corners of their own make 24 points; a finer mesh would be accepted as
    // well.
    ASSERT_GE(before.GetPoints().size(), 24u);
    for (const CKAVOPosition& p : before.GetPoints()) {
        EXPECT_GE(p.GetX(), 10.0 - 1e-9);
        EXPECT_LE(p.GetX(), 11.0 + 1e-9);
    }
    CKAVOBoundingBox box;
    // The box is asked between the two shells on purpose, so that they are taken on either side of
    // this call.
    ASSERT_TRUE(b->GetBoundingBox(box));
    CKAVOShell after;
    b->GetShell(after);
    // The points are compared as sorted lists, so the second shell may give them in another order.
    auto sorted = [](std::vector<CKAVOPosition> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto p1 = sorted(before.GetPoints());
    const auto p2 = sorted(after.GetPoints());
    // The loop below indexes both lists with one counter, so a difference in size has to end the
    // test here.
    ASSERT_EQ(p1.size(), p2.size());
    for (std::size_t i = 0; i < p1.size(); ++i) {
        EXPECT_LT(p1[i].DistToPt(p2[i]), 1e-9);
    }
}

TEST_F(RealBodyHandleTest, DisplayDataIsWatertightAndOnTheExactSurface) {
    const double r = 1.0, h = 2.0;
    auto tube = handle(cylinder(0, 0, 0, h, r));
    ASSERT_TRUE(tube->TransformBy(transf(translate_transf(SPAvector(5, 0, 0)))));
    SGeoShowData data;
    tube->GetShowData(data);
    EXPECT_TRUE(data.uvGroups.empty());  // cylinder and planes: analytic faces
    const CKAVOShell& shell = data.shell;
    ASSERT_FALSE(shell.GetPoints().empty());
    EXPECT_TRUE(watertight(shell));
    // The flat triangles cut inside the round wall, so the volume falls a little short of pi r r
    // h; one percent is allowed for that.
    EXPECT_NEAR(enclosed_volume(shell), kPi * r * r * h, 0.01 * kPi * r * r * h);
    // The surface tolerance: a thousandth of the box diagonal.
    const double tol = 1e-3 * std::sqrt(4 * r * r + 4 * r * r + h * h);
    const auto& pts = shell.GetPoints();
    const auto& s = shell.GetFacesIndex();
    for (const CKAVOPosition& p : pts) {
        const double radial = std::hypot(p.GetX() - 5, p.GetY());
        const bool onCap = std::fabs(p.GetZ()) < 1e-9 || std::fabs(p.GetZ() - h) < 1e-9;
        // Nodes must sit on the exact radius, measured from the moved axis at x = 5. Those on a
        // cap, at z = 0 or z = h, may also lie further in.
        EXPECT_TRUE(std::fabs(radial - r) < 1e-7 || (onCap && radial < r + 1e-7));
    }
    for (std::size_t i = 0; i + 3 < s.size(); i += 4) {
        const CKAVOPosition& a = pts[s[i + 1]];
        const CKAVOPosition& b = pts[s[i + 2]];
        const CKAVOPosition& c = pts[s[i + 3]];
        // A triangle whose corners share one height belongs to a cap. The gap is measured on the
        // wall triangles, whose corners differ in height.
        const bool side =
            std::fabs(a.GetZ() - b.GetZ()) > 1e-9 || std::fabs(a.GetZ() - c.GetZ()) > 1e-9;
        if (!side) {
            continue;
        }
        const double cx = (a.GetX() + b.GetX() + c.GetX()) / 3 - 5;
        const double cy = (a.GetY() + b.GetY() + c.GetY()) / 3;
        // The corners lie on the circle, so their mean cannot lie outside it and the gap is not
        // negative apart from rounding. The upper bound limits how far the chord may fall behind
        // the arc.
        const double gap = r - std::hypot(cx, cy);
        EXPECT_GE(gap, -1e-9);
        EXPECT_LE(gap, tol);
    }
}

TEST_F(RealBodyHandleTest, DisplayDataOfAMirroredBodyStillFacesOutwards) {
    // A box 1 x 2 x 3 mirrored in the plane x = 0: its triangles would face inwards unless
    // their corners are reversed with the mirroring.
    auto b = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    ASSERT_TRUE(b->TransformBy(transf(reflect_transf(SPAvector(1, 0, 0)))));
    SGeoShowData data;
    b->GetShowData(data);
    EXPECT_TRUE(watertight(data.shell));
    // The closure check would also pass if all triangles faced inwards, so the sign is what proves
    // the reversal: 6 and not -6.
    EXPECT_NEAR(enclosed_volume(data.shell), 6.0, 1e-9);
    for (const CKAVOPosition& p : data.shell.GetPoints()) {
        EXPECT_LE(p.GetX(), 1e-9);
        EXPECT_GE(p.GetX(), -1.0 - 1e-9);
    }
}

// GetShowData may be called for several bodies with one record. New points and triangles go behind
// the old ones, so indices handed out earlier stay valid.
TEST_F(RealBodyHandleTest, DisplayDataAppendsAndLeavesEarlierPointsWhereTheyAre) {
    auto first = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    auto second = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    ASSERT_TRUE(second->TransformBy(transf(translate_transf(SPAvector(10, 0, 0)))));
    SGeoShowData data;
    // One entry is put in beforehand so that the end of the test can show that the call neither
    // clears the lines nor adds to them.
    data.lines.resize(1);
    first->GetShowData(data);
    // This has to be a copy. The second call grows the same list, and a reference would compare
    // the list with itself.
    const std::vector<CKAVOPosition> earlier = data.shell.GetPoints();
    const std::size_t earlierFaces = data.shell.GetFacesIndex().size();
    second->GetShowData(data);
    const auto& pts = data.shell.GetPoints();
    ASSERT_GT(pts.size(), earlier.size());
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        EXPECT_EQ(pts[i], earlier[i]);
    }
    for (std::size_t i = earlier.size(); i < pts.size(); ++i) {
        EXPECT_GE(pts[i].GetX(), 10.0 - 1e-9);
    }
    // The appended triangles index the appended points only.
    const auto& s = data.shell.GetFacesIndex();
    for (std::size_t i = earlierFaces; i + 3 < s.size(); i += 4) {
        for (int k = 1; k <= 3; ++k) {
            // The indices count from the start of the joint point list. If the first box left 24
            // points, those of the second start at 24; without that offset its triangles would be
            // drawn on the first box.
            EXPECT_GE(s[i + k], static_cast<int>(earlier.size()));
        }
    }
    EXPECT_EQ(data.lines.size(), 1u);
    EXPECT_TRUE(data.uvGroups.empty());
}

TEST_F(RealBodyHandleTest, TextureGroupsComeExactlyForLawFacesWithTheLawParameters) {
    // A unit cube stitched from six faces carrying texture ranges u in [0, 2], v in [1, 3].
    std::vector<SGeoFace> records;
    ENTITY_LIST sheets;
    for (const auto& loop : box_faces(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 1))) {
        SGeoFace f;
        f.points = loop;
        f.uMin = 0;
        f.uMax = 2;
        f.vMin = 1;
        f.vMax = 3;
        f.hasUV = true;
        records.push_back(f);
        sheets.add(CRLAcisTool::CreateFaceBySGeoFace(f));
    }
    // The six separate sheets become one closed solid, and the volume of 1 confirms that the
    // stitching worked before the textures are looked at.
    auto cube = handle(CRLAcisTool::StitchBodies(sheets));
    EXPECT_NEAR(cube->GetVolume(), 1.0, 1e-6);
    SGeoShowData data;
    cube->GetShowData(data);
    ASSERT_EQ(data.uvGroups.size(), 6u);
    EXPECT_TRUE(watertight(data.shell));
    const auto& pts = data.shell.GetPoints();
    std::set<std::size_t> matched;
    for (std::size_t g = 0; g < data.uvGroups.size(); ++g) {
        const auto& group = data.uvGroups[g];
        // A group records just its first point. It ends where the next group begins, and the last
        // one ends with the point list, which works because all faces of this cube carry a texture
        // and the groups stand in point order.
        const std::size_t end = g + 1 < data.uvGroups.size()
                                    ? static_cast<std::size_t>(data.uvGroups[g + 1].firstPoint)
                                    : pts.size();
        // One coordinate per node of the face, and the face's nodes are the group's.
        ASSERT_EQ(group.uvs.size(), end - group.firstPoint);
        // The law of one of the records maps each coordinate back onto its node: p0 + u x + v y
        // with unit scales (side 1 over ranges of 2: scale 1/2).
        bool found = false;
        // The order of the groups is not assumed to be that of the records, so all records are
        // tried until one fits.
        for (std::size_t r = 0; r < records.size() && !found; ++r) {
            const auto& q = records[r].points;
            const SPAposition p0(q[0].GetX(), q[0].GetY(), q[0].GetZ());
            const SPAvector x = SPAposition(q[1].GetX(), q[1].GetY(), q[1].GetZ()) - p0;
            const SPAvector y = SPAposition(q[3].GetX(), q[3].GetY(), q[3].GetZ()) - p0;
            bool all = true;
            for (std::size_t i = 0; i < group.uvs.size() && all; ++i) {
                // The vectors x and y run along the sides from corner 0 to corners 1 and 3. The
                // coordinate (0, 1) gives p0, and (2, 3) gives p0 + x + y, the opposite corner.
                const SPAposition p =
                    p0 + (0.5 * (group.uvs[i].u - 0.0)) * x + (0.5 * (group.uvs[i].v - 1.0)) * y;
                const CKAVOPosition& node = pts[group.firstPoint + i];
                all = std::fabs(p.x() - node.GetX()) < 1e-6 &&
                      std::fabs(p.y() - node.GetY()) < 1e-6 &&
                      std::fabs(p.z() - node.GetZ()) < 1e-6 && group.uvs[i].w == 0.0f;
            }
            if (all) {
                found = true;
                matched.insert(r);
            }
        }
        EXPECT_TRUE(found) << "group " << g;
    }
    // Six groups that match six different records pair off one to one. A set is used because a
    // count of matches would hide a record that served two groups.
    EXPECT_EQ(matched.size(), 6u);
}

TEST_F(RealBodyHandleTest, VerticesEdgesAndFacesOfABoxAndACylinder) {
    auto cube = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    std::vector<CKAVOPosition> vertices;
    ASSERT_TRUE(cube->GetVertices(vertices));
    EXPECT_EQ(vertices.size(), 8u);
    EXPECT_EQ(cube->GetFaceCount(), 6);
    std::vector<CKAVOCurve*> edges;
    cube->GetEdges(edges);
    ASSERT_EQ(edges.size(), 12u);
    double total = 0.0;
    for (CKAVOCurve* c : edges) {
        EXPECT_NE(CKAVOLineSegment::cast(c), nullptr);
        double len = 0.0;
        c->GetLength(len);
        total += len;
        // The curves from GetEdges belong to the caller and have to be deleted one by one.
        delete c;
    }
    // A box has four edges in each direction, so the lengths add up to 4 * 6 = 24. An edge given
    // twice in place of another of different length would change the sum.
    EXPECT_NEAR(total, 4 * (1 + 2 + 3), 1e-9);
    // Its shell: each rectangle its own four corners and two triangles.
    CKAVOShell shell;
    cube->GetShell(shell);
    EXPECT_EQ(shell.GetPoints().size(), 24u);
    // Six rectangles of two triangles are 12 triangles, stored as four integers each, which makes
    // 48 entries.
    EXPECT_EQ(shell.GetFacesIndex().size(), 12u * 4);
    EXPECT_NEAR(enclosed_volume(shell), 6.0, 1e-9);

    auto tube = handle(cylinder(0, 0, 0, 2, 1));
    ASSERT_TRUE(tube->TransformBy(transf(translate_transf(SPAvector(0, 0, 5)))));
    vertices.clear();
    ASSERT_TRUE(tube->GetVertices(vertices));
    // The round body has one vertex on each of its two closed rims, and three faces: the wall and
    // the two caps.
    EXPECT_EQ(vertices.size(), 2u);
    EXPECT_EQ(tube->GetFaceCount(), 3);
    // The list still holds the pointers deleted above, so it is emptied before it is filled and
    // deleted again.
    edges.clear();
    tube->GetEdges(edges);
    ASSERT_EQ(edges.size(), 2u);
    std::set<long> heights;
    for (CKAVOCurve* c : edges) {
        const CKAVOPolyline3D* ring = CKAVOPolyline3D::cast(c);
        ASSERT_NE(ring, nullptr);
        // The circles come as polylines, and 51 points in a row make 50 chords. The points
        // themselves must lie on the exact circle, whatever their number.
        EXPECT_GE(ring->CountOfPoint(), 51u);
        for (const CKAVOPosition& p : ring->GetPoints()) {
            EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), 1.0, 1e-9);
        }
        heights.insert(std::lround(ring->GetPointAt(0).GetZ()));
        delete c;
    }
    // The rims at z = 0 and z = 2 were moved up by 5. Collecting the heights in a set shows that
    // both ends are there and not one of them twice.
    EXPECT_EQ(heights, (std::set<long>{5, 7}));
    CKAVOShell tubeShell;
    tube->GetShell(tubeShell);
    EXPECT_TRUE(watertight(tubeShell));
    EXPECT_NEAR(enclosed_volume(tubeShell), 2 * kPi, 0.01 * 2 * kPi);
}

TEST_F(RealBodyHandleTest, SeparateLumpsGivesNewHandlesAndLeavesTheOwnBody) {
    auto one = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    std::vector<IRealBody*> parts;
    // A body in one piece has nothing to separate: the result is false and the list stays empty.
    EXPECT_FALSE(one->SeparateLumps(parts));
    EXPECT_TRUE(parts.empty());

    auto two = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    auto apart = box_handle(SPAposition(3, 0, 0), SPAposition(5, 1, 1));
    // Uniting boxes that do not touch gives a single handle whose body has two lumps, one of
    // volume 1 and one of volume 2.
    ASSERT_TRUE(two->Unite(apart.get()));
    ASSERT_TRUE(two->SeparateLumps(parts));
    ASSERT_EQ(parts.size(), 2u);
    std::multiset<long> volumes;
    for (IRealBody* p : parts) {
        // Volumes are rounded to thousandths and kept in a multiset, so neither the order of the
        // lumps nor small kernel errors matter. The new handles belong to the caller, who deletes
        // them.
        volumes.insert(std::lround(p->GetVolume() * 1000));
        delete p;
    }
    EXPECT_EQ(volumes, (std::multiset<long>{1000, 2000}));
    // The parts are already deleted at this point, and the united body must still have its volume
    // of 1 + 2 and its 12 faces.
    EXPECT_NEAR(two->GetVolume(), 3.0, 1e-6);
    EXPECT_EQ(two->GetFaceCount(), 12);
}

TEST_F(RealBodyHandleTest, CloneIsIndependentAndEveryHandleDeletable) {
    auto b = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    std::unique_ptr<IRealBody> copy(b->Clone());
    ASSERT_NE(copy, nullptr);
    // Scaling the original by 3 takes it to 27 while the clone stays at 1; deleting the original
    // afterwards shows that the two share no body.
    ASSERT_TRUE(b->TransformBy(transf(scale_transf(3.0))));
    EXPECT_NEAR(b->GetVolume(), 27.0, 1e-4);
    EXPECT_NEAR(copy->GetVolume(), 1.0, 1e-6);
    b.reset();
    EXPECT_NEAR(copy->GetVolume(), 1.0, 1e-6);
    // An empty handle answers every query without a body.
    CQURLBody empty;
    EXPECT_EQ(empty.Clone(), nullptr);
    EXPECT_EQ(empty.GetVolume(), 0.0);
    EXPECT_EQ(empty.GetFaceCount(), 0);
    EXPECT_EQ(empty.IsPtInBody(CKAVOPosition(0, 0, 0)), 0);
    CKAVOBoundingBox box;
    EXPECT_FALSE(empty.GetBoundingBox(box));
    EXPECT_FALSE(empty.Subtract(copy.get()));
    // Subtracting from an empty handle fails, but uniting with one fills it with the other body,
    // as with the empty intersection above.
    EXPECT_TRUE(empty.Unite(copy.get()));
    EXPECT_NEAR(empty.GetVolume(), 1.0, 1e-6);
}

}  // namespace
