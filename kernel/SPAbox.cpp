/*
 * Keeps a box as two corners and grows it by union. Every way of making or changing a box ends
 * either in ordered corners or in the one empty form set by make_empty, and the other operations
 * test empty() first, so infinite corners do not reach their arithmetic. Transforming relies on
 * both: it starts from an empty box and unites the mapped corners one by one.
 */
#include "kernel/SPAbox.h"

#include <cmath>
#include <limits>

#include "kernel/SPAtransf.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

bool has_nan(const SPAposition& p) {
    return std::isnan(p.x()) || std::isnan(p.y()) || std::isnan(p.z());
}

}  // namespace

SPAbox::SPAbox() {
    make_empty();
}

SPAbox::SPAbox(const SPAposition& p) : m_low(p), m_high(p) {
    if (has_nan(p)) {
        make_empty();
    }
}

SPAbox::SPAbox(const SPAposition& p1, const SPAposition& p2) {
    if (has_nan(p1) || has_nan(p2)) {
        make_empty();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const double a = p1.coordinate(i);
        const double b = p2.coordinate(i);
        // Must come before the ordering below, which would swap +inf, -inf into an axis covering
        // everything.
        if (a == kInf && b == -kInf) {
            make_empty();
            return;
        }
        m_low.coordinate(i) = std::fmin(a, b);
        m_high.coordinate(i) = std::fmax(a, b);
    }
}

void SPAbox::make_empty() {
    m_low = SPAposition(kInf, kInf, kInf);
    m_high = SPAposition(-kInf, -kInf, -kInf);
}

logical SPAbox::empty() const {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated <= so that a NaN bound also counts as empty; one inverted axis is
        // enough.
        if (!(m_low.coordinate(i) <= m_high.coordinate(i))) {
            return TRUE;
        }
    }
    return FALSE;
}

SPAposition SPAbox::mid() const {
    // Without this test, +inf and -inf halves would add up to NaN.
    if (empty()) {
        return SPAposition(0.0, 0.0, 0.0);
    }
    SPAposition m;
    for (int i = 0; i < 3; ++i) {
        // Halves first so that huge coordinates do not overflow.
        m.coordinate(i) = m_low.coordinate(i) / 2.0 + m_high.coordinate(i) / 2.0;
    }
    return m;
}

SPAbox& SPAbox::operator|=(const SPAbox& b) {
    if (b.empty()) {
        return *this;
    }
    if (empty()) {
        *this = b;
        return *this;
    }
    for (int i = 0; i < 3; ++i) {
        m_low.coordinate(i) = std::fmin(m_low.coordinate(i), b.m_low.coordinate(i));
        m_high.coordinate(i) = std::fmax(m_high.coordinate(i), b.m_high.coordinate(i));
    }
    return *this;
}

SPAbox& SPAbox::operator*=(const SPAtransf& t) {
    if (empty()) {
        return *this;
    }
    SPAbox result;
    // Bits 0, 1 and 2 of the number pick high or low for x, y and z: corner 5 (binary 101) is high
    // x, low y, high z. A corner mapped to NaN gives an empty box and adds nothing.
    for (int corner = 0; corner < 8; ++corner) {
        const SPAposition p((corner & 1) ? m_high.x() : m_low.x(),
                            (corner & 2) ? m_high.y() : m_low.y(),
                            (corner & 4) ? m_high.z() : m_low.z());
        result |= SPAbox(p * t);
    }
    *this = result;
    return *this;
}

SPAbox operator|(const SPAbox& a, const SPAbox& b) {
    SPAbox r = a;
    r |= b;
    return r;
}

logical operator&&(const SPAbox& a, const SPAbox& b) {
    if (a.empty() || b.empty()) {
        return FALSE;
    }
    for (int i = 0; i < 3; ++i) {
        // A gap on one axis separates the boxes; [0, 1] and [1, 2] pass, as 1 < 1 is false.
        if (a.high().coordinate(i) < b.low().coordinate(i) ||
            b.high().coordinate(i) < a.low().coordinate(i)) {
            return FALSE;
        }
    }
    return TRUE;
}

SPAbox operator*(const SPAbox& b, const SPAtransf& t) {
    SPAbox r = b;
    r *= t;
    return r;
}
