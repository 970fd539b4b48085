// Geometric queries of edges: positions, parameters, derivative, length and the curve equation,
// all in the edge's own sense, checked against hand-computed values.
#include <cmath>
#include <functional>
#include <string>

#include "kernel/api_construct.h"
#include "kernel/entity_build.h"
#include "kernel_fixture.h"

namespace {

// Builds edges three ways, as free lines and ellipse arcs, as the edges of solids, and as a line
// that is then transformed, and compares their answers with numbers worked out by hand.
// expect_consistent holds the checks that need no expected values: it plays the edge's own queries
// off against one another, against the end vertices and against the curve equation. The tests call
// it and then add the literal points, lengths, axes and directions for the shape at hand. Edges
// and bodies are deleted by the test that made them.
constexpr double kPi = 3.14159265358979323846;

// Compares per axis, so the distance between the points may reach tol times the square root of 3.
// Failures are non-fatal, and the caller goes on to its next check.
void expect_point(const SPAposition& a, const SPAposition& b, double tol = 1e-9) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

void expect_vector(const SPAvector& a, const SPAvector& b, double tol = 1e-9) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

// What every edge with geometry must agree with, whatever its curve: the ends lie at the end
// parameters, the parameter grows from start to end, the curve equation gives the edge's points
// and param inverts eval_position.
void expect_consistent(const EDGE* e) {
    ASSERT_NE(e->geometry(), nullptr);
    const double t0 = e->start_param();
    const double t1 = e->end_param();
    EXPECT_LT(t0, t1);
    expect_point(e->eval_position(t0), e->start_pos(), 1e-7);
    expect_point(e->eval_position(t1), e->end_pos(), 1e-7);
    expect_point(e->start_pos(), e->start()->geometry()->coords(), 1e-7);
    expect_point(e->end_pos(), e->end()->geometry()->coords(), 1e-7);
    // The step scales with the parameter span. On a full circle of radius 2 the span is 2 pi, h is
    // about 6.3e-6 and the forward difference is off by about h / 2 * 2 = 6.3e-6, far inside the
    // 3e-4 allowed below for a derivative of length 2.
    const double h = 1e-6 * (t1 - t0);
    const SPAvector numeric = (e->eval_position(t0 + h) - e->eval_position(t0)) / h;
    expect_vector(e->start_deriv(), numeric, 1e-4 * (1.0 + numeric.len()));
    // These fractions stay clear of the ends: on a closed edge both ends are one point with two
    // parameters, so param could not be expected to return a particular one.
    for (double f : {0.1, 0.5, 0.9}) {
        const double t = t0 + f * (t1 - t0);
        const SPAposition p = e->eval_position(t);
        EXPECT_NEAR(e->param(p), t, 1e-7);
        const CURVE* c = e->geometry();
        // The same t goes to the edge and to its curve, so an equation running the other way or
        // with a shifted parameter fails here. Curves of other types get just the checks above and
        // below.
        if (c->type() == CURVE::straight_type) {
            expect_point(c->straight_equation().eval_position(t), p, 1e-9);
        } else if (c->type() == CURVE::ellipse_type) {
            SPAposition q;
            c->ellipse_equation().eval(t, q);
            expect_point(q, p, 1e-9);
        }
    }
    // The middle is taken in the parameter, not by arc length. The two agree on lines and circles
    // but in general not on an ellipse.
    expect_point(e->mid_pos(), e->eval_position((t0 + t1) / 2.0), 1e-12);
}

}  // namespace

TEST_F(KernelTest, FreeEdgesAnswerInTheirOwnSense) {
    // One row of the table. make hands the new edge back through its reference argument; normal
    // and ratio are read for ellipses alone, so the line row fills them with placeholders.
    struct EdgeCase {
        std::string name;
        std::function<outcome(EDGE*&)> make;
        int type;
        SPAposition start, end, mid;
        // Zero or a negative value skips the length check.
        double length;
        SPAvector start_dir;    // unit tangent at the start
        SPAunit_vector normal;  // ellipses: the axis the edge runs counter-clockwise about
        double ratio;
    };
    const SPAunit_vector up(0, 0, 1);
    const SPAunit_vector down(0, 0, -1);
    // Cosine and sine of 45 degrees, for the middles of the quarter arcs: 1 + 2 * 0.7071 = 2.4142
    // in the first one.
    const double r2 = std::sqrt(0.5);
    const EdgeCase cases[] = {
        {"line",
         [](EDGE*& e) {
             // The chord is (3, 4, 0), a 3-4-5 triangle: length 5 and direction (0.6, 0.8, 0).
             return api_curve_line({1, 2, 3}, {4, 6, 3}, e);
         },
         CURVE::straight_type,
         {1, 2, 3},
         {4, 6, 3},
         {2.5, 4, 3},
         5.0,
         {0.6, 0.8, 0},
         up,
         0},
        {"quarter arc ccw",
         [&](EDGE*& e) {
             // Radius 2 over a quarter turn gives 2 * pi / 2 = pi. The start tangent is the normal
             // crossed with the radius: (0, 0, 1) x (2, 0, 0) points along +y.
             return api_curve_arc_center_edge({1, 1, 0}, {3, 1, 0}, {1, 3, 0}, &up, e);
         },
         CURVE::ellipse_type,
         {3, 1, 0},
         {1, 3, 0},
         {1 + 2 * r2, 1 + 2 * r2, 0},
         kPi,
         {0, 1, 0},
         up,
         1.0},
        {"quarter arc cw",
         [&](EDGE*& e) {
             // With the axis pointing down, the way from +x to -y is a quarter turn; about +z the
             // same ends would span three quarters.
             return api_curve_arc_center_edge({0, 0, 0}, {2, 0, 0}, {0, -2, 0}, &down, e);
         },
         CURVE::ellipse_type,
         {2, 0, 0},
         {0, -2, 0},
         {2 * r2, -2 * r2, 0},
         kPi,
         {0, -1, 0},
         down,
         1.0},
        {"half ellipse",
         [](EDGE*& e) {
             // The semi-axes are 4 and 0.5 * 4 = 2, so parameter pi / 2 gives (0, 2, 0). The
             // length has no elementary closed form, hence -1 in this row.
             return api_curve_ellipse({0, 0, 0}, {4, 0, 0}, 0.5, 0.0, kPi, e);
         },
         CURVE::ellipse_type,
         {4, 0, 0},
         {-4, 0, 0},
         {0, 2, 0},
         -1.0,
         {0, 1, 0},
         up,
         0.5},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EDGE* e = nullptr;
        ASSERT_TRUE(c.make(e).ok());
        ASSERT_NE(e, nullptr);
        expect_consistent(e);
        EXPECT_EQ(e->geometry()->type(), c.type);
        EXPECT_EQ(is_linear_edge(e), c.type == CURVE::straight_type ? TRUE : FALSE);
        EXPECT_EQ(is_elliptical_edge(e), c.type == CURVE::ellipse_type ? TRUE : FALSE);
        expect_point(e->start_pos(), c.start, 1e-9);
        expect_point(e->end_pos(), c.end, 1e-9);
        expect_point(e->mid_pos(), c.mid, 1e-9);
        if (c.length > 0) {
            EXPECT_NEAR(e->length(), c.length, 1e-9);
        }
        // Normalised because the derivative's length depends on the parameter: on a circle of
        // radius 2 measured by angle it is 2, not 1.
        expect_vector(normalise(e->start_deriv()), c.start_dir, 1e-9);
        if (c.type == CURVE::ellipse_type) {
            const ellipse& el = e->geometry()->ellipse_equation();
            expect_vector(el.normal, c.normal, 1e-12);
            EXPECT_NEAR(el.radius_ratio, c.ratio, 1e-12);
            // The span about the normal is the subtended angle.
            const SPAvector a = c.start - el.centre;
            const SPAvector b = c.end - el.centre;
            // Here * is the cross product and % the dot product. Both quarter arcs give 4: (0, 0,
            // 4) with up, (0, 0, -4) with down. The half ellipse has opposite radii and gives 0,
            // which is why the bound lies slightly below zero.
            EXPECT_GT((a * b) % el.normal, -1e-9);
        }
        api_del_entity(e);
    }
}

TEST_F(KernelTest, EdgesOfBodiesAndEdgesWithoutCurve) {
    // Every edge of a cylinder (two full circles of radius 2 at z 0 and 3) and of a cuboid.
    BODY* cyl = nullptr;
    ASSERT_TRUE(api_solid_cylinder_cone({0, 0, 0}, {0, 0, 3}, 2, 2, 2, nullptr, cyl).ok());
    ENTITY_LIST edges;
    api_get_edges(cyl, edges);
    ASSERT_EQ(edges.count(), 2);
    for (int i = 0; i < edges.count(); ++i) {
        const EDGE* e = static_cast<EDGE*>(edges[i]);
        expect_consistent(e);
        EXPECT_TRUE(is_elliptical_edge(e));
        EXPECT_NEAR(e->length(), 4 * kPi, 1e-9);
        EXPECT_NEAR(e->end_param() - e->start_param(), 2 * kPi, 1e-12);
        // A full circle starts and ends at one point although its end parameters differ by 2 pi.
        expect_point(e->start_pos(), e->end_pos(), 1e-9);
        const ellipse& el = e->geometry()->ellipse_equation();
        EXPECT_NEAR(el.centre.x(), 0, 1e-12);
        EXPECT_NEAR(el.centre.y(), 0, 1e-12);
        // Either sign is accepted, since the two circles may run in opposite senses about the
        // axis.
        EXPECT_NEAR(std::fabs(el.normal.z()), 1.0, 1e-12);
        EXPECT_NEAR(el.major_axis.len(), 2.0, 1e-12);
    }
    api_del_entity(cyl);

    BODY* cube = cuboid(1, 2, 3);
    // The list still holds pointers to the edges of the cylinder just deleted.
    edges.clear();
    api_get_edges(cube, edges);
    double total = 0.0;
    for (int i = 0; i < edges.count(); ++i) {
        const EDGE* e = static_cast<EDGE*>(edges[i]);
        expect_consistent(e);
        EXPECT_TRUE(is_linear_edge(e));
        const SPAvector chord = e->end_pos() - e->start_pos();
        EXPECT_NEAR(e->length(), chord.len(), 1e-12);
        expect_vector(e->geometry()->straight_equation().direction, normalise(chord), 1e-12);
        total += e->length();
    }
    // A cuboid has four parallel edges of each size, 24 in total here. A lost or repeated edge
    // would show in this sum, as the edges are not counted separately.
    EXPECT_NEAR(total, 4 * (1 + 2 + 3), 1e-9);
    api_del_entity(cube);

    // Not an edge, or no edge at all.
    BODY* w = kernel_polyline_wire({SPAposition(0, 0, 0), SPAposition(1, 0, 0)}, false);
    EXPECT_FALSE(is_linear_edge(w));
    EXPECT_FALSE(is_elliptical_edge(nullptr));
    api_del_entity(w);
}

TEST_F(KernelTest, EdgeQueriesFollowATransformedFreeEdge) {
    EDGE* e = nullptr;
    ASSERT_TRUE(api_curve_line({0, 0, 0}, {2, 0, 0}, e).ok());
    const CURVE* before = e->geometry();
    ASSERT_TRUE(api_transform_entity(e, translate_transf(SPAvector(0, 5, 0))).ok());
    // The transform changes the curve in place, so a CURVE pointer taken earlier still belongs to
    // the edge.
    EXPECT_EQ(e->geometry(), before);
    expect_point(e->start_pos(), {0, 5, 0});
    // Asks the curve's equation rather than the edge, which shows that the equation itself moved
    // and not just the end vertices.
    expect_point(e->geometry()->straight_equation().eval_position(e->end_param()), {2, 5, 0});
    expect_consistent(e);
    api_del_entity(e);
}
