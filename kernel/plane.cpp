/*
 * Moves a plane by a transform and tests a point's distance measured along its normal.
 */
#include "kernel/plane.h"

#include <cmath>

#include "kernel/SPAmatrix.h"
#include "kernel/SPAtransf.h"

plane& plane::operator*=(const SPAtransf& t) {
    root_point *= t;
    const SPAmatrix linear = t.linear();
    if (linear.determinant() == 0.0) {
        normal = normalise(normal * linear);
        return *this;
    }
    // Scaling x by 2 takes direction (1, 1, 0) to (0.5, 1, 0) before normalising.
    normal = normalise(normal * linear.inverse().transpose());
    return *this;
}

logical plane::test_point_tol(const SPAposition& p, double tol) const {
    return std::fabs((p - root_point) % normal) <= tol ? TRUE : FALSE;
}
