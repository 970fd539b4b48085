// Curves to kernel edges, wires and planar faces; curve-bounded planes and shell loops to faces.
#include "KAVOBSplineCurve.h"
#include "KAVOCircle.h"
#include "KAVOCompositeCurve.h"
#include "KAVOEllipse.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline3D.h"
#include "KAVORect.h"
#include "KAVOShell.h"
#include "KAVOStraightLine.h"
#include "converter_fixture.h"
#include "kernel/tolerance.h"

namespace convtest {
namespace {

using KAVOEA::EdgeList;

// Frees edges that a test still owns, because TearDown compares the count of live kernel objects
// with the one taken in SetUp. Edges handed to MakeWireFromEdges must not come here as well.
// Clearing the list keeps the deleted pointers from being used again.
void DeleteEdges(EdgeList& edges) {
    for (EDGE* e : edges) {
        api_del_entity(e);
    }
    edges.clear();
}

// An empty list sums to 0, which the cases that expect no edges rely on.
double TotalLength(const EdgeList& edges) {
    double length = 0;
    for (const EDGE* e : edges) {
        length += e->length();
    }
    return length;
}

// The caller owns the result. Unlike Polyline above, the points carry no bulge and no normal is
// set.
CKAVOPolyline3D* Poly3D(const std::vector<std::array<double, 3>>& pts, bool closed) {
    auto* poly = new CKAVOPolyline3D();
    for (const auto& p : pts) {
        poly->AddPoint(p[0], p[1], p[2]);
    }
    poly->SetClosedFlag(closed);
    return poly;
}

// An L from (0,0,0) over (1,0,0) to (1,1,0). Its ends lie sqrt(2) apart, so the closed flag alone
// calls for a third edge and raises the length from 2 to 2 + sqrt(2).
CKAVOCompositeCurve* TwoSegments(bool closed) {
    auto* c = new CKAVOCompositeCurve();
    c->AddCurve(new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)));
    c->AddCurve(new CKAVOLineSegment(CKAVOPosition(1, 0, 0), CKAVOPosition(1, 1, 0)));
    c->SetClosedFlag(closed);
    return c;
}

// One curve with the number of edges and the total length expected of it. The unique_ptr makes the
// struct move-only, so the cases sit in a plain array and are visited by reference.
struct EdgeCase {
    const char* name;
    std::unique_ptr<CKAVOCurve> curve;
    std::size_t edges;
    double length;
};

// Edge count and total length together show which point a snap drops. The 2D polyline leaves out
// its fifth point and returns to exactly (0,0,0), giving 4 * 2 = 8. The 3D polyline keeps its last
// point (0.05,0,0) and gets no closing edge, so its third edge measures sqrt(0.95^2 + 1 + 1). The
// circle's normal has length 3 and must not scale the radius: 2 * pi * 2 = 4 * pi.
TEST_F(ConverterTest, CurvesGiveTheirEdgesUnderTheSnapRule) {
    EdgeCase cases[] = {
        // The fifth point repeats the first within 0.05: four edges.
        {"closed polyline with a repeated end",
         std::unique_ptr<CKAVOCurve>(
             Polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0.05, 0.05, 0}})),
         4, 8},
        {"open polyline of two near points",
         std::unique_ptr<CKAVOCurve>(Polyline({{0, 0, 0}, {0.05, 0.05, 0.05}}, {}, false)), 0, 0},
        {"open polyline of three points",
         std::unique_ptr<CKAVOCurve>(Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {}, false)), 2, 7},
        {"closed 3D polyline ending near its start",
         std::unique_ptr<CKAVOCurve>(Poly3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0.05, 0, 0}}, true)),
         3, 1 + std::sqrt(2.0) + std::sqrt(0.95 * 0.95 + 2)},
        {"closed 3D polyline ending away from its start",
         std::unique_ptr<CKAVOCurve>(Poly3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true)), 4,
         4},
        {"closed composite of two segments", std::unique_ptr<CKAVOCurve>(TwoSegments(true)), 3,
         2 + std::sqrt(2.0)},
        {"open composite of two segments", std::unique_ptr<CKAVOCurve>(TwoSegments(false)), 2, 2},
        {"circle",
         std::unique_ptr<CKAVOCurve>(
             new CKAVOCircle(CKAVOPosition(1, 1, 0), 2, CKAVOVector(0, 0, 3))),
         1, 4 * kPi},
        {"line segment",
         std::unique_ptr<CKAVOCurve>(
             new CKAVOLineSegment(CKAVOPosition(1, 2, 3), CKAVOPosition(4, 6, 3))),
         1, 5},
        {"straight line", std::unique_ptr<CKAVOCurve>(new CKAVOStraightLine()), 0, 0},
        {"B-spline", std::unique_ptr<CKAVOCurve>(new CKAVOBSplineCurve()), 0, 0},
        {"rectangle", std::unique_ptr<CKAVOCurve>(new CKAVORect()), 0, 0},
    };
    for (EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeList edges;
        KAVOEA::CvtCurveToEdges(c.curve.get(), edges);
        EXPECT_EQ(edges.size(), c.edges);
        EXPECT_NEAR(TotalLength(edges), c.length, 1e-9);
        DeleteEdges(edges);
    }
    // A null curve leaves the list as it was, here empty.
    EdgeList none;
    KAVOEA::CvtCurveToEdges(nullptr, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(ConverterTest, BulgesMakeArcsOnTheirSide) {
    // From (0,0,0) to (2,0,0) about +z: a positive bulge passes below the chord, a negative one
    // above it, at bulge times the half chord.
    struct Case {
        // Bulge of the first point, which shapes the span to the second. The last point of an open
        // polyline starts no span, so its bulge is 0.
        double bulge;
        bool line;
        double midY;
    };
    const Case cases[] = {
        {0.00005, true, 0}, {0.5, false, -0.5}, {-0.5, false, 0.5}, {1.0, false, -1.0}};
    // The bulge 0.00005 would lift the middle of an arc by 0.00005, far more than the 1e-9 allowed
    // below, so the midpoint check also tells a true line from a very flat arc.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulge);
        std::unique_ptr<CKAVOPolyline> poly(Polyline({{0, 0, 0}, {2, 0, 0}}, {c.bulge, 0}, false));
        EdgeList edges;
        KAVOEA::CvtCurveToEdges(poly.get(), edges);
        ASSERT_EQ(edges.size(), 1u);
        EXPECT_EQ(is_linear_edge(edges[0]) != 0, c.line);
        const SPAposition mid = edges[0]->mid_pos();
        EXPECT_NEAR(mid.x(), 1, 1e-9);
        EXPECT_NEAR(mid.y(), c.midY, 1e-9);
        // Whatever the sign of the bulge, the edge has to run from the first point to the second;
        // an arc built the other way round would pass the midpoint checks but fail here.
        EXPECT_LT((edges[0]->start_pos() - SPAposition(0, 0, 0)).len(), 1e-9);
        EXPECT_LT((edges[0]->end_pos() - SPAposition(2, 0, 0)).len(), 1e-9);
        DeleteEdges(edges);
    }
}

TEST_F(ConverterTest, SpanWithoutCentreGivesNoArc) {
    // With a point tolerance larger than the chord the centre cannot be computed: the span is
    // left out instead of becoming an arc about the origin.
    KAVO::CKAVOGeoModelConfig::setabs(3.0);
    // The tolerance of 3 lies between the two chords: the bulged span is 2 long and loses its
    // centre, the straight one is 10 long and remains as the single edge.
    std::unique_ptr<CKAVOPolyline> poly(
        Polyline({{10, 10, 0}, {12, 10, 0}, {12, 20, 0}}, {0.5, 0, 0}, false));
    EdgeList edges;
    KAVOEA::CvtCurveToEdges(poly.get(), edges);
    // The tolerance is shared by all tests, so it is reset before the ASSERT, which would leave
    // the test early on failure.
    KAVO::CKAVOGeoModelConfig::reset();
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_TRUE(is_linear_edge(edges[0]));
    DeleteEdges(edges);
}

// The angles 0.5 and 1.0 are set to show that they have no effect: the edge still starts and ends
// at centre plus major axis, (5 + 2, 1, 0).
TEST_F(ConverterTest, EllipseIsAlwaysFullAboutItsOwnCentre) {
    auto ell = std::make_unique<CKAVOEllipse>();
    ell->SetCenter(5, 1, 0);
    ell->SetMajAxis(2, 0, 0);
    ell->SetMajMinAxisRatio(0.5);
    ell->SetStartAng(0.5);
    ell->SetEndAng(1.0);
    EdgeList edges;
    KAVOEA::CvtCurveToEdges(ell.get(), edges);
    ASSERT_EQ(edges.size(), 1u);
    // Semi-axes 2 and 1: the perimeter by Ramanujan's series to well below 1e-4.
    const double h = std::pow(2.0 - 1.0, 2) / std::pow(2.0 + 1.0, 2);
    // With h = 1/9 this gives about 9.688; the relative tolerance of 2e-3 then allows the edge
    // length to be off by about 0.019.
    const double perimeter = kPi * 3.0 * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    EXPECT_NEAR(edges[0]->length(), perimeter, 2e-3 * perimeter);
    EXPECT_LT((edges[0]->start_pos() - SPAposition(7, 1, 0)).len(), 1e-9);
    EXPECT_LT((edges[0]->end_pos() - SPAposition(7, 1, 0)).len(), 1e-9);
    // Half-way round lies the other end of the major axis.
    EXPECT_LT((edges[0]->mid_pos() - SPAposition(3, 1, 0)).len(), 1e-9);
    DeleteEdges(edges);
}

// CvtCurveToEdges appends, so two calls on one list collect both segments, which lie 4 apart on
// the x axis. MakeWireFromEdges takes over the edges even when it returns null, hence no
// DeleteEdges here.
TEST_F(ConverterTest, WiresNeedOneConnectedChain) {
    EdgeList edges;
    std::unique_ptr<CKAVOCurve> a(
        new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)));
    std::unique_ptr<CKAVOCurve> b(
        new CKAVOLineSegment(CKAVOPosition(5, 0, 0), CKAVOPosition(6, 0, 0)));
    KAVOEA::CvtCurveToEdges(a.get(), edges);
    KAVOEA::CvtCurveToEdges(b.get(), edges);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(KAVOEA::MakeWireFromEdges(edges), nullptr);  // both wires deleted, no leak
    EdgeList empty;
    EXPECT_EQ(KAVOEA::MakeWireFromEdges(empty), nullptr);
    std::unique_ptr<CKAVOCurve> square(Rectangle(0, 0, 1, 1));
    EdgeList ring;
    KAVOEA::CvtCurveToEdges(square.get(), ring);
    BODY* wire = KAVOEA::MakeWireFromEdges(ring);
    ASSERT_NE(wire, nullptr);
    EXPECT_NE(wire->wire(), nullptr);
    // Deleting the wire body frees the ring's edges with it.
    api_del_entity(wire);
}

// The plane is given raw pointers to both polylines, and the test keeps using them to see that the
// conversion changes the source curves themselves.
TEST_F(ConverterTest, BoundedPlaneGivesFaceWithHolesAndClosesItsPolylines) {
    CKAVOPolyline* outer = Rectangle(0, 0, 4, 4);
    CKAVOPolyline* inner = Rectangle(1, 1, 3, 3);
    outer->SetClosedFlag(false);
    inner->SetClosedFlag(false);
    std::unique_ptr<CKAVOCurveBoundedPlane> plane(Profile(outer, {inner}));
    // A value different from the kernel's 1e-6, so that the checks below can tell the two settings
    // apart.
    KAVO::CKAVOGeoModelConfig::setabs(1e-5);
    BODY* face = KAVOEA::CvtBoundedPlaneToFace(plane.get());
    // Covering leaves the kernel at its fixed tolerances, whatever the host had set.
    EXPECT_EQ(static_cast<double>(SPAresabs), 1e-6);
    EXPECT_EQ(static_cast<double>(SPAresfit), 0.001);
    EXPECT_EQ(KAVO::CKAVOGeoModelConfig::getabs(), 1e-5);
    KAVO::CKAVOGeoModelConfig::reset();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(outer->GetClosedFlag());
    EXPECT_TRUE(inner->GetClosedFlag());
    // The outer square less the hole: 16 - 4 = 12.
    CKAVOPolyFaceMesh mesh;
    ASSERT_TRUE(KAVOEA::FacetBodyToPolyFaceMesh(face, mesh));
    EXPECT_NEAR(MeshArea(mesh), 12, 1e-9);
    api_del_entity(face);

    BODY* wire = KAVOEA::CvtBoundedPlaneToWire(plane.get());
    ASSERT_NE(wire, nullptr);
    // Four edges mean that the wire follows the outer boundary alone; with the hole there would be
    // eight.
    ENTITY_LIST edges;
    api_get_edges(wire, edges);
    EXPECT_EQ(edges.count(), 4);
    api_del_entity(wire);
    EXPECT_EQ(KAVOEA::CvtBoundedPlaneToFace(nullptr), nullptr);
    EXPECT_EQ(KAVOEA::CvtBoundedPlaneToWire(nullptr), nullptr);
}

// Consumes the bodies: each is deleted once measured, so the vector's entries must not be used
// afterwards.
double FacesArea(std::vector<BODY*>& faces) {
    double area = 0;
    for (BODY*& f : faces) {
        CKAVOPolyFaceMesh mesh;
        KAVOEA::FacetBodyToPolyFaceMesh(f, mesh);
        area += MeshArea(mesh);
        api_del_entity(f);
    }
    return area;
}

// The stream holds groups of a corner count followed by that many point indices. A negative count
// makes the group a void in the face before it: 4 and -4 give one face of 16 - 4 = 12.
TEST_F(ConverterTest, ShellLoopsBecomeFaces) {
    const std::vector<CKAVOPosition> pts = {
        CKAVOPosition(0, 0, 0), CKAVOPosition(4, 0, 0), CKAVOPosition(4, 4, 0),
        CKAVOPosition(0, 4, 0), CKAVOPosition(1, 1, 0), CKAVOPosition(3, 1, 0),
        CKAVOPosition(3, 3, 0), CKAVOPosition(1, 3, 0), CKAVOPosition(4.05, 4, 0)};
    struct Case {
        const char* name;
        std::vector<int> stream;
        std::size_t faces;
        double area;
    };
    // Faulty groups must not cost the good face before them. In the third case the triangle 4, 5,
    // 6 would add 2, yet the area stays 16. In the sixth, a count of 7 is followed by two indices
    // and yields nothing.
    const Case cases[] = {
        {"quadrilateral", {4, 0, 1, 2, 3}, 1, 16},
        {"square with a square void", {4, 0, 1, 2, 3, -4, 4, 5, 6, 7}, 1, 12},
        {"a last group without its end", {4, 0, 1, 2, 3, 3, 4, 5, 6, 0}, 1, 16},
        {"a repeated corner within the snap", {5, 0, 1, 2, 8, 3}, 1, 16},
        {"an index outside the points is skipped", {4, 0, 1, 2, 3, 3, 0, 1, 99}, 1, 16},
        {"a count running past the stream", {4, 0, 1, 2, 3, 7, 0, 1}, 1, 16},
        {"a negative index", {3, 0, -1, 2}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOShell shell;
        shell.SetPts(pts);
        shell.SetFaceIndex(c.stream);
        std::vector<BODY*> faces;
        KAVOEA::CvtShellToFaces(&shell, faces);
        EXPECT_EQ(faces.size(), c.faces);
        EXPECT_NEAR(FacesArea(faces), c.area, 1e-9);
    }
    std::vector<BODY*> none;
    KAVOEA::CvtShellToFaces(nullptr, none);
    EXPECT_TRUE(none.empty());
}

// The turn is judged in a frame taken from the loop itself, not against +z, so a convex loop and
// its reverse both report false.
TEST_F(ConverterTest, ConvexLoopsReportNoClockwiseTurnInTheirOwnFrame) {
    const KAVOEA::PointLoop ccw = {CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0),
                                   CKAVOPosition(1, 1, 0), CKAVOPosition(0, 1, 0)};
    const KAVOEA::PointLoop cw(ccw.rbegin(), ccw.rend());
    EXPECT_FALSE(KAVOEA::IsLoopClockWise3D(ccw));
    EXPECT_FALSE(KAVOEA::IsLoopClockWise3D(cw));
    // A counter-clockwise loop whose second corner is reflex: its frame looks from -z.
    const KAVOEA::PointLoop concave = {CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 0),
                                       CKAVOPosition(2, 0, 0), CKAVOPosition(2, 2, 0),
                                       CKAVOPosition(0, 2, 0)};
    // The first three corners turn by (1,1) x (1,-1) = -2, so the frame faces -z, while the loop
    // as a whole encloses +3 about +z; seen from its own frame it runs clockwise.
    EXPECT_TRUE(KAVOEA::IsLoopClockWise3D(concave));
    // Two points span no plane, and the answer is false.
    EXPECT_FALSE(KAVOEA::IsLoopClockWise3D({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)}));
}

}  // namespace
}  // namespace convtest
