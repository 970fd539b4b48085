// Building helpers of the kernel itself (not exported): bodies made directly from points.
#ifndef KAVO_KERNEL_ENTITY_BUILD_H
#define KAVO_KERNEL_ENTITY_BUILD_H

#include <vector>

#include "kernel/SPAposition.h"
#include "kernel/entity.h"

// A wire body of straight edges through the points (closed back to the first when asked); null
// for fewer than two distinct points.
BODY* kernel_polyline_wire(const std::vector<SPAposition>& points, bool closed);

#endif
