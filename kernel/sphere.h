// The kernel's sphere.
#ifndef KAVO_KERNEL_SPHERE_H
#define KAVO_KERNEL_SPHERE_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

// Centre and radius, held exactly as written (no check of the radius).
class KAVO_API sphere : public ACIS_OBJECT {
  public:
    // Centre (0, 0, 0), radius 1: a usable unit sphere.
    sphere() = default;
    sphere(const SPAposition& c, double r) : centre(c), radius(r) {}
    sphere(const sphere&) = default;
    sphere& operator=(const sphere&) = default;
    ~sphere() = default;

    SPAposition centre;
    double radius = 1.0;
};

#endif
