// Building helpers of the kernel itself (not exported): bodies made directly from points.
#ifndef KAVO_KERNEL_ENTITY_BUILD_H
#define KAVO_KERNEL_ENTITY_BUILD_H

#include <vector>

#include "kernel/SPAposition.h"
#include "kernel/entity.h"

// A wire body of straight edges through the points (closed back to the first when asked); null
// for fewer than two distinct points.
BODY* kernel_polyline_wire(const std::vector<SPAposition>& points, bool closed);
// A sheet body of one planar face bounded by the closed polygon through the points; null when
// the points do not span a plane.
BODY* kernel_planar_sheet(const std::vector<SPAposition>& outline);

#endif
