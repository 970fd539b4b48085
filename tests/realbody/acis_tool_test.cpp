// The kernel toolbox's body-side routines against hand-computed truth.
#include <algorithm>
#include <memory>
#include <string>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "kernel/api_construct.h"
#include "kernel/api_sweep.h"
#include "kernel/bounded_arc.h"
#include "kernel/law.h"
#include "kernel/surface.h"
#include "tests/realbody/realbody_fixture.h"

using namespace KAVO::GeometryPrimitiveResource;
using KAVO::ALGORITHM::SGeoFace;

namespace {

// Builds small wires, edges, sheets and solids through CRLAcisTool and compares the lengths,
// areas, volumes, boxes and refusals it reports with values worked out by hand. The class adds no
// state of its own, so a test shares only what RealBodyTest provides and makes its own entities.
// Kernel entities are released with CRLAcisTool::DeleteEntity, while curves read back from the
// kernel are ordinary C++ objects released with delete or a unique_ptr.
class AcisToolTest : public RealBodyTest {};

TEST_F(AcisToolTest, WireByPointsNeedsEnoughPointsAndMakesOneEdgePerSpan) {
    struct Case {
        int points;
        bool closed;
        int edges;  // -1: no wire
    };
    // An open wire of n points has n - 1 edges and a closed one has n, because of the closing
    // span. Two points are enough for an open wire but not for a closed one, whose closing edge
    // would run back over the first.
    const Case cases[] = {{1, false, -1}, {2, true, -1}, {2, false, 1},
                          {3, true, 3},   {3, false, 2}, {5, true, 5}};
    for (const Case& c : cases) {
        // Corners of a regular polygon: of the points themselves when closed, of a pentagon when
        // open.
        const int corners = c.closed ? std::max(c.points, 3) : 5;
        // The lower limit of 3 keeps the points distinct in the refused closed cases, so they fail
        // by their number and not by coinciding. Three open points lie at 0, 72 and 144 degrees on
        // the pentagon, giving two sides of 2 sin(36 deg), about 2.351 together.
        std::vector<CKAVOPosition> pts;
        for (int i = 0; i < c.points; ++i) {
            const double a = 2 * kPi * i / corners;
            pts.emplace_back(std::cos(a), std::sin(a), 0.0);
        }
        BODY* w = CRLAcisTool::CreateWireByPoints(pts, c.closed);
        if (c.edges < 0) {
            EXPECT_EQ(w, nullptr) << c.points << " closed " << c.closed;
            continue;
        }
        ASSERT_NE(w, nullptr) << c.points << " closed " << c.closed;
        EXPECT_EQ(count_edges(w), c.edges);
        // Each side of a regular polygon of m corners on the unit circle is 2 sin(pi / m).
        EXPECT_NEAR(kernel_length(w), c.edges * 2 * std::sin(kPi / corners), 1e-9);
        CRLAcisTool::DeleteEntity(w);
    }
}

TEST_F(AcisToolTest, WireByPolylineMakesArcsOfBulgesAndClosesTheLoop) {
    CKAVOPolyline square;
    square.AddPoint(0, 0, 0, 0.0);
    square.AddPoint(1, 0, 0, 1.0);  // a half circle of diameter 1 from (1,0) to (1,1)
    square.AddPoint(1, 1, 0, 0.0);
    square.AddPoint(0, 1, 0, 0.0);
    // The flag supplies the fourth edge, from (0,1) back to (0,0). A vertex's bulge shapes the
    // span that starts there, so the 1.0 stored at (1,0) bends the span to (1,1).
    square.SetClosedFlag(true);
    BODY* w = CRLAcisTool::CreateWireByPolyline(&square);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(count_edges(w), 4);
    // Three straight sides of 1 and a half circle of radius 0.5, whose length is pi * 0.5.
    EXPECT_NEAR(kernel_length(w), 3.0 + kPi / 2, 1e-9);
    // The half circle bulges out to the right of the square (counter-clockwise about +z).
    expect_box(w, SPAposition(0, 0, 0), SPAposition(1.5, 1, 0));
    CRLAcisTool::DeleteEntity(w);

    // One point has no span to make an edge of, so the result is null, as it is for a null
    // polyline.
    CKAVOPolyline single;
    single.AddPoint(0, 0, 0, 0.0);
    EXPECT_EQ(CRLAcisTool::CreateWireByPolyline(&single), nullptr);
    EXPECT_EQ(CRLAcisTool::CreateWireByPolyline(nullptr), nullptr);
}

TEST_F(AcisToolTest, WireBodyByCurveTakesSegmentsArcsAndPolylinesButNotCircles) {
    // A full circle is refused as a wire body but accepted as a single edge, of length 2 * pi * 2
    // = 4 pi. The two entry points therefore do not take the same set of curves.
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 2.0, CKAVOVector(0, 0, 1));
    EXPECT_EQ(CRLAcisTool::CreateWireBodyByCurve(&circle), nullptr);
    EDGE* e = CRLAcisTool::CreateEdgeByCurve(&circle);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->length(), 4 * kPi, 1e-9);
    CRLAcisTool::DeleteEntity(e);

    const CKAVOLineSegment seg(CKAVOPosition(0, 0, 0), CKAVOPosition(3, 4, 0));
    const CKAVOBoundArc arc(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0),
                            CKAVOVector(0, 0, 1));
    CKAVOPolyline3D poly3;
    poly3.AddPoint(0, 0, 0);
    poly3.AddPoint(1, 0, 0);
    poly3.AddPoint(1, 2, 2);
    poly3.SetClosedFlag(true);  // not used: the wire stays open
    struct Case {
        const CKAVOCurve* curve;
        double length;
    };
    // The segment is the 3-4-5 triangle's long side and the arc a quarter of the unit circle. The
    // 3D polyline has spans of 1 and sqrt(0 + 4 + 4); honouring its closed flag would add the 3
    // long way back from (1,2,2) to the origin and give about 6.83 in place of 3.83.
    const Case cases[] = {{&seg, 5.0}, {&arc, kPi / 2}, {&poly3, 1.0 + std::sqrt(8.0)}};
    for (const Case& c : cases) {
        BODY* w = CRLAcisTool::CreateWireBodyByCurve(c.curve);
        ASSERT_NE(w, nullptr) << c.curve->GetCurveType();
        EXPECT_NEAR(kernel_length(w), c.length, 1e-9) << c.curve->GetCurveType();
        CRLAcisTool::DeleteEntity(w);
    }
    EXPECT_EQ(CRLAcisTool::CreateWireBodyByCurve(nullptr), nullptr);
}

TEST_F(AcisToolTest, CurveByEdgeGivesSegmentsArcsAndSamplings) {
    EDGE* tiny = nullptr;
    // The kernel itself makes an edge this short, so the null result below comes from
    // CreateCurveByEdge, which turns down an edge 0.0009 long.
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(0.0009, 0, 0), tiny).ok());
    EXPECT_EQ(CRLAcisTool::CreateCurveByEdge(tiny), nullptr);
    CRLAcisTool::DeleteEntity(tiny);

    EDGE* line = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(1, 2, 3), SPAposition(4, 6, 3), line).ok());
    std::unique_ptr<CKAVOCurve> seg(CRLAcisTool::CreateCurveByEdge(line));
    // The cast gives null for a curve of another kind, so this checks the kind of the result
    // before its end point is read through the same cast.
    ASSERT_NE(CKAVOLineSegment::cast(seg.get()), nullptr);
    EXPECT_EQ(CKAVOLineSegment::cast(seg.get())->GetEndPoint(), CKAVOPosition(4, 6, 3));
    CRLAcisTool::DeleteEntity(line);

    // A quarter circle of radius 2 about (1, 1, 0).
    EDGE* quarter = nullptr;
    ASSERT_TRUE(api_curve_arc_center_edge(SPAposition(1, 1, 0), SPAposition(3, 1, 0),
                                          SPAposition(1, 3, 0), nullptr, quarter)
                    .ok());
    std::unique_ptr<CKAVOCurve> arc(CRLAcisTool::CreateCurveByEdge(quarter));
    const CKAVOBoundArc* ba = CKAVOBoundArc::cast(arc.get());
    ASSERT_NE(ba, nullptr);
    EXPECT_EQ(ba->GetCurveType(), KAVO_CURVE_BOUND_ARC);
    EXPECT_EQ(ba->getCenter(), CKAVOPosition(1, 1, 0));
    EXPECT_NEAR(ba->getRadius(), 2.0, 1e-9);
    // The middle of the arc lies at 45 degrees, so both coordinates are 1 + 2 cos(45 deg) = 1 +
    // sqrt(2). The chord's middle would be (2, 2), so this tells a point on the arc from one on
    // the chord.
    EXPECT_EQ(ba->getMidPt(), CKAVOPosition(1 + std::sqrt(2.0), 1 + std::sqrt(2.0), 0));
    CRLAcisTool::DeleteEntity(quarter);

    // An edge that runs right round its circle comes back as a sampled 3D polyline, not as a bound
    // arc. Its length of 2 pi is far below 30 * 50, so the lower limit of 50 gaps applies, which
    // makes 51 points.
    EDGE* full = bounded_arc(SPAposition(0, 0, 0), 1.0, SPAunit_vector(0, 0, 1)).make_edge();
    std::unique_ptr<CKAVOCurve> ring(CRLAcisTool::CreateCurveByEdge(full));
    const CKAVOPolyline3D* sampled = CKAVOPolyline3D::cast(ring.get());
    ASSERT_NE(sampled, nullptr);
    EXPECT_EQ(sampled->CountOfPoint(), 51u);
    // The samples have to lie on the circle itself; points taken along chords would fall inside
    // radius 1.
    for (const CKAVOPosition& p : sampled->GetPoints()) {
        EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), 1.0, 1e-9);
    }
    CRLAcisTool::DeleteEntity(full);
}

TEST_F(AcisToolTest, SampleEdgeTakesOnePointPerThirtyWithinFiftyAndFiveHundred) {
    struct Case {
        double length;
        std::size_t points;
    };
    // The number of gaps is the length over 30, held between 50 and 500, and there is one more
    // point than gaps. 600 / 30 = 20 is raised to 50, 9000 / 30 = 300 stays and gives 301 points,
    // and 20000 / 30 = 666 is cut to 500. The lengths 1500 and 15000 sit right on the two limits.
    const Case cases[] = {{600, 51}, {1500, 51}, {9000, 301}, {15000, 501}, {20000, 501}};
    for (const Case& c : cases) {
        // The radius is worked back from the wanted circumference, so the edge is exactly as long
        // as the case says, up to rounding.
        const double r = c.length / (2 * kPi);
        EDGE* e = bounded_arc(SPAposition(0, 0, 0), r, SPAunit_vector(0, 0, 1)).make_edge();
        std::vector<CKAVOPosition> pts;
        CRLAcisTool::SampleEdge(pts, e);
        EXPECT_EQ(pts.size(), c.points) << c.length;
        // Even parameter gaps on a circle: equal chords.
        const double chord = pts[0].DistToPt(pts[1]);
        // Comparing the first chord with the last shows a shortened or doubled final step. The
        // tolerance grows with the radius, which reaches about 3183 in the longest case.
        EXPECT_NEAR(pts[pts.size() - 2].DistToPt(pts.back()), chord, 1e-6 * r);
        CRLAcisTool::DeleteEntity(e);
    }
}

TEST_F(AcisToolTest, EdgeBulgeFollowsTheReferenceNormal) {
    EDGE* half = nullptr;
    ASSERT_TRUE(api_curve_arc_center_edge(SPAposition(0, 0, 0), SPAposition(1, 0, 0),
                                          SPAposition(-1, 0, 0), nullptr, half)
                    .ok());
    struct Case {
        CKAVOVector normal;
        double bulge;
    };
    // The bulge is the tangent of a quarter of the turning angle, so a half circle gives tan(45
    // deg) = 1. The edge turns counter-clockwise about +z, and seen from -z the same edge turns
    // clockwise, which flips the sign.
    const Case cases[] = {{CKAVOVector(0, 0, 1), 1.0}, {CKAVOVector(0, 0, -1), -1.0}};
    for (const Case& c : cases) {
        CKAVOPosition s, e;
        double bulge = 0.0;
        // The outputs come as end, bulge, start. Start and end have the same type, so swapping
        // them would still compile; the two position checks below catch it. The normal changes the
        // bulge's sign but does not exchange the ends.
        ASSERT_TRUE(CRLAcisTool::GetEdgeBulge(e, bulge, s, half, c.normal));
        EXPECT_NEAR(bulge, c.bulge, 1e-9);
        EXPECT_EQ(s, CKAVOPosition(1, 0, 0));
        EXPECT_EQ(e, CKAVOPosition(-1, 0, 0));
    }
    CRLAcisTool::DeleteEntity(half);
}

TEST_F(AcisToolTest, CurvesByBodyGiveOnePolylinePerWireWithItsBulges) {
    CKAVOPolyline source;
    // The normal is given with length 2, while the polylines read back are expected to carry it
    // with length 1.
    source.SetNormal(0, 0, 2);
    CKAVOPolyline a;
    a.AddPoint(0, 0, 0, 0.0);
    a.AddPoint(2, 0, 0, 1.0);
    a.AddPoint(2, 2, 0, 0.0);
    CKAVOPolyline b;
    b.AddPoint(10, 0, 0, 0.0);
    b.AddPoint(12, 0, 0, 0.0);
    BODY* wa = CRLAcisTool::CreateWireByPolyline(&a);
    BODY* wb = CRLAcisTool::CreateWireByPolyline(&b);
    ASSERT_TRUE(wa && wb);
    // The first body is merged into the second and ceases to exist on its own, so from here on wa
    // holds both wires and is the one body deleted at the end. Deleting wb as well would release
    // it twice.
    ASSERT_TRUE(api_combine_body(wb, wa).ok());
    std::vector<CKAVOCurve*> out;
    ASSERT_TRUE(CRLAcisTool::CreateCurvesByBody(&source, out, wa));
    ASSERT_EQ(out.size(), 2u);
    // The wires come back in a fixed order: the one wa had from the start first, then the one
    // merged in.
    const CKAVOPolyline* pa = CKAVOPolyline::cast(out[0]);
    const CKAVOPolyline* pb = CKAVOPolyline::cast(out[1]);
    ASSERT_TRUE(pa && pb);
    ASSERT_EQ(pa->CountOfPoint(), 3u);
    EXPECT_EQ(pa->GetPointAt(2), CKAVOPosition(2, 2, 0));
    // The bulge belongs to the vertex its span starts from, so it is read at index 1 for the arc
    // from (2,0) to (2,2). The last vertex of an open polyline starts no span and reads 0.
    EXPECT_NEAR(pa->GetBulgeAt(1), 1.0, 1e-9);
    EXPECT_NEAR(pa->GetBulgeAt(2), 0.0, 1e-12);
    EXPECT_EQ(pa->GetNormal(), CKAVOVector(0, 0, 1));
    EXPECT_FALSE(pa->GetClosedFlag());
    EXPECT_EQ(pb->CountOfPoint(), 2u);
    // The vector holds plain pointers and the caller owns the curves, so they are deleted one by
    // one.
    for (CKAVOCurve* c : out) {
        delete c;
    }
    // Emptying the vector drops the pointers just deleted, and it lets the check after the two
    // refusals show that neither call added a curve.
    out.clear();
    // A circle source is none of the kinds the body is read back as, nor is a host's own class
    // that reports the polyline's code.
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 1.0, CKAVOVector(0, 0, 1));
    EXPECT_FALSE(CRLAcisTool::CreateCurvesByBody(&circle, out, wa));
    // The type code says polyline but the object has none of a polyline's data. Converting it on
    // the strength of the code alone would read members that are not there, so the real class has
    // to be checked too.
    struct Impostor : CKAVOCurve {
        EKAVOCurveType GetCurveType() const override { return KAVO_CURVE_POLYLINE; }
    };
    const Impostor impostor;
    EXPECT_FALSE(CRLAcisTool::CreateCurvesByBody(&impostor, out, wa));
    EXPECT_TRUE(out.empty());
    CRLAcisTool::DeleteEntity(wa);
}

TEST_F(AcisToolTest, CurvesByBodyOfASegmentOrArcSourceGiveEveryEdgeMovedByTheBodyTransform) {
    // A wire of a segment and a quarter circle, moved by (0, 0, 5) as a body transform.
    CKAVOPolyline path;
    path.AddPoint(0, 0, 0, 0.0);
    // The bulge is tan(90 deg / 4), about 0.414.
    path.AddPoint(2, 0, 0, std::tan(kPi / 8));  // a quarter circle of radius 2 about (2, 2)
    path.AddPoint(4, 2, 0, 0.0);
    BODY* wire = CRLAcisTool::CreateWireByPolyline(&path);
    ASSERT_NE(wire, nullptr);
    // The checks below expect z = 5 on the segment's ends and the arc's centre. Curves taken from
    // the edges without the body transform would still lie at z = 0.
    ASSERT_TRUE(CRLAcisTool::TransformEntity(wire, translate_transf(SPAvector(0, 0, 5))));
    const CKAVOLineSegment segmentSource(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0));
    const CKAVOBoundArc arcSource(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0),
                                  CKAVOPosition(0, 1, 0), CKAVOVector(0, 0, 1));
    // The casts give both list entries one type; without them the braced list has two different
    // pointer types and the loop does not compile.
    for (const CKAVOCurve* source : {static_cast<const CKAVOCurve*>(&segmentSource),
                                     static_cast<const CKAVOCurve*>(&arcSource)}) {
        std::vector<CKAVOCurve*> out;
        ASSERT_TRUE(CRLAcisTool::CreateCurvesByBody(source, out, wire));
        ASSERT_EQ(out.size(), 2u);
        const CKAVOLineSegment* seg = nullptr;
        const CKAVOBoundArc* arc = nullptr;
        // No order of the two curves is assumed: the first segment and the first arc found are
        // kept. With exactly two curves in the list, finding both kinds means there is one of
        // each.
        for (const CKAVOCurve* c : out) {
            seg = seg ? seg : CKAVOLineSegment::cast(c);
            arc = arc ? arc : CKAVOBoundArc::cast(c);
        }
        ASSERT_TRUE(seg && arc);
        // Neither distance can be negative, so a sum near 0 forces both to be near 0. This also
        // fixes the direction, since a reversed segment would give 2 + 2 = 4.
        EXPECT_NEAR(seg->GetBeginPoint().DistToPt(CKAVOPosition(0, 0, 5)) +
                        seg->GetEndPoint().DistToPt(CKAVOPosition(2, 0, 5)),
                    0.0, 1e-9);
        EXPECT_EQ(arc->getCenter(), CKAVOPosition(2, 2, 5));
        EXPECT_NEAR(arc->getRadius(), 2.0, 1e-9);
        for (CKAVOCurve* c : out) {
            delete c;
        }
    }
    CRLAcisTool::DeleteEntity(wire);
}

TEST_F(AcisToolTest, LawTextWritesScalesAndAxesInFixedNotation) {
    SGeoFace face;
    face.points = square(0, 0, 2, 3);
    // The text is the first point plus two terms, each a scale times the parameter's offset from
    // its minimum times a unit axis. The sides are 2 and 3 long and both parameter ranges are 1,
    // so the scales are 2 / 1 and 3 / 1.
    EXPECT_EQ(CRLAcisTool::LawText(0, 1, 0, 1, face),
              "vec(0.0000000000,0.0000000000,0.0000000000)+2.0000000000*(u-0.0000000000)*vec("
              "1.0000000000,0.0000000000,0.0000000000)+3.0000000000*(v-0.0000000000)*vec(0."
              "0000000000,1.0000000000,0.0000000000)");
    // Negative values give "--" and "+-", which the law parser reads as unary minus.
    face.points = {CKAVOPosition(-1, 0, 0), CKAVOPosition(-1, -2, 0), CKAVOPosition(1, -2, 0)};
    const std::string text = CRLAcisTool::LawText(-1, 1, 0, 4, face);
    EXPECT_NE(text.find("(u--1.0000000000)"), std::string::npos) << text;
    law* l = nullptr;
    ASSERT_TRUE(api_str_to_law(text.c_str(), &l).ok()) << text;
    // u runs along p1 - p0 = -y, scaled by 2 / 2; v along x, scaled by 2 / 4.
    const SPAposition p = l->evaluate(0.0, 2.0);
    EXPECT_NEAR(p.x(), 0.0, 1e-9);
    EXPECT_NEAR(p.y(), -1.0, 1e-9);
    l->remove();
    // A face without points has no origin or axes to write, and the answer is an empty text.
    EXPECT_TRUE(CRLAcisTool::LawText(0, 1, 0, 1, SGeoFace()).empty());

    // Far beyond what a fixed text buffer of 1024 characters holds: the whole text, read back.
    const double big = 1e200;
    // In fixed notation a value of 1e200 takes about 200 digits, and the law holds five of them:
    // three coordinates and two scales. The side length is a trap as well, since squaring 1e200 in
    // double arithmetic overflows to infinity and would spoil the scale.
    face.points = {CKAVOPosition(big, big, big), CKAVOPosition(2 * big, big, big),
                   CKAVOPosition(2 * big, 2 * big, big), CKAVOPosition(big, 2 * big, big)};
    const std::string far = CRLAcisTool::LawText(0, 1, 0, 1, face);
    EXPECT_GT(far.size(), 1024u);
    ASSERT_TRUE(api_str_to_law(far.c_str(), &l).ok());
    const SPAposition corner = l->evaluate(1.0, 1.0);
    // Dividing by big turns the tolerance into a relative one; at this size neighbouring doubles
    // are vastly further apart than 1e-12.
    EXPECT_NEAR(corner.x() / big, 2.0, 1e-12);
    EXPECT_NEAR(corner.y() / big, 2.0, 1e-12);
    EXPECT_NEAR(corner.z() / big, 1.0, 1e-12);
    l->remove();
}

TEST_F(AcisToolTest, LawParserReadsTheGrammarAndRefusesEverythingElse) {
    struct Good {
        const char* text;
        double u, v;
        SPAposition value;
    };
    // These cover unary minus after an operator, blanks, exponents and expressions inside vec. In
    // the third, u = 0 gives -2 * (0 + 1) = -2, so x is 1 - 2 = -1. In the fourth, 0.5 * (17 - 15)
    // * 2 gives y = 2.
    const Good good[] = {
        {"vec(1,2,3)", 0, 0, SPAposition(1, 2, 3)},
        {"vec(u,v,0)", 2, 5, SPAposition(2, 5, 0)},
        {"vec(1,2,3)+-2*(u--1)*vec(1,0,0)", 0, 0, SPAposition(-1, 2, 3)},
        {"vec(0,0,0) + 0.5*(v-1.5e1)*vec(0,2,0)", 0, 17, SPAposition(0, 2, 0)},
        {"-vec(1,1,1)*u", 3, 0, SPAposition(-3, -3, -3)},
        {"vec(u*v, -(u-v), 1--1)", 2, 3, SPAposition(6, 1, 2)},
    };
    for (const Good& g : good) {
        law* l = nullptr;
        ASSERT_TRUE(api_str_to_law(g.text, &l).ok()) << g.text;
        const SPAposition p = l->evaluate(g.u, g.v);
        EXPECT_NEAR((p - g.value).len(), 0.0, 1e-12) << g.text;
        // The parser hands the law over with one reference. This takes a second, so two calls of
        // remove are needed before the law is released.
        l->add();
        l->remove();
        l->remove();
    }
    // A law must be a vector as a whole, so a bare u, a vector plus a number and a product of two
    // vectors are refused. The others break the form: missing or extra parts and brackets, unknown
    // names such as w and uu, and numbers that are not finite, 1e999 being beyond the range of a
    // double.
    const char* bad[] = {"",
                         "u",
                         "vec(1,2)",
                         "vec(1,2,3)+u",
                         "vec(1,2,3",
                         "vec(1,2,3)*vec(1,2,3)",
                         "vec(1,2,3))",
                         "vec(w,0,0)",
                         "vec(1,2,3)+",
                         "vec(nan,0,0)",
                         "vec(1e999,0,0)",
                         "vec(0,0,0)+uu*vec(1,0,0)"};
    for (const char* text : bad) {
        // Starting from a pointer that is not null shows that a failed parse writes null to the
        // output and does not merely leave it alone.
        law* l = reinterpret_cast<law*>(1);
        EXPECT_FALSE(api_str_to_law(text, &l).ok()) << text;
        EXPECT_EQ(l, nullptr) << text;
    }
    law* l = nullptr;
    EXPECT_FALSE(api_str_to_law(nullptr, &l).ok());
    // The brackets balance, 200 on either side, and the parser has to answer this depth with an
    // error. Recursive parsing uses stack for every level, so nesting without a limit could
    // exhaust it.
    std::string deep(200, '(');
    deep += "vec(0,0,0)" + std::string(200, ')');
    EXPECT_FALSE(api_str_to_law(deep.c_str(), &l).ok());
}

TEST_F(AcisToolTest, FaceBySGeoFaceIsPlanarOrOnTheLawSurface) {
    struct Case {
        bool hasUV;
        double uMax;
        bool parametric;
    };
    // Texture coordinates put the face on a parametric surface, but a u range of 1e-7 falls back
    // to a plane. The law's scale divides by that range, and a side of 2 would give 2 / 1e-7 =
    // 2e7.
    const Case cases[] = {{false, 1.0, false}, {true, 1.0, true}, {true, 1e-7, false}};
    for (const Case& c : cases) {
        SGeoFace rec;
        rec.points = square(1, 1, 3, 4, 2);
        rec.uMin = 0;
        rec.uMax = c.uMax;
        rec.vMin = 0;
        rec.vMax = 1;
        rec.hasUV = c.hasUV;
        BODY* sheet = CRLAcisTool::CreateFaceBySGeoFace(rec);
        ASSERT_NE(sheet, nullptr);
        // The corners span 2 by 3, and the area and the box must come out the same whichever
        // surface carries the face.
        EXPECT_NEAR(kernel_area(sheet), 6.0, 1e-9);
        ENTITY_LIST faces;
        api_get_faces(sheet, faces);
        ASSERT_EQ(faces.count(), 1);
        // The comparison with TRUE turns the kernel's own logical value into a bool, to match the
        // expected one.
        EXPECT_EQ(surface(static_cast<FACE*>(faces[0])).parametric() == TRUE, c.parametric);
        expect_box(sheet, SPAposition(1, 1, 2), SPAposition(3, 4, 2));
        CRLAcisTool::DeleteEntity(sheet);
    }
    // Two points enclose no area, so no sheet is made.
    SGeoFace two;
    two.points = {CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)};
    EXPECT_EQ(CRLAcisTool::CreateFaceBySGeoFace(two), nullptr);
}

TEST_F(AcisToolTest, StitchKeepsEveryPieceSolidsFirst) {
    // Two apart unit cubes of faces and a loose square: all three pieces stay in the result.
    ENTITY_LIST sheets;
    for (const auto& loop : box_faces(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 1))) {
        SGeoFace f;
        f.points = loop;
        sheets.add(CRLAcisTool::CreateFaceBySGeoFace(f));
    }
    for (const auto& loop : box_faces(CKAVOPosition(5, 0, 0), CKAVOPosition(7, 1, 1))) {
        SGeoFace f;
        f.points = loop;
        sheets.add(CRLAcisTool::CreateFaceBySGeoFace(f));
    }
    SGeoFace loose;
    loose.points = square(20, 20, 21, 21);
    sheets.add(CRLAcisTool::CreateFaceBySGeoFace(loose));
    // Six faces from either box and the loose square. The second box runs from x = 5 to 7, so it
    // holds a volume of 2.
    ASSERT_EQ(sheets.count(), 13);
    BODY* stitched = CRLAcisTool::StitchBodies(sheets);
    ASSERT_NE(stitched, nullptr);
    // Stitching empties the list and takes the sheets over, so they are not deleted here; the
    // stitched body is what remains to release.
    EXPECT_EQ(sheets.count(), 0);
    EXPECT_NEAR(volume(stitched), 1.0 + 2.0, 1e-6);
    // The face count equals the number of sheets put in, so none was dropped or merged with a
    // neighbour.
    EXPECT_EQ(count_faces(stitched), 13);
    // The solids come before the sheet.
    ASSERT_NE(stitched->lump(), nullptr);
    // The loop counts all lumps, the loose square's included: two boxes and one sheet make 3.
    int solids = 0;
    for (LUMP* l = stitched->lump(); l; l = l->next()) {
        ++solids;
    }
    EXPECT_EQ(solids, 3);
    CRLAcisTool::DeleteEntity(stitched);

    ENTITY_LIST empty;
    EXPECT_EQ(CRLAcisTool::StitchBodies(empty), nullptr);
}

TEST_F(AcisToolTest, StitchJoinsSheetsAlongAnEdgeWithinTolerance) {
    SGeoFace a;
    a.points = square(0, 0, 1, 1);
    SGeoFace b;
    // The left side lies 0.005 away from the first square's right side at x = 1, so the two edges
    // are near each other but do not coincide.
    b.points = square(1.005, 0, 2, 1);
    ENTITY_LIST sheets;
    sheets.add(CRLAcisTool::CreateFaceBySGeoFace(a));
    sheets.add(CRLAcisTool::CreateFaceBySGeoFace(b));
    BODY* stitched = CRLAcisTool::StitchBodies(sheets);
    ASSERT_NE(stitched, nullptr);
    EXPECT_EQ(count_faces(stitched), 2);
    // One shell: the shared edge is counted once.
    EXPECT_EQ(count_edges(stitched), 7);
    CRLAcisTool::DeleteEntity(stitched);
}

TEST_F(AcisToolTest, HalfSpaceBlockFillsTheSideAgainstTheNormal) {
    const CKAVOBoundingBox box(CKAVOPosition(-1, -1, -1), CKAVOPosition(1, 1, 1));
    CKAVOPlane plane;
    plane.SetPlanePosition(0, 0, 0);
    plane.SetPlaneNormal(0, 0, 1);
    BODY* block = CRLAcisTool::CreateHalfSpaceBlock(box, plane);
    ASSERT_NE(block, nullptr);
    // The block is 2.4 times the box's size of 2 across the plane, so it reaches 2.4 to either
    // side of the centre. It starts on the plane and runs 1e7 against the normal. The tolerance is
    // widened to 1e-3 for coordinates this large.
    expect_box(block, SPAposition(-2.4, -2.4, -1e7), SPAposition(2.4, 2.4, 0), 1e-3);
    EXPECT_NEAR(volume(block), 4.8 * 4.8 * 1e7, 1e-3 * 4.8 * 4.8 * 1e7);
    CRLAcisTool::DeleteEntity(block);

    // A slanted plane: the block lies below it along the normal.
    plane.SetPlaneNormal(1, 0, 1);
    block = CRLAcisTool::CreateHalfSpaceBlock(box, plane);
    ASSERT_NE(block, nullptr);
    point_containment pc = point_unknown;
    ASSERT_TRUE(api_point_in_body(SPAposition(-0.5, 0, -0.5), block, pc).ok());
    EXPECT_EQ(pc, point_inside);
    ASSERT_TRUE(api_point_in_body(SPAposition(0.5, 0, 0.5), block, pc).ok());
    EXPECT_EQ(pc, point_outside);
    CRLAcisTool::DeleteEntity(block);
    // A default box holds no points and so has no size to build a block from.
    EXPECT_EQ(CRLAcisTool::CreateHalfSpaceBlock(CKAVOBoundingBox(), plane), nullptr);
}

TEST_F(AcisToolTest, BodiesTouchWhenTheirDistanceIsWithinResabs) {
    struct Case {
        double gap;
        bool touch;
    };
    // The gap is measured along x between two unit cubes. A negative gap is an overlap, which also
    // counts as touching, and 1e-7 is small enough to pass as contact.
    const Case cases[] = {{0.5, false}, {0.0, true}, {-0.5, true}, {5.0, false}, {1e-7, true}};
    for (const Case& c : cases) {
        BODY* a = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
        BODY* b = box(SPAposition(1 + c.gap, 0, 0), SPAposition(2 + c.gap, 1, 1));
        EXPECT_EQ(CRLAcisTool::IsBodiesTouch(a, b), c.touch) << c.gap;
        CRLAcisTool::DeleteEntity(a);
        CRLAcisTool::DeleteEntity(b);
    }
    EXPECT_FALSE(CRLAcisTool::IsBodiesTouch(nullptr, nullptr));
}

TEST_F(AcisToolTest, VerticesAndBoxesAnswerInWorldCoordinates) {
    BODY* b = box(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    // The move by 10 is kept as the body's transform. Vertices and boxes read without it would
    // start at x = 0 and not at 10.
    ASSERT_TRUE(CRLAcisTool::TransformEntity(b, translate_transf(SPAvector(10, 0, 0))));
    std::vector<CKAVOPosition> pts;
    ASSERT_TRUE(CRLAcisTool::GetEntityVertices(b, pts));
    ASSERT_EQ(pts.size(), 8u);
    // The box has to start empty for the low corner to come out as (10, 0, 0); one that began at
    // the origin would keep x = 0.
    CKAVOBoundingBox fromVertices;
    for (const CKAVOPosition& p : pts) {
        fromVertices.AddPosition(p);
    }
    EXPECT_EQ(fromVertices.LowPt(), CKAVOPosition(10, 0, 0));
    EXPECT_EQ(fromVertices.HighPt(), CKAVOPosition(11, 2, 3));
    // This box lies well away from the body, which shows that AddEntityBox extends what it is
    // given: the low corner stays and the high corner moves to the body's.
    CKAVOBoundingBox grown(CKAVOPosition(-5, -5, -5), CKAVOPosition(-4, -4, -4));
    ASSERT_TRUE(CRLAcisTool::AddEntityBox(grown, b));
    EXPECT_EQ(grown.LowPt(), CKAVOPosition(-5, -5, -5));
    EXPECT_EQ(grown.HighPt(), CKAVOPosition(11, 2, 3));
    EXPECT_FALSE(CRLAcisTool::GetEntityVertices(nullptr, pts));
    EXPECT_FALSE(CRLAcisTool::AddEntityBox(grown, nullptr));
    CRLAcisTool::DeleteEntity(b);
}

TEST_F(AcisToolTest, SingularOrNonFiniteTransformsAreRefusedAndTheBodyStaysUsable) {
    BODY* b = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    const double nan = std::nan("");
    // Scaling by 0, overall or along z alone, flattens the body and cannot be undone, as its
    // determinant is 0. The others carry a NaN or an infinity in the scale or the translation.
    const SPAtransf refused[] = {scale_transf(0.0), scale_transf(1, 1, 0),
                                 translate_transf(SPAvector(nan, 0, 0)),
                                 translate_transf(SPAvector(0, INFINITY, 0)), scale_transf(nan)};
    for (const SPAtransf& t : refused) {
        EXPECT_FALSE(CRLAcisTool::TransformEntity(b, t));
        // Checked after every refusal, so a transform that was partly applied before being turned
        // down would show at once.
        EXPECT_NEAR(volume(b), 1.0, 1e-9);
        expect_box(b, SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    }
    // The kernel call accepts a null transform. The scaling after it still gives 2 * 2 * 2 = 8, so
    // none of the refused transforms was left behind.
    EXPECT_TRUE(api_change_body_trans(b, nullptr).ok());
    EXPECT_TRUE(CRLAcisTool::TransformEntity(b, scale_transf(2.0)));
    EXPECT_NEAR(volume(b), 8.0, 1e-9);
    CRLAcisTool::DeleteEntity(b);
}

TEST_F(AcisToolTest, CopyAndBooleanLeaveTheToolAndTheOriginal) {
    BODY* a = box(SPAposition(0, 0, 0), SPAposition(2, 2, 2));
    // A made-up address that is not null shows that a failed copy sets the output to null.
    BODY* copy = reinterpret_cast<BODY*>(1);
    EXPECT_FALSE(CRLAcisTool::CopyBody(copy, nullptr));
    EXPECT_EQ(copy, nullptr);
    ASSERT_TRUE(CRLAcisTool::CopyBody(copy, a));
    BODY* tool = box(SPAposition(1, 1, 1), SPAposition(3, 3, 3));
    struct Case {
        int type;
        double volume;
    };
    // Inclusion and exclusion of two cubes of volume 8 sharing a unit cube.
    const Case cases[] = {{0, 15.0}, {1, 1.0}, {2, 7.0}};
    for (const Case& c : cases) {
        BODY* blank = nullptr;
        // The result replaces the blank, so every round needs a fresh copy of a. The tool is
        // reused, and its volume is checked each time because the next round depends on it.
        ASSERT_TRUE(CRLAcisTool::CopyBody(blank, a));
        ASSERT_TRUE(CRLAcisTool::BooleanBodies(blank, tool, c.type)) << c.type;
        EXPECT_NEAR(volume(blank), c.volume, 1e-6) << c.type;
        EXPECT_NEAR(volume(tool), 8.0, 1e-9);
        CRLAcisTool::DeleteEntity(blank);
    }
    EXPECT_FALSE(CRLAcisTool::BooleanBodies(nullptr, tool, 0));
    EXPECT_FALSE(CRLAcisTool::BooleanBodies(a, nullptr, 0));
    EXPECT_NEAR(volume(copy), 8.0, 1e-9);
    CRLAcisTool::DeleteEntity(a);
    CRLAcisTool::DeleteEntity(copy);
    CRLAcisTool::DeleteEntity(tool);
}

TEST_F(AcisToolTest, DistanceGivesTheGapAndTheClosestPointOnEachBody) {
    BODY* a = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    // The second box's face lies within the first one's in y and z, so many pairs of points are
    // equally close. Just the x coordinates are settled, 1 and 3, which is why y and z are not
    // checked.
    BODY* b = box(SPAposition(3, 0.25, 0.25), SPAposition(4, 0.75, 0.75));
    double d = -1.0;
    CKAVOPosition onA;
    CKAVOPosition onB;
    // The outputs are spread through the argument list: distance, point on the second body, the
    // two bodies, point on the first body. Both points have one type, so the order needs care.
    ASSERT_TRUE(CRLAcisTool::GetEntityDistance(d, onB, a, b, onA));
    EXPECT_NEAR(d, 2.0, 1e-9);
    EXPECT_NEAR(onA.GetX(), 1.0, 1e-9);
    EXPECT_NEAR(onB.GetX(), 3.0, 1e-9);
    EXPECT_NEAR(onB.GetX() - onA.GetX(), d, 1e-9);
    EXPECT_FALSE(CRLAcisTool::GetEntityDistance(d, onB, a, nullptr, onA));
    // A refused call leaves the distance from the call before it in place.
    EXPECT_NEAR(d, 2.0, 1e-9);
    CRLAcisTool::DeleteEntity(a);
    CRLAcisTool::DeleteEntity(b);
}

TEST_F(AcisToolTest, RectWireSpansTwoPointFourTimesTheBoxAcrossThePlane) {
    // Box 2 x 4 across the plane z = 5 (direction +z): the rectangle is 4.8 x 9.6 about (1, 2).
    BODY* wire = nullptr;
    // The plane lies above the box, and the rectangle is drawn in the plane, so its corners have z
    // = 5 although the box ends at z = 1.
    ASSERT_TRUE(CRLAcisTool::CreateRectWire(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 4, 1),
                                            CKAVOPosition(0, 0, 5), CKAVOUnitVector(0, 0, 1),
                                            wire));
    ASSERT_NE(wire, nullptr);
    std::vector<CKAVOPosition> pts;
    ASSERT_TRUE(CRLAcisTool::GetEntityVertices(wire, pts));
    ASSERT_EQ(pts.size(), 4u);
    CKAVOBoundingBox extent;
    for (const CKAVOPosition& p : pts) {
        EXPECT_NEAR(p.GetZ(), 5.0, 1e-9);
        extent.AddPosition(p);
    }
    EXPECT_EQ(extent.LowPt(), CKAVOPosition(1 - 2.4, 2 - 4.8, 5));
    EXPECT_EQ(extent.HighPt(), CKAVOPosition(1 + 2.4, 2 + 4.8, 5));
    double area = 0.0;
    // The wire has no face, so its area is that of the loop it encloses: 4.8 * 9.6 = 46.08.
    ASSERT_TRUE(CRLAcisTool::GetWireArea(wire, area));
    EXPECT_NEAR(area, 4.8 * 9.6, 1e-9);
    CRLAcisTool::DeleteEntity(wire);
}

TEST_F(AcisToolTest, EntityTransfOfNoTransformIsTheIdentity) {
    const SPAposition p(1, -2, 3);
    const SPAposition same = p * CRLAcisTool::GetEntityTransf(nullptr);
    EXPECT_NEAR(same.x(), 1.0, 1e-12);
    EXPECT_NEAR(same.y(), -2.0, 1e-12);
    EXPECT_NEAR(same.z(), 3.0, 1e-12);
    BODY* b = nullptr;
    ASSERT_TRUE(api_make_cuboid(1, 1, 1, b).ok());
    // A new cuboid has no transform object at all, so code that reads one must take null for the
    // identity.
    EXPECT_EQ(b->transform(), nullptr);
    ASSERT_TRUE(CRLAcisTool::TransformEntity(b, translate_transf(SPAvector(0, 0, 7))));
    ASSERT_NE(b->transform(), nullptr);
    const SPAposition moved = p * CRLAcisTool::GetEntityTransf(b->transform());
    // The point's z of 3 moves by 7. Here the position stands to the left of the transform it is
    // multiplied by.
    EXPECT_NEAR(moved.z(), 10.0, 1e-12);
    EXPECT_NEAR(moved.x(), 1.0, 1e-12);
    CRLAcisTool::DeleteEntity(b);
}

}  // namespace
