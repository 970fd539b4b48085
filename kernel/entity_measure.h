// Measures of the kernel itself (not exported): total edge length and total face area of an
// entity in world coordinates, to the engine's integration accuracy (about 1e-9 relative).
#ifndef KAVO_KERNEL_ENTITY_MEASURE_H
#define KAVO_KERNEL_ENTITY_MEASURE_H

#include "kernel/entity.h"

// Sum of the lengths of the distinct edges at or below e; 0 for null.
double kernel_length(const ENTITY* e);
// Sum of the areas of the distinct faces at or below e; 0 for null.
double kernel_area(const ENTITY* e);

#endif
