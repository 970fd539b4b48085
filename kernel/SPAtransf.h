// The kernel's affine transform. A point maps as p' = (p * affine) * scaling + translation (row
// vectors). Fields in order: affine part, translation, scaling, one 32-bit flag word.
#ifndef KAVO_KERNEL_SPATRANSF_H
#define KAVO_KERNEL_SPATRANSF_H

#include <cstdint>

#include "KAVOExport.h"
#include "kernel/SPAmatrix.h"
#include "kernel/SPAposition.h"

class KAVO_API SPAtransf {
  public:
    // Bits of the flag word, lowest first; the other 28 bits mean nothing and are kept as stored.
    static constexpr std::uint32_t kRotate = 1u;
    static constexpr std::uint32_t kReflect = 2u;
    static constexpr std::uint32_t kShear = 4u;
    static constexpr std::uint32_t kIdentity = 8u;

    // The identity: identity affine part, zero translation, scaling 1, only the identity bit set.
    SPAtransf();
    // Stores every field exactly as given, flags included; nothing is recomputed.
    SPAtransf(const SPAmatrix& affine, const SPAvector& translation, double scaling, logical rotate,
              logical reflect, logical shear, logical identity);

    // Builds the transform p -> p * linear + translation. The linear part is split into scaling
    // and affine part: when its rows have equal lengths and are mutually perpendicular (relative
    // tolerance SPAresnor) the scaling is that length and shear is clear; otherwise the scaling is
    // the root of the sum of all nine squares and shear is set. A zero linear part gives the
    // identity affine part with scaling 0; a non-finite one a zero affine part, scaling 0 and
    // shear set. The other flags follow the rules below.
    static SPAtransf from_linear(const SPAmatrix& linear, const SPAvector& translation);

    const SPAmatrix& affine() const { return m_affine; }
    const SPAvector& translation() const { return m_translation; }
    double scaling() const { return m_scaling; }
    // affine * scaling: the linear part of the map.
    SPAmatrix linear() const;
    logical rotate() const { return (m_flags & kRotate) != 0; }
    logical reflect() const { return (m_flags & kReflect) != 0; }
    logical shear() const { return (m_flags & kShear) != 0; }
    logical identity() const { return (m_flags & kIdentity) != 0; }
    std::uint32_t flags() const { return m_flags; }
    // Sets or clears the given bits, leaving every other bit as it is.
    void set_flag(std::uint32_t bit, bool on);

    // Tolerant comparison of the maps, flags ignored: every element of the linear parts within
    // SPAresnor and the translations within SPAresabs (both inclusive).
    bool operator==(const SPAtransf& t) const;
    bool operator!=(const SPAtransf& t) const { return !(*this == t); }
    // this = this * t (this applied first, then t).
    SPAtransf& operator*=(const SPAtransf& t);
    // The inverse map. A singular transform (zero scaling or singular affine part) has none: it
    // gives the map of every point to the origin (zero linear part, zero translation).
    SPAtransf inverse() const;

  private:
    SPAmatrix m_affine;
    SPAvector m_translation;
    double m_scaling;
    std::uint32_t m_flags;
};

// Flags of a computed transform (builders, products, inverses):
// - rotate: set unless row 0 of the affine part is biparallel to x and row 1 to y (SPAresnor),
//   the rule the 4 by 4 import uses too (so a half turn about an axis does not count);
// - reflect: set when the affine part's determinant is negative;
// - shear: as from_linear decides;
// - identity: set when the other three are clear, the scaling is 1 and the translation 0, both
//   within SPAresnor (so rounding in a product with its inverse still counts as the identity).
// Nothing in the kernel skips work because of a flag: the map is always computed from the values.

// a applied first, then b.
SPAtransf operator*(const SPAtransf& a, const SPAtransf& b);

// Point times transform (translation applies).
SPAposition operator*(const SPAposition& p, const SPAtransf& t);
SPAposition& operator*=(SPAposition& p, const SPAtransf& t);
// Vector times transform: (v * affine) * scaling, no translation.
SPAvector operator*(const SPAvector& v, const SPAtransf& t);
SPAvector& operator*=(SPAvector& v, const SPAtransf& t);
// Unit vector times transform: normalise(v * affine); a non-unit input comes back with length 1
// (or 0 for a zero result).
SPAunit_vector operator*(const SPAunit_vector& v, const SPAtransf& t);
SPAunit_vector& operator*=(SPAunit_vector& v, const SPAtransf& t);

// Uniform scale about the origin; a negative factor is a point reflection (affine -I, scaling
// |s|, reflect set).
SPAtransf scale_transf(double s);
// Scale by sx, sy, sz about the origin, split as from_linear does.
SPAtransf scale_transf(double sx, double sy, double sz);
// Right-hand rotation by angle (radians) about the axis through the origin (normalised here;
// a zero axis gives the identity). rotate_transf(-pi/2, z) turns (1, 0, 0) into (0, -1, 0).
SPAtransf rotate_transf(double angle, const SPAvector& axis);
// Mirror in the plane through the origin perpendicular to n (normalised here); reflect is set.
// A zero n gives the identity.
SPAtransf reflect_transf(const SPAvector& n);
// Pure translation; flags clear, identity only for a zero vector.
SPAtransf translate_transf(const SPAvector& v);
// Local frame to world: the local point (u, v, w) goes to origin + u X + v Y + w Z with
// X = normalise(x), Z = normalise(X * y), Y = Z * X (y is made perpendicular to x; the frame is
// right-handed). When x is zero or parallel to y only the translation by origin remains.
SPAtransf coordinate_transf(const SPAposition& origin, const SPAunit_vector& x,
                            const SPAunit_vector& y);
// Right-handed axes x, y for the direction z (normalised here): when |z.x| and |z.y| are both
// below 1/64, x = normalise((0, 1, 0) * z), else x = normalise((0, 0, 1) * z); then y = z * x.
// So z = (0, 0, 1) gives x = (1, 0, 0), y = (0, 1, 0). A zero z gives x = (1, 0, 0),
// y = (0, 1, 0).
void compute_axes_from_z(const SPAunit_vector& z, SPAunit_vector& x, SPAunit_vector& y);

#endif
