// Solid primitives. Each gives a new body without transform, owned by the caller; a size at or
// below SPAresabs (or negative) gives KERNEL_BAD_ARGUMENT and leaves body null.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_PRIMITIVES_H
#define KAVO_KERNEL_API_PRIMITIVES_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/outcome.h"

// A box x by y by z centred at the origin, edges along the axes.
KAVO_API outcome api_make_cuboid(double x, double y, double z, BODY*& body);

// A cylinder, cone or frustum from the centre of the bottom to the centre of the top. The bottom
// is an ellipse of radii major and minor (a circle when they agree within SPAresabs); the top is
// the same ellipse scaled by top_major / major (an apex for 0). The major axis points towards
// xpt (projected onto the bottom plane); without xpt (or when it lies on the axis) it follows
// the x axis of compute_axes_from_z of the axis direction, i.e. the world x axis for an axis
// along z.
KAVO_API outcome api_solid_cylinder_cone(const SPAposition& bottom, const SPAposition& top,
                                         double major, double minor, double top_major,
                                         const SPAposition* xpt, BODY*& body);

KAVO_API outcome api_solid_sphere(const SPAposition& centre, double radius, BODY*& body);

// A ring torus about the z axis through the centre. The minor radius must lie below the major
// one (self-intersecting tori are refused).
KAVO_API outcome api_solid_torus(const SPAposition& centre, double major, double minor,
                                 BODY*& body);

#endif
