// Shared checks for the curve tests: point and vector comparisons, and a guard that proves every
// kernel value made inside a scope was freed again.
#ifndef KAVO_TESTS_PRIMITIVES_CURVE_CHECKS_H
#define KAVO_TESTS_PRIMITIVES_CURVE_CHECKS_H

#include <gtest/gtest.h>

#include "KAVOPosition.h"
#include "KAVOVector.h"
#include "kernel/acis_object.h"

namespace curve_checks {

constexpr double kPi = 3.14159265358979323846;

inline void ExpectPoint(const KAVO::GeometryPrimitiveResource::CKAVOPosition& p, double x, double y,
                        double z, double tol = 1e-12) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

inline void ExpectVector(const KAVO::GeometryPrimitiveResource::CKAVOVector& v, double x, double y,
                         double z, double tol = 1e-12) {
    EXPECT_NEAR(v.GetX(), x, tol);
    EXPECT_NEAR(v.GetY(), y, tol);
    EXPECT_NEAR(v.GetZ(), z, tol);
}

// Fails the test when the kernel values alive at the end differ from those at the start.
class KernelValuesFreed {
  public:
    KernelValuesFreed() : m_before(ACIS_OBJECT::live_count()) {}
    ~KernelValuesFreed() { EXPECT_EQ(ACIS_OBJECT::live_count(), m_before); }
    KernelValuesFreed(const KernelValuesFreed&) = delete;
    KernelValuesFreed& operator=(const KernelValuesFreed&) = delete;

  private:
    long m_before;
};

}  // namespace curve_checks

#endif
