// Body transforms at the engine boundary: the kernel keeps them apart from the shape, because the
// engine's locations accept rigid moves only.
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Mat.hxx>

#include <cmath>

#include "kernel/occt/shape_bridge.h"

namespace {

// Relative to the squared row length in is_similarity, so the test doesn't depend on scale: rows
// of length 10 give c = 100 and a tolerance of 1e-7.
constexpr double kRelTol = 1e-9;
constexpr double kSingular = 1e-300;

// m(i, j) in column form: p'_i = sum_j M(i, j) p_j + t_i, from the row-vector linear part.
double column_element(const SPAmatrix& linear, int i, int j) {
    // The indices swap because row vectors multiply from the left: p'_i sums p_j * L(j, i).
    return linear.element(j, i);
}

}  // namespace

double transf_determinant(const SPAtransf& t) {
    return t.linear().determinant();
}

bool is_similarity(const SPAtransf& t) {
    const SPAmatrix m = t.linear();
    const SPAvector r0 = m.row(0);
    const SPAvector r1 = m.row(1);
    const SPAvector r2 = m.row(2);
    const double c = r0.len_sq();
    // Written as a negated comparison so that a NaN length fails too, as does a zero row.
    if (!(c > 0.0) || !std::isfinite(c)) {
        return false;
    }
    const double tol = kRelTol * c;
    return std::fabs(r1.len_sq() - c) <= tol && std::fabs(r2.len_sq() - c) <= tol &&
           std::fabs(r0 % r1) <= tol && std::fabs(r0 % r2) <= tol && std::fabs(r1 % r2) <= tol;
}

bool is_rigid(const SPAtransf& t) {
    if (!is_similarity(t)) {
        return false;
    }
    const double c = t.linear().row(0).len_sq();
    // The determinant rules out mirrors: diag(-1, 1, 1) has unit, perpendicular rows but
    // determinant -1, so it is a similarity and not rigid.
    return std::fabs(c - 1.0) <= kRelTol && transf_determinant(t) > 0.0;
}

gp_Trsf to_gp_trsf(const SPAtransf& t) {
    const SPAmatrix m = t.linear();
    const SPAvector& v = t.translation();
    gp_Trsf trsf;
    // Values go in row by row with the translation as fourth column. gp_Trsf holds only a uniform
    // scale and an orthogonal part, so callers must check is_similarity first.
    trsf.SetValues(column_element(m, 0, 0), column_element(m, 0, 1), column_element(m, 0, 2), v.x(),
                   column_element(m, 1, 0), column_element(m, 1, 1), column_element(m, 1, 2), v.y(),
                   column_element(m, 2, 0), column_element(m, 2, 1), column_element(m, 2, 2),
                   v.z());
    return trsf;
}

gp_GTrsf to_gp_gtrsf(const SPAtransf& t) {
    const SPAmatrix m = t.linear();
    const SPAvector& v = t.translation();
    gp_Mat mat(column_element(m, 0, 0), column_element(m, 0, 1), column_element(m, 0, 2),
               column_element(m, 1, 0), column_element(m, 1, 1), column_element(m, 1, 2),
               column_element(m, 2, 0), column_element(m, 2, 1), column_element(m, 2, 2));
    gp_GTrsf g;
    g.SetVectorialPart(mat);
    g.SetTranslationPart(gp_XYZ(v.x(), v.y(), v.z()));
    return g;
}

TopoDS_Shape transformed_shape(const TopoDS_Shape& shape, const SPAtransf& t) {
    if (shape.IsNull()) {
        return shape;
    }
    const double det = transf_determinant(t);
    // Also stops NaN and infinite determinants before any engine call. The bound is absolute: a
    // uniform scale of 1e-101 gives about 1e-303 and throws.
    if (!(std::fabs(det) > kSingular) || !std::isfinite(det)) {
        throw Standard_ConstructionError("singular transform");
    }
    // Must come before the similarity test, which rigid moves pass as well. Here only the location
    // changes and the geometry stays shared with the input.
    if (is_rigid(t)) {
        return shape.Moved(TopLoc_Location(to_gp_trsf(t)));
    }
    if (is_similarity(t)) {
        // Uniform scales and mirrors land here; Standard_True copies the geometry, so the source
        // shape is left alone.
        BRepBuilderAPI_Transform op(shape, to_gp_trsf(t), Standard_True);
        if (!op.IsDone()) {
            throw Standard_ConstructionError("transform failed");
        }
        return op.Shape();
    }
    // Shear and uneven scale, such as diag(2, 1, 1), need the general transform, which may turn
    // analytic surfaces into B-splines.
    BRepBuilderAPI_GTransform op(shape, to_gp_gtrsf(t), Standard_True);
    if (!op.IsDone()) {
        throw Standard_ConstructionError("transform failed");
    }
    return op.Shape();
}

TopoDS_Shape world_shape(const ENTITY* e) {
    const BODY* body = body_of(e);
    const SPAtransf* t = body ? body_transf(body) : nullptr;
    // Without a body or a transform the stored shape is already in world space.
    if (!t) {
        return shape_of(e);
    }
    return transformed_shape(shape_of(e), *t);
}
