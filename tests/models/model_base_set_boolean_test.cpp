// The model base (type codes, IDs), geometry sets, point and surface models, Boolean results and
// CSG solids: defaults, setter ownership, operand rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KAVOBooleanResult.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOPointSolidModel.h"
#include "KAVOSurface.h"
#include "KAVOSurfaceSolidModel.h"
#include "tests/support/tracked.h"

namespace {

using namespace KAVO::GeometryModelResource;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOSurface;
using kavo_test::Tracked;

using TrackedPoint = Tracked<CKAVOPointSolidModel>;
using TrackedSurface = Tracked<CKAVOSurface>;

// A model whose type code a test chooses.
class TypedModel : public CKAVOGeometryModel {
  public:
    // Only the ID goes to the base. The code is kept as a plain int so that a test can also pick
    // codes that no model class here reports.
    TypedModel(const std::string& id, int type) : CKAVOGeometryModel(id), m_type(type) {}
    EKAVO_Geometry_ModelType GetGeoModelType() const override {
        return static_cast<EKAVO_Geometry_ModelType>(m_type);
    }

  private:
    int m_type;
};

TEST(ModelBase, TypeCodesOfEveryConstructor) {
    struct Case {
        std::unique_ptr<CKAVOGeometryModel> model;
        int type;
    };
    // Each class appears twice, once per constructor, because both the default one and the one
    // taking an ID must set up the same type code.
    Case cases[] = {
        {std::make_unique<CKAVOGeometrySetModel>(), 50},
        {std::make_unique<CKAVOGeometrySetModel>("s"), 50},
        {std::make_unique<CKAVOPointSolidModel>(), 58},
        {std::make_unique<CKAVOPointSolidModel>("p"), 58},
        {std::make_unique<CKAVOSurfaceSolidModel>(), 60},
        {std::make_unique<CKAVOSurfaceSolidModel>("f"), 60},
        {std::make_unique<CKAVOBooleanResult>(), 57},
        {std::make_unique<CKAVOBooleanResult>("b"), 57},
        {std::make_unique<CKAVOCsgSolidModel>(), 36},
        {std::make_unique<CKAVOCsgSolidModel>("c"), 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.model->GetGeoModelType(), c.type);
        // None of these classes copies itself, so callers must be ready for a null result.
        EXPECT_EQ(c.model->Clone(), nullptr);
    }
    EXPECT_EQ(TypedModel("", 0x7FFFFFFF).GetGeoModelType(), KAVO_MODEL_UNKNOWN);
}

TEST(ModelBase, IdRoundTripsThroughTheWideForm) {
    struct Case {
        // Bytes handed to the constructor; they need not be valid UTF-8.
        std::string given;
        std::wstring wide;
        // What GetGeometryModelID returns. It differs from the given bytes where these were cut at
        // a zero or held ill-formed parts, so such an ID does not survive the round trip.
        std::string back;
    } const cases[] = {
        {"", L"", ""},
        {"Wall-01", L"Wall-01", "Wall-01"},
        // Two-, three- and four-byte UTF-8 come back byte for byte.
        {"W\xC3\xA4nd \xE5\xA2\x99 \xF0\x9F\x8F\xA0", L"W\u00E4nd \u5899 \U0001F3E0",
         "W\xC3\xA4nd \xE5\xA2\x99 \xF0\x9F\x8F\xA0"},
        // Cut at the first zero.
        {std::string("ab\0cd", 5), L"ab", "ab"},
        // Ill-formed bytes become U+FFFD, one per maximal ill-formed subpart.
        {"a\xFF"
         "b",
         L"a\uFFFDb",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE5\xA2", L"\uFFFD", "\xEF\xBF\xBD"},
        {"\xC0\xAF", L"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const CKAVOPointSolidModel m(c.given);
        EXPECT_EQ(m.GetWideModelID(), c.wide) << c.given;
        EXPECT_EQ(m.GetGeometryModelID(), c.back) << c.given;
    }
    EXPECT_EQ(CKAVOBooleanResult().GetGeometryModelID(), "");
    // A wide ID from the archive that has no UTF-8 form.
    CKAVOPointSolidModel m;
    m.SetWideModelID(std::wstring(L"x") + static_cast<wchar_t>(0xD800) + L"y");
    EXPECT_EQ(m.GetGeometryModelID(), "x\xEF\xBF\xBDy");
}

TEST(PointSolidModel, ValueSetters) {
    CKAVOPointSolidModel m("p");
    EXPECT_EQ(m.GetValue(), CKAVOPosition(0, 0, 0));
    m.SetValue(1, 2, 3);
    EXPECT_EQ(m.GetValue(), CKAVOPosition(1, 2, 3));
    double xyz[3] = {4, 5, 6};
    m.SetValue(xyz);
    // Reading through a const reference shows that a const model gives out its value too.
    const CKAVOPointSolidModel& cm = m;
    EXPECT_EQ(cm.GetValue(), CKAVOPosition(4, 5, 6));
    m.SetValue(CKAVOPosition(-1, 0, 1));
    EXPECT_EQ(cm.GetValue(), CKAVOPosition(-1, 0, 1));
    // The cast names the array overload. A null array is ignored, so the value set just before
    // stays.
    m.SetValue(static_cast<double*>(nullptr));
    EXPECT_EQ(cm.GetValue(), CKAVOPosition(-1, 0, 1));
}

TEST(SurfaceSolidModel, OwnedPointerRule) {
    // The count belongs to the tracked type, not to one object, so it is cleared before the test
    // makes its own.
    TrackedSurface::alive = 0;
    {
        CKAVOSurfaceSolidModel m("f");
        EXPECT_EQ(m.GetSurface(), nullptr);
        // Null is already the held value, so nothing changes and the answer is false.
        EXPECT_FALSE(m.SetSurface(nullptr));
        auto* a = new TrackedSurface;
        auto* b = new TrackedSurface;
        EXPECT_TRUE(m.SetSurface(a));
        // False does not mean here that the caller still owns the pointer: deleting a on this
        // answer would leave the model with a dangling surface.
        EXPECT_FALSE(m.SetSurface(a));  // the held pointer again: still held and alive
        EXPECT_EQ(m.GetSurface(), a);
        EXPECT_EQ(TrackedSurface::alive, 2);
        EXPECT_TRUE(m.SetSurface(b));  // replaces: a is deleted
        EXPECT_EQ(TrackedSurface::alive, 1);
        EXPECT_EQ(m.GetSurface(), b);
    }
    // Leaving the scope destroyed the model, which deletes the surface it held last.
    EXPECT_EQ(TrackedSurface::alive, 0);
}

TEST(GeometrySetModel, OwnsItsMembers) {
    TrackedPoint::alive = 0;
    auto* a = new TrackedPoint("a");
    auto* b = new TrackedPoint("b");
    // Not added with the other two; it joins the set only through SetGeometryModel below.
    auto* kept = new TrackedPoint("k");
    {
        CKAVOGeometrySetModel set("s");
        set.AddGeometryModel(nullptr);
        set.AddGeometryModel(a);
        set.AddGeometryModel(b);
        // Repeats and the set itself are ignored: nothing may be deleted twice.
        set.AddGeometryModel(a);
        // A set that held itself would delete itself again from its own destructor.
        set.AddGeometryModel(&set);
        ASSERT_EQ(set.GetGeometryModel().size(), 2u);
        EXPECT_EQ(set.GetGeometryModel()[0], a);

        // Replacing the members does not delete the former ones: the caller keeps them.
        std::vector<CKAVOGeometryModel*> none;
        set.SetGeometryModel(none);
        EXPECT_TRUE(set.GetGeometryModel().empty());
        // The three points are all still alive although the set is empty. Whoever replaces the
        // members this way must keep other pointers to the former ones, or they leak.
        EXPECT_EQ(TrackedPoint::alive, 3);

        // Five entries become four: the second a is dropped, while the null keeps its place at
        // index 1. Code that walks the members therefore has to expect nulls.
        std::vector<CKAVOGeometryModel*> next{a, nullptr, b, a, kept};
        set.SetGeometryModel(next);
        ASSERT_EQ(set.GetGeometryModel().size(), 4u);
        EXPECT_EQ(set.GetGeometryModel()[1], nullptr);
        EXPECT_EQ(set.GetGeometryModel()[3], kept);

        // Unlike SetGeometryModel, this deletes the members, skipping the null entry. a, b and
        // kept dangle afterwards.
        set.OnClearup();
        EXPECT_TRUE(set.GetGeometryModel().empty());
        EXPECT_EQ(TrackedPoint::alive, 0);
        // The set can be filled again after clearing, and its destructor deletes this last member.
        set.AddGeometryModel(new TrackedPoint("z"));
    }
    EXPECT_EQ(TrackedPoint::alive, 0);
}

TEST(GeometrySetModel, RefusesASetThatHoldsIt) {
    auto* inner = new CKAVOGeometrySetModel("inner");
    CKAVOGeometrySetModel outer("outer");
    outer.AddGeometryModel(inner);
    // outer already owns inner. Were this accepted, destroying either set would lead back to
    // itself, and outer lives on the stack, where nothing may delete it.
    inner->AddGeometryModel(&outer);  // would make outer own itself
    EXPECT_TRUE(inner->GetGeometryModel().empty());
}

TEST(BooleanResult, Defaults) {
    // The list holds one result from each constructor; the loop body deletes each of them after
    // its checks.
    for (const CKAVOBooleanResult* r : {new CKAVOBooleanResult, new CKAVOBooleanResult("r")}) {
        EXPECT_EQ(r->GetBooleanOperator(), KAVO_BOOLEAN_UNION);
        EXPECT_EQ(r->GetFirstBoolOperand(), nullptr);
        EXPECT_EQ(r->GetSecondBoolOperand(), nullptr);
        // With no operand set, the type getter answers the unknown code instead of failing.
        EXPECT_EQ(r->GetFirstBoolOperandType(), 0x7FFFFFFF);
        EXPECT_EQ(r->GetSecondBoolOperandType(), 0x7FFFFFFF);
        delete r;
    }
    CKAVOBooleanResult r("r");
    r.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    EXPECT_EQ(r.GetBooleanOperator(), 64);
    r.SetBooleanOperator(static_cast<EKAVOBooleanOperator>(7));  // stored as given
    EXPECT_EQ(r.GetBooleanOperator(), 7);
}

TEST(BooleanResult, AcceptedOperandTypes) {
    const CKAVOBooleanResult r;
    // The accepted codes are not one range: 42, 44, 45 and 50, for example, lie inside it and are
    // refused.
    const std::vector<int> accepted{36, 37, 38, 39, 40, 41, 43, 46, 47, 48,
                                    49, 51, 52, 53, 54, 55, 56, 57, 62};
    // Runs past both ends of the list, whose lowest code is 36 and highest 62, so a check that is
    // too wide at either end is caught as well.
    for (int type = -1; type <= 70; ++type) {
        const bool expected = std::find(accepted.begin(), accepted.end(), type) != accepted.end();
        EXPECT_EQ(r.CheckGeoModeTypeMatching(static_cast<EKAVO_Geometry_ModelType>(type)), expected)
            << type;
    }
    EXPECT_FALSE(r.CheckGeoModeTypeMatching(KAVO_MODEL_UNKNOWN));

    // The setters go by the operand's own type code.
    for (int type : {42, 50, 58, 59, 60, 64, 65, 0x7FFFFFFF}) {
        CKAVOBooleanResult s;
        // This operand is on the stack. The refusal matters beyond the return value, since an
        // accepted operand would be deleted by the result.
        TypedModel m("m", type);
        EXPECT_FALSE(s.SetFirstBoolOperand(&m)) << type;
        EXPECT_FALSE(s.SetSecondBoolOperand(&m)) << type;
    }
}

TEST(BooleanResult, OperandOwnershipAndIdRule) {
    int deleted = 0;
    struct Counted : TypedModel {
        // Type 51 is one of the accepted codes, so any refusal below comes from the ownership or
        // ID rule and not from the type.
        Counted(const std::string& id, int* counter) : TypedModel(id, 51), m_counter(counter) {}
        // The counter lives outside the objects, so it can still be read once all of them are
        // gone.
        ~Counted() override { ++*m_counter; }
        int* m_counter;
    };
    {
        CKAVOBooleanResult r("r");
        EXPECT_FALSE(r.SetFirstBoolOperand(nullptr));
        EXPECT_FALSE(r.SetSecondBoolOperand(nullptr));

        auto* x = new Counted("x", &deleted);
        EXPECT_TRUE(r.SetFirstBoolOperand(x));
        EXPECT_EQ(r.GetFirstBoolOperandType(), 51);
        EXPECT_FALSE(r.SetFirstBoolOperand(x));   // held already
        // With one object in both places, the result would delete it twice.
        EXPECT_FALSE(r.SetSecondBoolOperand(x));  // it is the other operand
        // Same ID as the other operand: refused, the caller keeps it.
        Counted sameId("x", &deleted);
        EXPECT_FALSE(r.SetSecondBoolOperand(&sameId));
        EXPECT_EQ(r.GetSecondBoolOperand(), nullptr);

        auto* y = new Counted("y", &deleted);
        EXPECT_TRUE(r.SetSecondBoolOperand(y));
        EXPECT_EQ(r.GetSecondBoolOperand(), y);
        // Replacing an operand deletes the old one.
        auto* x2 = new Counted("x2", &deleted);
        EXPECT_TRUE(r.SetFirstBoolOperand(x2));
        // The one deleted is x, so that pointer is dangling from here on.
        EXPECT_EQ(deleted, 1);
        // The new first operand may not take the second's ID.
        Counted y2("y", &deleted);
        // The ID rule works in both directions: the first operand is checked against the second
        // just as the second is against the first. The refusal also leaves x2 in place, so the old
        // operand may be deleted only after the new one has passed the checks.
        EXPECT_FALSE(r.SetFirstBoolOperand(&y2));
        EXPECT_EQ(r.GetFirstBoolOperand(), x2);
    }
    // x2 and y with the result; sameId and y2 at the end of their scope.
    EXPECT_EQ(deleted, 5);
}

TEST(BooleanResult, TwoEmptyIdsCannotBothBeOperands) {
    CKAVOBooleanResult r;
    EXPECT_TRUE(r.SetFirstBoolOperand(new CKAVOBooleanResult));
    CKAVOBooleanResult second;
    // Both IDs are the empty string and count as equal, so a result can hold at most one operand
    // without an ID.
    EXPECT_FALSE(r.SetSecondBoolOperand(&second));
}

TEST(BooleanResult, RefusesAResultThatWouldOwnItself) {
    CKAVOBooleanResult r("r");
    // The direct case: the result would delete itself from its own destructor.
    EXPECT_FALSE(r.SetFirstBoolOperand(&r));
    // r -> a -> r through a nested result.
    auto* a = new CKAVOBooleanResult("a");
    ASSERT_TRUE(r.SetFirstBoolOperand(a));
    // The IDs "a" and "r" differ and a has no operand yet, so only the search through nested
    // operands can refuse this. a itself stays owned by r.
    EXPECT_FALSE(a->SetSecondBoolOperand(&r));
    // Through a CSG solid holding the result.
    CKAVOCsgSolidModel csg("c");
    // The result is embedded in the solid, so holding the solid as operand would make it delete
    // the object it is part of. The check has to look inside a CSG solid as well as inside nested
    // results.
    EXPECT_FALSE(csg.GetCsgSelectObject().SetFirstBoolOperand(&csg));
}

TEST(CsgSolidModel, EmbeddedResultCarriesTheId) {
    CKAVOCsgSolidModel c("wall");
    EXPECT_EQ(c.GetGeoModelType(), 36);
    CKAVOBooleanResult& r = c.GetCsgSelectObject();
    // Both getters lead to the same embedded object, so it lives exactly as long as the solid and
    // must not be deleted by the caller.
    EXPECT_EQ(&r, c.GetCsgSelectObjectPtr());
    // The solid passes its own ID on to the embedded result, which otherwise keeps its own type
    // code, 57.
    EXPECT_EQ(r.GetGeometryModelID(), "wall");
    EXPECT_EQ(r.GetGeoModelType(), 57);
    EXPECT_EQ(r.GetBooleanOperator(), 65);
    EXPECT_EQ(r.GetFirstBoolOperand(), nullptr);
    EXPECT_EQ(CKAVOCsgSolidModel().GetCsgSelectObject().GetGeometryModelID(), "");

    // A CSG solid can be an operand.
    auto* inner = new CKAVOCsgSolidModel("inner");
    CKAVOBooleanResult outer("outer");
    // From here outer owns inner and deletes it at the end of the test.
    ASSERT_TRUE(outer.SetFirstBoolOperand(inner));
    // The operand's type is that of the solid, 36, not the 57 of the result embedded in it.
    EXPECT_EQ(outer.GetFirstBoolOperandType(), 36);
}

}  // namespace
