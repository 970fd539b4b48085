/*
 * Closed-form constructions on points, lines, planes and circles, where % is the dot product and *
 * between two vectors the cross product. Directions typed as unit vectors are normalised again on
 * entry, and a zero one stays zero, which is what the len_sq() == 0.0 tests detect. Failure tests
 * come before the outputs are written, so callers keep their old values on a 0 return;
 * closest_points is the exception and fills its outputs for parallel lines too. The projections
 * and distance functions serve as building blocks for the intersections.
 */
#include "kernel/geom_utils.h"

#include <algorithm>
#include <cmath>

#include "kernel/tolerance.h"

SPAposition proj_pt_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                             const SPAunit_vector& normal) {
    const SPAunit_vector n = normalise(normal);
    return pt - ((pt - plane_pt) % n) * n;
}

int intersect_line_plane(const SPAposition& line_pt, const SPAvector& line_dir,
                         const SPAposition& plane_pt, const SPAunit_vector& normal, double& param,
                         SPAposition& point) {
    const SPAunit_vector n = normalise(normal);
    const double denom = line_dir % n;
    const double scale = line_dir.len();
    // The ratio |denom| / scale is the sine of the angle between line and plane, so scaling the
    // tolerance by the direction's length makes the test independent of that length. The zero
    // tests come first for degenerate input.
    if (scale == 0.0 || n.len_sq() == 0.0 || std::fabs(denom) <= SPAresnor * scale) {
        return 0;
    }
    const double t = ((plane_pt - line_pt) % n) / denom;
    // The quotient can still overflow for extreme coordinates, so it is checked before either
    // output is touched.
    if (!std::isfinite(t)) {
        return 0;
    }
    param = t;
    point = line_pt + t * line_dir;
    return 1;
}

namespace {

// Sine of the angle between two unit vectors at most SPAresnor (either of them zero counts too).
bool unit_dirs_parallel(const SPAvector& a, const SPAvector& b) {
    // For unit vectors the cross product's length is the sine of the angle, so opposite directions
    // count as parallel as well.
    return (a * b).len() <= SPAresnor;
}

}  // namespace

SPAposition proj_pt_to_line(const SPAposition& pt, const SPAposition& line_pt,
                            const SPAunit_vector& dir) {
    const SPAunit_vector d = normalise(dir);
    return line_pt + ((pt - line_pt) % d) * d;
}

int closest_points(const SPAposition& p1, const SPAunit_vector& d1, const SPAposition& p2,
                   const SPAunit_vector& d2, double& t1, SPAposition& out1, double& t2,
                   SPAposition& out2) {
    const SPAunit_vector u1 = normalise(d1);
    const SPAunit_vector u2 = normalise(d2);
    if (u1.len_sq() == 0.0 || u2.len_sq() == 0.0 || unit_dirs_parallel(u1, u2)) {
        t1 = 0.0;
        out1 = p1;
        t2 = (p1 - p2) % u2;
        out2 = p2 + t2 * u2;
        return 0;
    }
    // Minimise |p1 + s u1 - p2 - t u2| for unit u1, u2: a 2x2 system with c = u1 . u2.
    const SPAvector w = p1 - p2;
    const double c = u1 % u2;
    const double e1 = u1 % w;
    const double e2 = u2 % w;
    // This is the squared sine of the angle between the lines. For the x axis from the origin and
    // a line along y through (3, 4, 5), c = 0, e1 = -3 and e2 = -4, so s = 3 and t = -4: the
    // points are (3, 0, 0) and (3, 0, 5).
    const double det = 1.0 - c * c;
    const double s = (c * e2 - e1) / det;
    const double t = (e2 - c * e1) / det;
    t1 = s;
    out1 = p1 + s * u1;
    t2 = t;
    out2 = p2 + t * u2;
    return 1;
}

int line_line_intersect(const SPAposition& p1, const SPAvector& d1, double& t1,
                        const SPAposition& p2, const SPAvector& d2, double& t2, SPAposition& out) {
    const double len1 = d1.len();
    const double len2 = d2.len();
    if (len1 == 0.0 || len2 == 0.0) {
        return 0;
    }
    double s = 0.0;
    double t = 0.0;
    SPAposition q1;
    SPAposition q2;
    if (closest_points(p1, SPAunit_vector(d1.x(), d1.y(), d1.z()), p2,
                       SPAunit_vector(d2.x(), d2.y(), d2.z()), s, q1, t, q2) == 0) {
        return 0;
    }
    // A gap between the closest points means the lines are skew and pass each other without
    // meeting.
    if ((q2 - q1).len() > SPAresabs) {
        return 0;
    }
    // closest_points returns distances, so they are divided by the direction lengths to suit the
    // caller's units: s = 3 along (2, 0, 0) becomes t1 = 1.5.
    t1 = s / len1;
    t2 = t / len2;
    out = q1 + 0.5 * (q2 - q1);
    return 1;
}

int intersect_line_circle(const SPAposition& line_pt, const SPAunit_vector& line_dir,
                          const SPAposition& centre, const SPAunit_vector& normal, double radius,
                          SPAposition* out) {
    const SPAunit_vector d = normalise(line_dir);
    const SPAunit_vector n = normalise(normal);
    if (out == nullptr || radius < 0.0 || d.len_sq() == 0.0 || n.len_sq() == 0.0) {
        return 0;
    }
    // Signed height of line_pt above the circle's plane; it gives the step to the pierce point
    // and, for a parallel line, tells whether the line lies in the plane.
    const double off_plane = (line_pt - centre) % n;
    if (std::fabs(d % n) > SPAresnor) {
        // The line pierces the circle's plane once.
        const SPAposition q = line_pt - (off_plane / (d % n)) * d;
        if (std::fabs((q - centre).len() - radius) > SPAresabs) {
            return 0;
        }
        out[0] = q;
        return 1;
    }
    if (std::fabs(off_plane) > SPAresabs) {
        return 0;
    }
    const SPAposition foot = proj_pt_to_line(centre, line_pt, d);
    const double h = (foot - centre).len();
    // Tangency is tested before h > radius so that a line passing just outside, within tolerance,
    // still touches.
    if (std::fabs(h - radius) <= SPAresabs) {
        out[0] = foot;
        return 1;
    }
    if (h > radius) {
        return 0;
    }
    // Here h is below the radius, so the product is positive; the factored form loses less
    // precision than a difference of squares when the two are close. Radius 5 and h = 3 give
    // sqrt(2 * 8) = 4. Subtracting first keeps the points in order along d.
    const double half = std::sqrt((radius - h) * (radius + h));
    out[0] = foot - half * d;
    out[1] = foot + half * d;
    return 2;
}

int intersect_2_circles(const SPAposition& c1, double r1, const SPAposition& c2, double r2,
                        const SPAunit_vector& normal, SPAposition& out1, SPAposition& out2) {
    const SPAunit_vector n = normalise(normal);
    if (n.len_sq() == 0.0 || r1 < 0.0 || r2 < 0.0) {
        return 0;
    }
    const SPAposition c2p = proj_pt_to_plane(c2, c1, n);
    const SPAvector between = c2p - c1;
    const double dist = between.len();
    // Concentric circles must leave here, since the code below divides by dist and needs a
    // direction between the centres.
    if (dist <= SPAresabs) {
        return std::fabs(r1 - r2) <= SPAresabs ? -1 : 0;
    }
    const double outer = r1 + r2;
    const double inner = std::fabs(r1 - r2);
    if (dist > outer + SPAresabs || dist < inner - SPAresabs) {
        return 0;
    }
    const SPAunit_vector u = normalise(between);
    // Distance from c1 to the common chord along u, and the chord's half length.
    const double a = (dist * dist + r1 * r1 - r2 * r2) / (2.0 * dist);
    // The value a is signed: with r1 = 3, r2 = 5 and dist = 3 it is -7/6, which puts the chord
    // behind c1. With both radii 5 and dist = 6, a = 3 and the half chord is 4.
    const SPAposition m = c1 + a * u;
    if (std::fabs(dist - outer) <= SPAresabs || std::fabs(dist - inner) <= SPAresabs) {
        out1 = m;
        out2 = m;
        return 1;
    }
    // The clamp keeps a rounding error near tangency from turning the root into NaN.
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const SPAvector across = h * (n * u);
    out1 = m + across;
    out2 = m - across;
    return 2;
}

int circle_3_pos(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3,
                 SPAposition& centre, SPAunit_vector& normal, double& radius) {
    const SPAvector a = p1 - p3;
    const SPAvector b = p2 - p3;
    const SPAvector axb = a * b;
    // The lengths catch coincident points; the last term compares the sine of the angle at p3 with
    // SPAresnor, so the collinearity test does not depend on the triangle's size.
    if (a.len() <= SPAresabs || b.len() <= SPAresabs || (p2 - p1).len() <= SPAresabs ||
        axb.len() <= SPAresnor * a.len() * b.len()) {
        return 0;
    }
    // Circumcentre relative to p3, hence its length is the radius. For (2, 0, 0), (0, 2, 0) and
    // the origin the numerator is (32, 32, 0) and the divisor 32, giving (1, 1, 0) and radius
    // sqrt(2).
    const SPAvector offset = ((a.len_sq() * b - b.len_sq() * a) * axb) / (2.0 * axb.len_sq());
    centre = p3 + offset;
    normal = normalise((p2 - p1) * (p3 - p1));
    radius = offset.len();
    return 1;
}

int collinear(int count, const SPAposition* points, double tol) {
    if (count <= 0) {
        return 1;
    }
    if (points == nullptr) {
        return 0;
    }
    const SPAposition& first = points[0];
    // The longest available baseline fixes the direction; a neighbour close to the first point
    // would let tiny position errors swing the line.
    int farthest = 0;
    for (int i = 1; i < count; ++i) {
        if ((points[i] - first).len_sq() > (points[farthest] - first).len_sq()) {
            farthest = i;
        }
    }
    const SPAvector dir = points[farthest] - first;
    // If even the farthest point is within tol, so are the others, and there is no usable
    // direction to test against.
    if (dir.len() <= tol) {
        return 1;
    }
    const SPAunit_vector d = normalise(dir);
    for (int i = 1; i < count; ++i) {
        if (distance_to_line(points[i], first, d) > tol) {
            return 0;
        }
    }
    return 1;
}

int dist_pt_to_line(const SPAposition& pt, const SPAposition& line_pt, const SPAvector& dir,
                    double& dist, double& param) {
    const double len_sq = dir.len_sq();
    // The finiteness test also rejects a squared length that overflowed or is NaN.
    if (len_sq == 0.0 || !std::isfinite(len_sq)) {
        return 0;
    }
    // Dividing by the squared length gives the parameter in units of dir: for (3, 4, 0) and dir
    // (2, 0, 0) from the origin, 6 / 4 = 1.5, with the foot at (3, 0, 0) and distance 4.
    const double t = ((pt - line_pt) % dir) / len_sq;
    param = t;
    dist = (pt - (line_pt + t * dir)).len();
    return 1;
}

double distance_to_line(const SPAposition& pt, const SPAposition& line_pt,
                        const SPAunit_vector& dir) {
    const SPAunit_vector d = normalise(dir);
    if (d.len_sq() == 0.0) {
        return (pt - line_pt).len();
    }
    // With d of unit length, the cross product's length is the perpendicular distance.
    return ((pt - line_pt) * d).len();
}

double distance_to_plane(const SPAposition& pt, const SPAposition& plane_pt,
                         const SPAunit_vector& normal) {
    return (pt - plane_pt) % normalise(normal);
}

int get_plane_from_points(int count, const SPAposition* points, SPAposition& root,
                          SPAunit_vector& normal) {
    if (count < 3 || points == nullptr) {
        return 0;
    }
    SPAvector sum;
    // Sums over the closed polygon, hence the modulo that joins the last point to the first. A
    // counter-clockwise unit square in the xy plane gives (0, 0, 2). Only its sign against n is
    // used, because it can cancel to zero for a self-crossing outline.
    SPAvector newell;
    for (int i = 0; i < count; ++i) {
        const SPAposition& p = points[i];
        const SPAposition& q = points[(i + 1) % count];
        sum += SPAvector(p.x(), p.y(), p.z());
        newell += SPAvector((p.y() - q.y()) * (p.z() + q.z()), (p.z() - q.z()) * (p.x() + q.x()),
                            (p.x() - q.x()) * (p.y() + q.y()));
    }
    const SPAposition centroid = SPAposition(0, 0, 0) + sum / count;
    // The point farthest from the centroid, then the one spanning the widest triangle with it.
    int farthest = 0;
    for (int i = 1; i < count; ++i) {
        if ((points[i] - centroid).len_sq() > (points[farthest] - centroid).len_sq()) {
            farthest = i;
        }
    }
    const SPAvector arm = points[farthest] - centroid;
    SPAvector widest;
    for (int i = 0; i < count; ++i) {
        const SPAvector cross = arm * (points[i] - centroid);
        if (cross.len_sq() > widest.len_sq()) {
            widest = cross;
        }
    }
    // The second point must stand off the line centroid-farthest by more than SPAresabs.
    if (arm.len() <= SPAresabs || widest.len() <= SPAresabs * arm.len()) {
        return 0;
    }
    SPAunit_vector n = normalise(widest);
    // The sign of the widest cross product depends on which points were picked, so the winding
    // decides; without a winding the dot product is 0 and n stays as it is.
    if (newell % n < 0.0) {
        n = -n;
    }
    // The normal came from just two points and the centroid, so every point is checked against the
    // plane before the outputs are written.
    for (int i = 0; i < count; ++i) {
        if (std::fabs((points[i] - centroid) % n) > SPAresabs) {
            return 0;
        }
    }
    root = centroid;
    normal = n;
    return 1;
}

int get_plane_from_points(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3,
                          SPAposition& root, SPAunit_vector& normal) {
    const SPAvector chord = p2 - p1;
    // The chord length is tested first so that coincident p1 and p2 never reach the division by
    // direction; the second test measures the triangle's height, a length and not an angle.
    if (chord.len() <= SPAresabs || distance_to_line(p3, p1, normalise(chord)) <= SPAresabs) {
        return 0;
    }
    root = p1;
    normal = normalise(chord * (p3 - p1));
    return 1;
}

int intersect_3_planes(const SPAposition& p1, const SPAunit_vector& n1, const SPAposition& p2,
                       const SPAunit_vector& n2, const SPAposition& p3, const SPAunit_vector& n3,
                       SPAposition& out, double tol) {
    const SPAunit_vector u1 = normalise(n1);
    const SPAunit_vector u2 = normalise(n2);
    const SPAunit_vector u3 = normalise(n3);
    const SPAvector c23 = u2 * u3;
    const double det = u1 % c23;
    // The negated comparison also rejects a NaN determinant, and the separate zero test prevents a
    // division by zero if a negative tol is passed.
    if (!(std::fabs(det) > tol) || det == 0.0) {
        return 0;
    }
    // Each p % u is a plane's signed offset from the origin. For the planes x = 1, y = 2 and z = 3
    // det is 1 and the sum is (1, 2, 3).
    const SPAvector sum = (p1 % u1) * c23 + (p2 % u2) * (u3 * u1) + (p3 % u3) * (u1 * u2);
    out = SPAposition(0, 0, 0) + sum / det;
    return 1;
}

int intersect_plane_plane(const SPAposition& p1, const SPAunit_vector& n1, const SPAposition& p2,
                          const SPAunit_vector& n2, SPAposition& line_pt,
                          SPAunit_vector& line_dir) {
    const SPAunit_vector u1 = normalise(n1);
    const SPAunit_vector u2 = normalise(n2);
    if (u1.len_sq() == 0.0 || u2.len_sq() == 0.0 || unit_dirs_parallel(u1, u2)) {
        return 0;
    }
    // The point p1 + a u1 + b u2 lies on both planes and is the line's point closest to p1.
    const double c = u1 % u2;
    // Staying on plane 1 requires a + b c = 0 and reaching plane 2 requires a c + b = e, hence b =
    // e / (1 - c * c) and a = -c b. With c = 0.8 and e = 1.8, b = 5 and a = -4. The step has no
    // component along the line, which makes the point the closest one to p1.
    const double e = (p2 - p1) % u2;
    const double b = e / (1.0 - c * c);
    line_pt = p1 + (-c * b) * u1 + b * u2;
    line_dir = normalise(u1 * u2);
    return 1;
}
