/*
 * Implements a transform stored as an affine matrix, a translation, a separate scale factor and
 * flags for rotation, reflection, shear and identity. Comparison, composition and inversion
 * convert to the kernel's transform and back. Two 4x4 exchange forms exist: the plain matrix form
 * carries the flags and scale in its bottom row, while the CAD form multiplies the scale in and
 * has the bottom row 0 0 0 1. Reading the CAD form therefore has to derive scale and flags again
 * from the matrix columns.
 */
#include "KAVOTransf.h"

#include <cmath>
#include <cstddef>

#include "KAVOGeoModelConfig.h"
#include "KAVOVectorFunctions.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

namespace {

// The lowest bit of v truncated toward zero; values no integer can hold (NaN, infinities,
// magnitudes from 2^63 on, which are even anyway) give 0 rather than undefined behaviour.
bool LowestBit(double v) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // The comparison is negated because NaN fails every ordering test; a direct >= would let it
    // through to the cast.
    if (!(std::fabs(v) < kLimit)) {
        return false;
    }
    return (static_cast<long long>(v) & 1LL) != 0;
}

bool IsExactZero(const CKAVOVector& v) {
    return v.GetX() == 0.0 && v.GetY() == 0.0 && v.GetZ() == 0.0;
}

// Starting from zeros lets GetCADMatrixData write only the last element of its bottom row.
CKAVOTransf::SMatrixData ZeroData() {
    CKAVOTransf::SMatrixData d;
    for (auto& row : d.matrix) {
        for (double& e : row) {
            e = 0.0;
        }
    }
    return d;
}

}  // namespace

CKAVOTransf::CKAVOTransf()
    : m_affine(), m_translation(0.0, 0.0, 0.0), m_scaling(1.0), m_flags(kIdentity) {
    // The kernel's transform has these offsets too and is copied byte for byte.
    static_assert(offsetof(CKAVOTransf, m_affine) == 0, "transform layout");
    // The offsets add up as 72 bytes of affine part, 24 of translation and 8 of scaling; adding,
    // reordering or resizing a member breaks the byte copy.
    static_assert(offsetof(CKAVOTransf, m_translation) == 72, "transform layout");
    static_assert(offsetof(CKAVOTransf, m_scaling) == 96, "transform layout");
    static_assert(offsetof(CKAVOTransf, m_flags) == 104, "transform layout");
    static_assert(sizeof(CKAVOTransf) == 112, "transform layout");
}

CKAVOTransf::CKAVOTransf(const CKAVOMatrix& affine, const CKAVOVector& translation, double scaling,
                         bool rotate, bool reflect, bool shear)
    : m_affine(affine), m_translation(translation), m_scaling(scaling), m_flags(0) {
    SetFlag(kRotate, rotate);
    SetFlag(kReflect, reflect);
    SetFlag(kShear, shear);
    SetFlag(kIdentity, !rotate && !reflect && !shear);
}

// Expects the CAD form. The delegated constructor has already built the identity, which is what a
// null pointer leaves.
CKAVOTransf::CKAVOTransf(double (*const m)[4]) : CKAVOTransf() {
    if (m == nullptr) {
        return;
    }
    SMatrixData d;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            d.matrix[r][c] = m[r][c];
        }
    }
    SetCADMatrixData(d);
}

CKAVOTransf::CKAVOTransf(double* const m) : CKAVOTransf() {
    if (m == nullptr) {
        return;
    }
    SMatrixData d;
    for (int i = 0; i < 16; ++i) {
        // The 16 values are read row by row: index 7 goes to row 1, column 3, the y translation.
        d.matrix[i / 4][i % 4] = m[i];
    }
    SetCADMatrixData(d);
}

void CKAVOTransf::SetFlag(std::uint32_t bit, bool on) {
    m_flags = on ? (m_flags | bit) : (m_flags & ~bit);
}

bool CKAVOTransf::operator==(const CKAVOTransf& t) const {
    return ToSpa(*this) == ToSpa(t);
}

bool CKAVOTransf::operator!=(const CKAVOTransf& t) const {
    return !(*this == t);
}

// The product applies this transform first and t second, matching the p * transf notation with the
// point on the left.
CKAVOTransf& CKAVOTransf::operator*=(const CKAVOTransf& t) {
    SPAtransf k = ToSpa(*this);
    k *= ToSpa(t);
    *this = FromSpa(k);
    return *this;
}

CKAVOTransf CKAVOTransf::inverse() const {
    return FromSpa(ToSpa(*this).inverse());
}

CKAVOTransf::SMatrixData CKAVOTransf::GetMatrixData() const {
    SMatrixData d = ZeroData();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The indices are swapped because the affine part keeps as rows what the exchange
            // matrix holds as columns.
            d.matrix[r][c] = m_affine.element(c, r);
        }
    }
    d.matrix[0][3] = m_translation.GetX();
    d.matrix[1][3] = m_translation.GetY();
    d.matrix[2][3] = m_translation.GetZ();
    d.matrix[3][0] = rotate() ? 1.0 : 0.0;
    d.matrix[3][1] = reflect() ? 1.0 : 0.0;
    d.matrix[3][2] = shear() ? 1.0 : 0.0;
    d.matrix[3][3] = m_scaling;
    return d;
}

void CKAVOTransf::SetMatrixData(const SMatrixData& d) {
    for (int i = 0; i < 3; ++i) {
        m_affine.set_row(CKAVOVector(d.matrix[0][i], d.matrix[1][i], d.matrix[2][i]), i);
    }
    m_translation = CKAVOVector(d.matrix[0][3], d.matrix[1][3], d.matrix[2][3]);
    m_scaling = d.matrix[3][3];
    // Flags arrive as doubles and only the lowest bit of the whole part counts: 1.0 sets a flag,
    // 0.0 and 2.0 clear it.
    SetFlag(kRotate, LowestBit(d.matrix[3][0]));
    SetFlag(kReflect, LowestBit(d.matrix[3][1]));
    SetFlag(kShear, LowestBit(d.matrix[3][2]));
    SetFlag(kIdentity, !rotate() && !reflect() && !shear() && IsExactZero(m_translation));
}

CKAVOTransf::SMatrixData CKAVOTransf::GetCADMatrixData() const {
    SMatrixData d = ZeroData();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            d.matrix[r][c] = m_affine.element(c, r) * m_scaling;
        }
    }
    d.matrix[0][3] = m_translation.GetX();
    d.matrix[1][3] = m_translation.GetY();
    d.matrix[2][3] = m_translation.GetZ();
    d.matrix[3][3] = 1.0;
    return d;
}

// Splits a matrix into scale and affine part. Columns of lengths 2, 2, 2 give scale 2 and unit
// rows. Lengths 1, 2, 2 have squares 1, 4, 4, so shear is set, the scale is sqrt(9) = 3 and the
// rows get lengths 1/3, 2/3, 2/3. Multiplying by the scale in GetCADMatrixData gives back the
// original columns up to rounding.
void CKAVOTransf::SetCADMatrixData(const SMatrixData& d) {
    CKAVOVector cols[3];
    for (int c = 0; c < 3; ++c) {
        cols[c] = CKAVOVector(d.matrix[0][c], d.matrix[1][c], d.matrix[2][c]);
    }
    const double m0 = cols[0].len_sq();
    const double m1 = cols[1].len_sq();
    const double m2 = cols[2].len_sq();
    const double resabs = KAVO::CKAVOGeoModelConfig::getabs();
    // Squared lengths are compared, so the tolerance applies to the squares and not to the lengths
    // themselves.
    const bool uniform = std::fabs(m0 - m1) < resabs && std::fabs(m1 - m2) < resabs;
    m_scaling = uniform ? std::sqrt(m0) : std::sqrt(m0 + m1 + m2);
    SetFlag(kShear, !uniform);
    m_translation = CKAVOVector(d.matrix[0][3], d.matrix[1][3], d.matrix[2][3]);
    if (m_scaling == 0.0) {
        // A zero linear part: nothing to divide; the identity affine part keeps the map p -> t.
        m_affine = CKAVOMatrix();
    } else {
        for (int i = 0; i < 3; ++i) {
            m_affine.set_row(cols[i] / m_scaling, i);
        }
    }
    const double resnor = KAVO::CKAVOGeoModelConfig::getnor();
    const bool axes_kept = biparallel(m_affine.row(0), CKAVOVector::XAxis, resnor) &&
                           biparallel(m_affine.row(1), CKAVOVector::YAxis, resnor);
    SetFlag(kRotate, !axes_kept);
    // Cross product of the first two rows, then dot product with the third: negative means a
    // left-handed set. Rows -X, Y, Z give -1, a mirror.
    SetFlag(kReflect, (m_affine.row(0) * m_affine.row(1)) % m_affine.row(2) < 0.0);
    // Comes last because it reads the three flags set above.
    SetFlag(kIdentity,
            !rotate() && !reflect() && !shear() && m_scaling == 1.0 && IsExactZero(m_translation));
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
