#include "kernel/geom_utils.h"

SPAposition proj_pt_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                             const SPAunit_vector& normal) {
    const SPAunit_vector n = normalise(normal);
    return pt - ((pt - plane_pt) % n) * n;
}
