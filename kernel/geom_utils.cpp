#include "kernel/geom_utils.h"

#include <cmath>

#include "kernel/tolerance.h"

SPAposition proj_pt_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                             const SPAunit_vector& normal) {
    const SPAunit_vector n = normalise(normal);
    return pt - ((pt - plane_pt) % n) * n;
}

int intersect_line_plane(const SPAposition& line_pt, const SPAvector& line_dir,
                         const SPAposition& plane_pt, const SPAunit_vector& normal, double& param,
                         SPAposition& point) {
    const SPAunit_vector n = normalise(normal);
    const double denom = line_dir % n;
    const double scale = line_dir.len();
    if (scale == 0.0 || n.len_sq() == 0.0 || std::fabs(denom) <= SPAresnor * scale) {
        return 0;
    }
    const double t = ((plane_pt - line_pt) % n) / denom;
    if (!std::isfinite(t)) {
        return 0;
    }
    param = t;
    point = line_pt + t * line_dir;
    return 1;
}
