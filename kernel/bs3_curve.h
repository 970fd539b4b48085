// The kernel's 3D B-spline curves, held behind an opaque handle: made from analytic curves,
// projected, measured and evaluated. A handle that a call returns belongs to the caller, who
// releases it with bs3_curve_delete. Every call accepts a null handle and never throws.
#ifndef KAVO_KERNEL_BS3_CURVE_H
#define KAVO_KERNEL_BS3_CURVE_H

#include "kernel/SPAinterval.h"
#include "kernel/SPAposition.h"

class bounded_arc;
class plane;
class straight;

class bs3_curve_def;
typedef bs3_curve_def* bs3_curve;

// The arc as an exact rational B-spline running the same way as the arc; null for an arc without
// radius or span.
bs3_curve make_bs3_curve(const bounded_arc& arc);

// The curve projected onto the plane along the line's direction (a parallel projection, so an
// arc becomes an exact elliptic arc). Only the line's direction is used. Null for a null curve,
// a zero direction or normal, or a direction parallel to the plane (sine of its angle with the
// plane below SPAresnor).
bs3_curve bs3_curve_project(bs3_curve crv, const plane& pl, const straight& along);

// Arc length of the curve over its whole range (0 for null).
double bs3_curve_length(bs3_curve crv);
// The parameter range ([0, 0] for null).
SPAinterval bs3_curve_range(bs3_curve crv);
// The point at parameter t, clamped into the range (the origin for null).
SPAposition bs3_curve_position(double t, bs3_curve crv);

// Frees the curve and sets the handle to null (null is fine).
void bs3_curve_delete(bs3_curve& crv);

#endif
