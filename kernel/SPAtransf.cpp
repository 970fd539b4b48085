/*
 * Builds, combines, inverts and applies affine transforms. Builders, products and inverses all
 * work out a plain linear matrix and a translation and hand them to from_linear(), which splits
 * the matrix into scaling and affine part and has classify() derive the flags afresh. Applying a
 * transform goes the other way: points and vectors use linear(), while unit vectors use the affine
 * part alone and are normalised.
 */
#include "kernel/SPAtransf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kernel/tolerance.h"

namespace {

const SPAvector kXAxis(1.0, 0.0, 0.0);
const SPAvector kYAxis(0.0, 1.0, 0.0);

SPAmatrix zero_matrix() {
    return SPAmatrix(SPAvector(), SPAvector(), SPAvector());
}

// Rows of equal length and mutually perpendicular, relative to the largest squared row length.
bool conformal(const SPAmatrix& m) {
    const double m0 = m.row(0).len_sq();
    const double m1 = m.row(1).len_sq();
    const double m2 = m.row(2).len_sq();
    // Lengths are compared squared, so the tolerance scales with the square too: doubling the
    // matrix multiplies both sides by 4 and leaves the answer unchanged.
    const double tol = SPAresnor * std::max({m0, m1, m2});
    return std::fabs(m0 - m1) <= tol && std::fabs(m1 - m2) <= tol &&
           std::fabs(m.row(0) % m.row(1)) <= tol && std::fabs(m.row(1) % m.row(2)) <= tol &&
           std::fabs(m.row(0) % m.row(2)) <= tol;
}

std::uint32_t classify(const SPAmatrix& affine, const SPAvector& translation, double scaling,
                       bool shear) {
    std::uint32_t flags = 0;
    // biparallel() accepts either sign but rejects a zero vector, so a zero row 0 or row 1 sets
    // the rotate bit.
    if (!(biparallel(affine.row(0), kXAxis, SPAresnor) &&
          biparallel(affine.row(1), kYAxis, SPAresnor))) {
        flags |= SPAtransf::kRotate;
    }
    // from_linear() never produces a negative scaling, so a mirror always shows in the sign of
    // this determinant.
    if (affine.determinant() < 0.0) {
        flags |= SPAtransf::kReflect;
    }
    if (shear) {
        flags |= SPAtransf::kShear;
    }
    if (flags == 0 && std::fabs(scaling - 1.0) <= SPAresnor && translation.len() <= SPAresnor) {
        flags |= SPAtransf::kIdentity;
    }
    return flags;
}

}  // namespace

SPAtransf::SPAtransf()
    : m_affine(), m_translation(0.0, 0.0, 0.0), m_scaling(1.0), m_flags(kIdentity) {
    // The library's transform has these offsets too and is copied byte for byte.
    static_assert(offsetof(SPAtransf, m_affine) == 0, "transform layout");
    // Nine doubles take 72 bytes, the translation 24 and the scaling 8; the 4-byte flag word is
    // padded to 8 for a total of 112. The checks sit in a member because the fields are private.
    static_assert(offsetof(SPAtransf, m_translation) == 72, "transform layout");
    static_assert(offsetof(SPAtransf, m_scaling) == 96, "transform layout");
    static_assert(offsetof(SPAtransf, m_flags) == 104, "transform layout");
    static_assert(sizeof(SPAtransf) == 112, "transform layout");
}

SPAtransf::SPAtransf(const SPAmatrix& affine, const SPAvector& translation, double scaling,
                     logical rotate, logical reflect, logical shear, logical identity)
    : m_affine(affine), m_translation(translation), m_scaling(scaling), m_flags(0) {
    set_flag(kRotate, rotate != 0);
    set_flag(kReflect, reflect != 0);
    set_flag(kShear, shear != 0);
    set_flag(kIdentity, identity != 0);
}

SPAtransf SPAtransf::from_linear(const SPAmatrix& linear, const SPAvector& translation) {
    SPAtransf t;
    t.m_translation = translation;
    const double largest = linear.max_abs();
    // Handled apart because the division by the scaling below needs a finite, nonzero matrix. NaN
    // lands here too, since max_abs() passes it on.
    if (largest == 0.0 || !std::isfinite(largest)) {
        t.m_affine = largest == 0.0 ? SPAmatrix() : zero_matrix();
        t.m_scaling = 0.0;
        // Scaling 0 rules out the identity bit. A zero matrix ends with no flags, a non-finite one
        // with rotate and shear.
        t.m_flags = classify(t.m_affine, translation, t.m_scaling, largest != 0.0);
        return t;
    }
    const bool shear = !conformal(linear);
    if (shear) {
        const double sum = linear.row(0).len_sq() + linear.row(1).len_sq() + linear.row(2).len_sq();
        // For scaling(1, 2, 2) the sum is 1 + 4 + 4 = 9, so the scaling is 3 and the affine
        // diagonal (1/3, 2/3, 2/3).
        t.m_scaling = std::sqrt(sum);
    } else {
        t.m_scaling = linear.row(0).len();
    }
    t.m_affine = (1.0 / t.m_scaling) * linear;
    t.m_flags = classify(t.m_affine, translation, t.m_scaling, shear);
    return t;
}

SPAmatrix SPAtransf::linear() const {
    return m_scaling * m_affine;
}

void SPAtransf::set_flag(std::uint32_t bit, bool on) {
    m_flags = on ? (m_flags | bit) : (m_flags & ~bit);
}

bool SPAtransf::operator==(const SPAtransf& t) const {
    return same_matrix(linear(), t.linear(), SPAresnor) &&
           same_vector(m_translation, t.m_translation, SPAresabs);
}

SPAtransf& SPAtransf::operator*=(const SPAtransf& t) {
    *this = *this * t;
    return *this;
}

SPAtransf SPAtransf::inverse() const {
    const SPAmatrix inv = linear().inverse();
    // Solving p' = p * L + T for p gives p' * inv - T * inv. Scaling by 2 with translation (4, 0,
    // 0) inverts to scaling 0.5 with translation (-2, 0, 0).
    return from_linear(inv, -(m_translation * inv));
}

SPAtransf operator*(const SPAtransf& a, const SPAtransf& b) {
    const SPAmatrix lb = b.linear();
    // (p * La + Ta) * Lb + Tb expands to this, so a's translation must pass through b's linear
    // part. Flags are recomputed, not merged: two mirrors give a product without reflect.
    return SPAtransf::from_linear(a.linear() * lb, a.translation() * lb + b.translation());
}

SPAposition operator*(const SPAposition& p, const SPAtransf& t) {
    return p * t.linear() + t.translation();
}

SPAposition& operator*=(SPAposition& p, const SPAtransf& t) {
    p = p * t;
    return p;
}

SPAvector operator*(const SPAvector& v, const SPAtransf& t) {
    return v * t.linear();
}

SPAvector& operator*=(SPAvector& v, const SPAtransf& t) {
    v = v * t;
    return v;
}

SPAunit_vector operator*(const SPAunit_vector& v, const SPAtransf& t) {
    // A positive scaling would change only the length, which normalise() removes anyway.
    return normalise(static_cast<const SPAvector&>(v) * t.affine());
}

SPAunit_vector& operator*=(SPAunit_vector& v, const SPAtransf& t) {
    v = v * t;
    return v;
}

SPAtransf scale_transf(double s) {
    return SPAtransf::from_linear(scaling(s), SPAvector());
}

SPAtransf scale_transf(double sx, double sy, double sz) {
    // Only the sizes of the factors matter for shear: (1, 2, 2) sets it, while (-2, 2, 2) has rows
    // of equal length and sets reflect instead.
    return SPAtransf::from_linear(scaling(sx, sy, sz), SPAvector());
}

SPAtransf rotate_transf(double angle, const SPAvector& axis) {
    return SPAtransf::from_linear(rotation(angle, axis), SPAvector());
}

SPAtransf reflect_transf(const SPAvector& n) {
    return SPAtransf::from_linear(reflection(n), SPAvector());
}

SPAtransf translate_transf(const SPAvector& v) {
    return SPAtransf::from_linear(SPAmatrix(), v);
}

SPAtransf coordinate_transf(const SPAposition& origin, const SPAunit_vector& x,
                            const SPAunit_vector& y) {
    const SPAvector at(origin.x(), origin.y(), origin.z());
    const SPAunit_vector ux = normalise(x);
    // The cross product discards the part of y along x: x = (1, 0, 0) and y = (1, 1, 0) give uz =
    // (0, 0, 1) and uy = (0, 1, 0).
    const SPAunit_vector uz = normalise(ux * y);
    if (ux.len_sq() == 0.0 || uz.len_sq() == 0.0) {
        return translate_transf(at);
    }
    const SPAvector uy = uz * ux;
    return SPAtransf::from_linear(SPAmatrix(ux, uy, uz), at);
}

void compute_axes_from_z(const SPAunit_vector& z, SPAunit_vector& x, SPAunit_vector& y) {
    // z is not read after this copy, so x or y may be the same object as z.
    const SPAunit_vector uz = normalise(z);
    if (uz.len_sq() == 0.0) {
        x = SPAunit_vector(1.0, 0.0, 0.0);
        y = SPAunit_vector(0.0, 1.0, 0.0);
        return;
    }
    constexpr double kNearPole = 1.0 / 64.0;
    // Away from the pole, (0, 0, 1) * uz has length at least 1/64, enough to normalise well. The
    // axes jump at the threshold: z near (0.01, 0, 1) gives x near (1, 0, -0.01), z near (0.02, 0,
    // 1) gives x = (0, 1, 0).
    const bool near_pole = std::fabs(uz.x()) < kNearPole && std::fabs(uz.y()) < kNearPole;
    const SPAvector world = near_pole ? SPAvector(0.0, 1.0, 0.0) : SPAvector(0.0, 0.0, 1.0);
    x = normalise(world * uz);
    y = normalise(uz * x);
}
