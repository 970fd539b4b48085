// Plans drawn as loose curves for the closed-loop finder tests, and measures of the loops found.
#ifndef KAVO_TESTS_LOOP_TEST_SUPPORT_H
#define KAVO_TESTS_LOOP_TEST_SUPPORT_H

#include <cmath>
#include <memory>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCurve.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPosition.h"
#include "KAVOVector.h"

namespace loop_test {

using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using KAVO::GeometryPrimitiveResource::CKAVOBoundArc;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

constexpr double kPi = 3.14159265358979323846;

// Curves owned by the plan, handed to the finder as the host's vector of pointers.
class Plan {
  public:
    explicit Plan(double z = 0.0) : m_z(z) {}

    Plan& Line(double x0, double y0, double x1, double y1) {
        return Add(std::make_unique<CKAVOLineSegment>(CKAVOPosition(x0, y0, m_z),
                                                      CKAVOPosition(x1, y1, m_z)));
    }
    // A closed polygon of segments through the corners.
    Plan& Polygon(const std::vector<std::vector<double>>& corners) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::vector<double>& a = corners[i];
            const std::vector<double>& b = corners[(i + 1) % corners.size()];
            Line(a[0], a[1], b[0], b[1]);
        }
        return *this;
    }
    // The arc about (cx, cy) from angle a0 counter-clockwise to a1 (radians).
    Plan& Arc(double cx, double cy, double r, double a0, double a1) {
        const CKAVOPosition c(cx, cy, m_z);
        const CKAVOPosition s(cx + r * std::cos(a0), cy + r * std::sin(a0), m_z);
        const CKAVOPosition e(cx + r * std::cos(a1), cy + r * std::sin(a1), m_z);
        return Add(std::make_unique<CKAVOBoundArc>(c, s, e, CKAVOVector(0, 0, 1)));
    }
    Plan& Circle(double cx, double cy, double r) {
        const CKAVOPosition p1(cx + r, cy, m_z);
        const CKAVOPosition p2(cx, cy + r, m_z);
        const CKAVOPosition p3(cx - r, cy, m_z);
        return Add(std::make_unique<CKAVOBoundArc>(p1, p2, p3, true));
    }
    Plan& Add(std::unique_ptr<CKAVOCurve> c) {
        m_owned.push_back(std::move(c));
        m_curves.push_back(m_owned.back().get());
        return *this;
    }
    Plan& Null() {
        m_curves.push_back(nullptr);
        return *this;
    }

    const std::vector<CKAVOCurve*>& Curves() const { return m_curves; }

  private:
    double m_z;
    std::vector<std::unique_ptr<CKAVOCurve>> m_owned;
    std::vector<CKAVOCurve*> m_curves;
};

// The loops of a call, owned.
struct Found {
    bool ok = false;
    std::vector<std::unique_ptr<CKAVOPolyline>> loops;
};

inline Found FindLoops(const Plan& plan, bool outer) {
    std::vector<CKAVOPolyline*> raw;
    Found found;
    found.ok = CKAVOPolyAlgorithm::GetClosedPolyline(plan.Curves(), outer, raw);
    for (CKAVOPolyline* p : raw) {
        found.loops.emplace_back(p);
    }
    return found;
}

// The signed area in XY of a closed polyline with bulges (counter-clockwise positive): the
// polygon of its points plus the circular segment of every arc span.
inline double SignedArea(const CKAVOPolyline& poly) {
    const std::vector<CKAVOPosition>& p = poly.GetPoints();
    const std::size_t n = p.size();
    double area = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const CKAVOPosition& a = p[i];
        const CKAVOPosition& b = p[(i + 1) % n];
        area += (a.GetX() * b.GetY() - b.GetX() * a.GetY()) / 2.0;
        const double bulge = poly.GetBulgeAt(static_cast<unsigned int>(i));
        if (bulge != 0.0) {
            const double theta = 4.0 * std::atan(bulge);  // signed included angle
            const double chord = std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
            const double r = chord / (2.0 * std::sin(std::fabs(theta) / 2.0));
            const double segment = r * r / 2.0 * (std::fabs(theta) - std::sin(std::fabs(theta)));
            area += theta > 0 ? segment : -segment;
        }
    }
    return area;
}

}  // namespace loop_test

#endif
