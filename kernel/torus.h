// The kernel's torus.
#ifndef KAVO_KERNEL_TORUS_H
#define KAVO_KERNEL_TORUS_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

// Centre, axis normal, major and minor radius, held exactly as written: the normal is not
// normalised here and the radii are not checked.
class KAVO_API torus : public ACIS_OBJECT {
  public:
    // Centre (0, 0, 0), normal +z, major radius 2, minor radius 1: a usable ring torus.
    torus() : normal(0.0, 0.0, 1.0) {}
    torus(const SPAposition& c, const SPAunit_vector& n, double major, double minor)
        : centre(c), normal(n), major_radius(major), minor_radius(minor) {}
    torus(const torus&) = default;
    torus& operator=(const torus&) = default;
    ~torus() = default;

    SPAposition centre;
    SPAunit_vector normal;
    double major_radius = 2.0;
    double minor_radius = 1.0;
};

#endif
