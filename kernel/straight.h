// The kernel's infinite straight line.
#ifndef KAVO_KERNEL_STRAIGHT_H
#define KAVO_KERNEL_STRAIGHT_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

// Root point, direction and parameter scale, held exactly as written (the direction is not
// normalised here). The point at parameter t is root + t * param_scale * direction.
class KAVO_API straight : public ACIS_OBJECT {
  public:
    // Root (0, 0, 0), direction +x, scale 1.
    straight() : direction(1.0, 0.0, 0.0) {}
    straight(const SPAposition& root, const SPAunit_vector& dir, double scale = 1.0)
        : root_point(root), direction(dir), param_scale(scale) {}
    straight(const straight&) = default;
    straight& operator=(const straight&) = default;
    ~straight() = default;

    SPAposition eval_position(double t) const { return root_point + (t * param_scale) * direction; }

    SPAposition root_point;
    SPAunit_vector direction;
    double param_scale = 1.0;
};

#endif
