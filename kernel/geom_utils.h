// The kernel's closed-form geometric utilities (plain math).
#ifndef KAVO_KERNEL_GEOM_UTILS_H
#define KAVO_KERNEL_GEOM_UTILS_H

#include "kernel/SPAposition.h"

// Foot of pt on the plane through plane_pt with the given normal: pt - ((pt - plane_pt) . n) n
// with n = normalise(normal), so the normal's length does not matter. A zero normal gives pt.
SPAposition proj_pt_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                             const SPAunit_vector& normal);

#endif
