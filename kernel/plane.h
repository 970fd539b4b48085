// The kernel's infinite plane.
#ifndef KAVO_KERNEL_PLANE_H
#define KAVO_KERNEL_PLANE_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

class SPAtransf;

// Root point and normal, held exactly as written: the normal is meant to be unit and is not
// normalised here (the library's planes keep it so).
class KAVO_API plane : public ACIS_OBJECT {
  public:
    // Root (0, 0, 0), normal +z: the world xy plane.
    plane() : normal(0.0, 0.0, 1.0) {}
    plane(const SPAposition& root, const SPAunit_vector& n) : root_point(root), normal(n) {}
    plane(const plane&) = default;
    plane& operator=(const plane&) = default;
    ~plane() = default;

    // Root mapped as a point; normal mapped as a normal, normalise(n * (L^-1)^T) for the linear
    // part L, so it stays perpendicular under shear and uneven scale (a singular L maps it as a
    // plain direction instead).
    plane& operator*=(const SPAtransf& t);

    // |(p - root) . normal| <= tol (inclusive), with the stored normal as it is.
    logical test_point_tol(const SPAposition& p, double tol) const;

    SPAposition root_point;
    SPAunit_vector normal;
};

#endif
