// The kernel's closed-form geometric utilities (plain math).
#ifndef KAVO_KERNEL_GEOM_UTILS_H
#define KAVO_KERNEL_GEOM_UTILS_H

#include "kernel/SPAposition.h"

// Foot of pt on the plane through plane_pt with the given normal: pt - ((pt - plane_pt) . n) n
// with n = normalise(normal), so the normal's length does not matter. A zero normal gives pt.
SPAposition proj_pt_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                             const SPAunit_vector& normal);

// Intersection of the line through line_pt along line_dir (any length, not normalised) with the
// plane through plane_pt with the given normal (normalised here). 1 with param (in units of
// line_dir) and the point written; 0 when the line is parallel to the plane
// (|line_dir . n| <= SPAresnor * |line_dir|, a zero direction or a zero normal), and then param
// and point are left untouched.
int intersect_line_plane(const SPAposition& line_pt, const SPAvector& line_dir,
                         const SPAposition& plane_pt, const SPAunit_vector& normal, double& param,
                         SPAposition& point);

#endif
