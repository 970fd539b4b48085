// The kernel's point and vector value types: three doubles each, standard layout, no virtuals.
#ifndef KAVO_KERNEL_SPAPOSITION_H
#define KAVO_KERNEL_SPAPOSITION_H

#include "KAVOExport.h"
#include "kernel/acis_object.h"

class SPAvector;
class SPAunit_vector;

class KAVO_API SPAposition {
  public:
    SPAposition() : m_c{0.0, 0.0, 0.0} {}
    SPAposition(double x, double y, double z) : m_c{x, y, z} {}
    // A null pointer gives the origin.
    explicit SPAposition(const double* p)
        : m_c{p != nullptr ? p[0] : 0.0, p != nullptr ? p[1] : 0.0, p != nullptr ? p[2] : 0.0} {}

    double x() const { return m_c[0]; }
    double y() const { return m_c[1]; }
    double z() const { return m_c[2]; }
    double coordinate(int i) const { return m_c[i]; }
    double& coordinate(int i) { return m_c[i]; }
    void set_x(double v) { m_c[0] = v; }
    void set_y(double v) { m_c[1] = v; }
    void set_z(double v) { m_c[2] = v; }

    SPAposition& operator+=(const SPAvector& v);
    SPAposition& operator-=(const SPAvector& v);

  private:
    double m_c[3];
};

class KAVO_API SPAvector {
  public:
    SPAvector() : m_c{0.0, 0.0, 0.0} {}
    SPAvector(double x, double y, double z) : m_c{x, y, z} {}
    // A null pointer gives the zero vector.
    explicit SPAvector(const double* p)
        : m_c{p != nullptr ? p[0] : 0.0, p != nullptr ? p[1] : 0.0, p != nullptr ? p[2] : 0.0} {}

    double x() const { return m_c[0]; }
    double y() const { return m_c[1]; }
    double z() const { return m_c[2]; }
    double component(int i) const { return m_c[i]; }
    double& component(int i) { return m_c[i]; }
    void set_x(double v) { m_c[0] = v; }
    void set_y(double v) { m_c[1] = v; }
    void set_z(double v) { m_c[2] = v; }

    SPAvector& operator+=(const SPAvector& v);
    SPAvector& operator-=(const SPAvector& v);
    SPAvector& operator*=(double d);
    SPAvector& operator/=(double d);

    double len_sq() const { return m_c[0] * m_c[0] + m_c[1] * m_c[1] + m_c[2] * m_c[2]; }
    // Length without overflow or underflow for extreme components.
    double len() const;
    // True when len() <= tol (inclusive, so a zero vector is zero for tol 0).
    bool is_zero(double tol) const;
    // A unit vector perpendicular to this one: normalise(a x v) with a the world axis least
    // aligned with v (x, then y, then z on ties). The zero vector gives (0, 0, 0).
    SPAunit_vector orthogonal() const;

  private:
    double m_c[3];
};

// Meant to have length 1, but the constructors store the components as given (no normalising).
class KAVO_API SPAunit_vector : public SPAvector {
  public:
    SPAunit_vector() = default;
    SPAunit_vector(double x, double y, double z) : SPAvector(x, y, z) {}
    explicit SPAunit_vector(const double* p) : SPAvector(p) {}
};

SPAvector operator-(const SPAposition& a, const SPAposition& b);
SPAposition operator+(const SPAposition& p, const SPAvector& v);
SPAposition operator+(const SPAvector& v, const SPAposition& p);
SPAposition operator-(const SPAposition& p, const SPAvector& v);
SPAvector operator+(const SPAvector& a, const SPAvector& b);
SPAvector operator-(const SPAvector& a, const SPAvector& b);
SPAvector operator-(const SPAvector& v);
SPAunit_vector operator-(const SPAunit_vector& v);
SPAvector operator*(double d, const SPAvector& v);
SPAvector operator*(const SPAvector& v, double d);
SPAvector operator/(const SPAvector& v, double d);
SPAvector operator*(const SPAvector& a, const SPAvector& b);  // cross product a x b
double operator%(const SPAvector& a, const SPAvector& b);     // dot product
double operator%(const SPAposition& a, const SPAvector& b);
double operator%(const SPAvector& a, const SPAposition& b);

// v / |v|; the zero vector gives (0, 0, 0) without error.
SPAunit_vector normalise(const SPAvector& v);

// |p1 - p2| <= tol (inclusive); the default tolerance is the current SPAresabs.
logical same_point(const SPAposition& p1, const SPAposition& p2, double tol);
logical same_point(const SPAposition& p1, const SPAposition& p2);
// |v1 - v2| <= tol (inclusive); the default tolerance is the current SPAresabs.
logical same_vector(const SPAvector& v1, const SPAvector& v2, double tol);
logical same_vector(const SPAvector& v1, const SPAvector& v2);

// The direction tests are angular (scale-free): with a^ and b^ the normalised vectors, sin of the
// angle |a^ x b^| (or |a^ . b^| for perpendicular) is compared with tol, inclusive. A zero vector
// is never parallel, antiparallel, biparallel or perpendicular to anything (result 0). The
// default tolerance is the current SPAresnor.
logical parallel(const SPAvector& a, const SPAvector& b, double tol);  // and a . b > 0
logical parallel(const SPAvector& a, const SPAvector& b);
logical antiparallel(const SPAvector& a, const SPAvector& b, double tol);  // and a.b < 0
logical antiparallel(const SPAvector& a, const SPAvector& b);
logical biparallel(const SPAvector& a, const SPAvector& b, double tol);
logical biparallel(const SPAvector& a, const SPAvector& b);
logical perpendicular(const SPAvector& a, const SPAvector& b, double tol);
logical perpendicular(const SPAvector& a, const SPAvector& b);

// Angle from v1 to v2 measured counter-clockwise about z, in [0, 2*pi). Both are projected onto
// the plane perpendicular to z first (z need not be unit); a vanishing projection gives 0.
double angle_between(const SPAvector& v1, const SPAvector& v2, const SPAvector& z);

#endif
