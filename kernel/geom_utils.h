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

// Rules shared by the functions below: a direction passed as SPAunit_vector is normalised here
// (its length does not matter), one passed as SPAvector is used as given (parameters are in its
// units). Two directions are parallel when the sine of their angle is at most SPAresnor; lengths
// and coincidences compare with SPAresabs (inclusive). A function that returns 0 (or less) leaves
// its outputs untouched unless it says otherwise.

// Foot of pt on the line through line_pt along dir; a zero dir gives line_pt.
SPAposition proj_pt_to_line(const SPAposition& pt, const SPAposition& line_pt,
                            const SPAunit_vector& dir);

// Closest points of two lines (directions normalised here, t1 and t2 in their units, so they are
// distances from p1 and p2). 1 for a unique pair. 0 for parallel lines or a zero direction, with
// the outputs still written: out1 = p1 (t1 = 0) and out2 its foot on line 2 (p2 when d2 is zero).
int closest_points(const SPAposition& p1, const SPAunit_vector& d1, const SPAposition& p2,
                   const SPAunit_vector& d2, double& t1, SPAposition& out1, double& t2,
                   SPAposition& out2);

// Intersection of two infinite lines, directions as given (t1, t2 in their units). 1 with out the
// middle of the two closest points when those lie within SPAresabs of each other; 0 for parallel
// lines, a zero direction or skew lines.
int line_line_intersect(const SPAposition& p1, const SPAvector& d1, double& t1,
                        const SPAposition& p2, const SPAvector& d2, double& t2, SPAposition& out);

// Points where the line meets the circle (centre, normal, radius), out[0] before out[1] along the
// line. A line in the circle's plane gives 2, 1 (tangent: |distance - radius| <= SPAresabs) or 0;
// a line piercing the plane gives 1 when the pierce point lies within SPAresabs of the circle,
// else 0; a line parallel to the plane off it, a zero direction or normal, a negative radius or a
// null out give 0. For 1, out[1] is left untouched.
int intersect_line_circle(const SPAposition& line_pt, const SPAunit_vector& line_dir,
                          const SPAposition& centre, const SPAunit_vector& normal, double radius,
                          SPAposition* out);

// Intersection of two coplanar circles with the common normal (c2 is projected into c1's plane).
// 2 with out1 = m + h (n x u) and out2 = m - h (n x u), u pointing from c1 to c2 and m the foot of
// the common chord; 1 when tangent (the centre distance within SPAresabs of r1 + r2 or |r1 - r2|),
// both outputs the touching point; -1 for coincident circles (concentric, equal radii); 0 when
// apart, nested, concentric with different radii, or for a zero normal or a negative radius.
int intersect_2_circles(const SPAposition& c1, double r1, const SPAposition& c2, double r2,
                        const SPAunit_vector& normal, SPAposition& out1, SPAposition& out2);

// Circle through three points: 1 with its centre, the unit normal of p1, p2, p3 turning
// counter-clockwise, and the radius; 0 when two points coincide or the three are collinear.
int circle_3_pos(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3,
                 SPAposition& centre, SPAunit_vector& normal, double& radius);

// 1 when every point lies within tol of the line through the first point and the point farthest
// from it (so fewer than two distinct points are collinear too, and count <= 0 gives 1); 0 when a
// point lies off that line or points is null with count > 0.
int collinear(int count, const SPAposition* points, double tol);

// Distance from pt to the line through line_pt along dir (as given) and the foot's parameter:
// foot = line_pt + param * dir. 1; 0 for a zero dir.
int dist_pt_to_line(const SPAposition& pt, const SPAposition& line_pt, const SPAvector& dir,
                    double& dist, double& param);

// Distance from pt to the line through line_pt along dir; a zero dir gives |pt - line_pt|.
double distance_to_line(const SPAposition& pt, const SPAposition& line_pt,
                        const SPAunit_vector& dir);

// Signed distance (pt - plane_pt) . n: positive on the side the normal points to; a zero normal
// gives 0.
double distance_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                         const SPAunit_vector& normal);

// Plane through count points: root = their centroid, unit normal from the widest triangle of
// them, turned to agree with the points' winding (Newell's normal) when they have one. 1; 0 for
// fewer than 3 points, a null array, collinear points or a point farther than SPAresabs from the
// plane.
int get_plane_from_points(int count, const SPAposition* points, SPAposition& root,
                          SPAunit_vector& normal);
// Plane through three points: root = p1, normal = normalise((p2 - p1) x (p3 - p1)). 1; 0 when
// p3 lies within SPAresabs of the line p1 p2 or p1 and p2 coincide.
int get_plane_from_points(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3,
                          SPAposition& root, SPAunit_vector& normal);

// Point common to three planes. 1; 0 when |n1 . (n2 x n3)| of the normalised normals is at most
// tol (two of the planes parallel or the three sharing a direction).
int intersect_3_planes(const SPAposition& p1, const SPAunit_vector& n1, const SPAposition& p2,
                       const SPAunit_vector& n2, const SPAposition& p3, const SPAunit_vector& n3,
                       SPAposition& out, double tol);

// Line common to two planes: line_dir = normalise(n1 x n2), line_pt its point closest to p1. 1;
// 0 for parallel planes or a zero normal.
int intersect_plane_plane(const SPAposition& p1, const SPAunit_vector& n1, const SPAposition& p2,
                          const SPAunit_vector& n2, SPAposition& line_pt, SPAunit_vector& line_dir);

#endif
