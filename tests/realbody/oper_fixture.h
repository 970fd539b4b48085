// Shared fixture of the director's operation tests: the director (built before the leak count
// is taken), handle vectors that delete what they hold, and boxes of bodies.
#ifndef KAVO_TESTS_REALBODY_OPER_FIXTURE_H
#define KAVO_TESTS_REALBODY_OPER_FIXTURE_H

#include <memory>
#include <vector>

#include "IQURLDirector.h"
#include "KAVOBoundingBox.h"
#include "tests/realbody/realbody_fixture.h"

// Owns the handles an operation appended.
struct Handles {
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() { clear(); }
    void clear() {
        for (IRealBody* h : v) {
            delete h;
        }
        v.clear();
    }
    std::vector<IRealBody*> v;
};

class OperTest : public RealBodyTest {
  protected:
    void SetUp() override {
        m_director = GetIRLDirector();
        RealBodyTest::SetUp();
    }
    IAcisOper* oper() const { return m_director->GetAcisOper(); }
    IBodyFactory* factory() const { return m_director->GetBodyFactory(); }

    // The world box of the handle as (low, high).
    static std::pair<CKAVOPosition, CKAVOPosition> box_of(IRealBody* h) {
        KAVO::GeometryPrimitiveResource::CKAVOBoundingBox box;
        EXPECT_TRUE(h->GetBoundingBox(box));
        return {box.LowPt(), box.HighPt()};
    }
    static void expect_near(const CKAVOPosition& a, const CKAVOPosition& b, double tol,
                            const char* what = "") {
        EXPECT_NEAR(a.GetX(), b.GetX(), tol) << what;
        EXPECT_NEAR(a.GetY(), b.GetY(), tol) << what;
        EXPECT_NEAR(a.GetZ(), b.GetZ(), tol) << what;
    }
    static void expect_box(IRealBody* h, const CKAVOPosition& lo, const CKAVOPosition& hi,
                           double tol = 1e-5) {
        const auto b = box_of(h);
        expect_near(b.first, lo, tol, "low corner");
        expect_near(b.second, hi, tol, "high corner");
    }

  private:
    IQURLDirector* m_director = nullptr;
};

#endif
