// Blobs of geometry models: dynamic classes, base bodies, wide IDs, operands and members held by
// pointer, the older layouts, and nesting up to the limit on a chain of Boolean results.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "DataOutput.h"
#include "KAVOBooleanResult.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOGeometryModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOPointSolidModel.h"
#include "KAVOSurface.h"
#include "KAVOSurfaceSolidModel.h"
#include "serialization/ArchiveStreams.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryModelResource;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOSurface;
using QU_SERIALIZE::ArchiveReadError;
using QU_SERIALIZE::kMaxArchiveNesting;

const Bytes kIdAB = {0x02, 0x00, 0x41, 0x00, 0x42};
const Bytes kUnion = {0, 0, 0, 65};
const Bytes kDifference = {0, 0, 0, 64};

// A model the library does not know, as a host might derive one.
class HostModel : public CKAVOPointSolidModel {};

TEST(ArchiveModels, ModelIdIsUtf16CountAndUnits) {
    CKAVOGeometryModel model;
    model.SetWideModelID(L"AB");
    EXPECT_EQ(Save(&model), Concat({{0x76, 0x01, 0x1B, 0x01}, kIdAB}));
    const std::unique_ptr<CKAVOGeometryModel> back =
        Load<CKAVOGeometryModel>(Concat({{0x76, 0x01, 0x1B, 0x01}, kIdAB}));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryModelID(), "AB");

    CKAVOPointSolidModel named("Wand \xC3\xA9\xF0\x9F\x98\x80");  // UTF-8 in, UTF-16 in the blob
    const std::unique_ptr<CKAVOPointSolidModel> same = Load<CKAVOPointSolidModel>(Save(&named));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetGeometryModelID(), named.GetGeometryModelID());
}

// Every class of the chain carries its version once: the Boolean result and the model base
// before the root's fields, the CSG solid before the operand's, and nothing more afterwards.
TEST(ArchiveModels, BooleanResultByteForByte) {
    CKAVOBooleanResult result("AB");
    result.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    ASSERT_TRUE(result.SetFirstBoolOperand(new CKAVOCsgSolidModel("AB2")));
    const Bytes blob = Save(&result);
    const Bytes expected = Concat({{0x76, 0x01, 0x1C, 0x00, 0x01},
                                   kIdAB,
                                   kDifference,
                                   {0x20, 0x00, 0x03, 0x00, 0x41, 0x00, 0x42, 0x00, 0x32},
                                   {0x03, 0x00, 0x41, 0x00, 0x42, 0x00, 0x32},  // its result's ID
                                   kUnion,
                                   {0x00, 0x00},  // its operands
                                   {0x00}});      // the root's second operand
    EXPECT_EQ(blob, expected) << Hex(blob);

    // Through the base class's member the object is written as its own class.
    EXPECT_EQ(Save<CKAVOGeometryModel>(&result), blob);

    const std::unique_ptr<CKAVOBooleanResult> back = Load<CKAVOBooleanResult>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryModelID(), "AB");
    EXPECT_EQ(back->GetBooleanOperator(), KAVO_BOOLEAN_DIFFERENCE);
    const auto* csg = dynamic_cast<const CKAVOCsgSolidModel*>(back->GetFirstBoolOperand());
    ASSERT_NE(csg, nullptr);
    EXPECT_EQ(csg->GetGeometryModelID(), "AB2");
    EXPECT_EQ(back->GetSecondBoolOperand(), nullptr);
    EXPECT_EQ(Save(back.get()), blob);
}

TEST(ArchiveModels, BaseBodyOfADerivedObjectIsOnlyTheBase) {
    Save<CKAVOGeometryModel>(nullptr);  // clears the save flags
    CKAVOBooleanResult result("AB");
    QU_SERIALIZE::DataOutput out;
    result.CKAVOGeometryModel::serialize_out(static_cast<const CKAVOGeometryModel&>(result), &out);
    EXPECT_EQ(Written(out), Concat({{0x01}, kIdAB}));
}

TEST(ArchiveModels, SetsKeepTheirMembersAndNullElements) {
    CKAVOGeometrySetModel set("S");
    set.AddGeometryModel(new CKAVOPointSolidModel("P"));
    auto* inner = new CKAVOGeometrySetModel("T");
    inner->AddGeometryModel(new CKAVOBooleanResult("B"));
    set.AddGeometryModel(inner);
    ASSERT_EQ(set.GetGeometryModel().size(), 2u);
    const Bytes blob = Save(&set);
    const std::unique_ptr<CKAVOGeometrySetModel> back = Load<CKAVOGeometrySetModel>(blob);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetGeometryModel().size(), 2u);
    EXPECT_EQ(back->GetGeometryModel()[0]->GetGeoModelType(), KAVO_MODEL_POINT_SOLID);
    const auto* innerBack = dynamic_cast<const CKAVOGeometrySetModel*>(back->GetGeometryModel()[1]);
    ASSERT_NE(innerBack, nullptr);
    ASSERT_EQ(innerBack->GetGeometryModel().size(), 1u);
    EXPECT_EQ(innerBack->GetGeometryModel()[0]->GetGeometryModelID(), "B");
    EXPECT_EQ(Save(back.get()), blob);

    // A null element, which only a blob can hold, is kept and written back.
    // Set: id, set and model versions, empty ID, 2 elements: null, then a point solid (id,
    // version, its model body's empty ID, the position version and three zero doubles).
    const Bytes full = Concat(
        {{0x76, 0x01, 0x39, 0x00, 0x01, 0x00, 0x02, 0x00}, {0x25, 0x00, 0x00, 0x00}, Bytes(24, 0)});
    const std::unique_ptr<CKAVOGeometrySetModel> nulls = Load<CKAVOGeometrySetModel>(full);
    ASSERT_NE(nulls, nullptr);
    ASSERT_EQ(nulls->GetGeometryModel().size(), 2u);
    EXPECT_EQ(nulls->GetGeometryModel()[0], nullptr);
    EXPECT_NE(nulls->GetGeometryModel()[1], nullptr);
    EXPECT_EQ(Save(nulls.get()), full);
}

TEST(ArchiveModels, SurfacesAsMembers) {
    CKAVOSurfaceSolidModel solid("S");
    ASSERT_TRUE(solid.SetSurface(new CKAVOSurface()));
    const Bytes blob = Save(&solid);
    EXPECT_EQ(blob, (Bytes{0x76, 0x01, 0x27, 0x00, 0x01, 0x01, 0x00, 0x53, 0x15, 0x01}));
    const std::unique_ptr<CKAVOSurfaceSolidModel> back = Load<CKAVOSurfaceSolidModel>(blob);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetSurface(), nullptr);

    CKAVOHalfSpaceSolidModel half;
    ASSERT_TRUE(half.SetBasicSurface(new CKAVOSurface()));
    const std::unique_ptr<CKAVOHalfSpaceSolidModel> halfBack =
        Load<CKAVOHalfSpaceSolidModel>(Save(&half));
    ASSERT_NE(halfBack, nullptr);
    EXPECT_NE(halfBack->GetBasicSurface(), nullptr);
}

// Without the marker (format version 0) bodies carry no class version; a class read with
// version 0 takes its older layout: the model base drops an int32 before the ID, the surface
// base drops one int32.
TEST(ArchiveModels, OlderLayoutsUnderVersionZero) {
    const std::unique_ptr<CKAVOGeometryModel> model =
        Load<CKAVOGeometryModel>(Concat({{0x1B, 0x00, 0xDE, 0xAD, 0xBE, 0xEF}, kIdAB}));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetGeometryModelID(), "AB");

    const Bytes oldSolid =
        Concat({{0x27, 0x00}, {0, 0, 0, 7}, kIdAB, {0x15, 0x00, 0, 0, 0, 9}});  // no marker
    bool raised = true;
    const std::unique_ptr<CKAVOSurfaceSolidModel> solid =
        Load<CKAVOSurfaceSolidModel>(oldSolid, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetGeometryModelID(), "AB");
    EXPECT_NE(solid->GetSurface(), nullptr);

    // A Boolean result under format version 0 after the marker: its base body has no version.
    const Bytes oldBoolean =
        Concat({{0x76, 0x00, 0x1C, 0x00}, {0, 0, 0, 1}, kIdAB, kDifference, {0x00, 0x00}});
    const std::unique_ptr<CKAVOBooleanResult> boolean =
        Load<CKAVOBooleanResult>(oldBoolean, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(boolean, nullptr);
    EXPECT_EQ(boolean->GetGeometryModelID(), "AB");
    EXPECT_EQ(boolean->GetBooleanOperator(), KAVO_BOOLEAN_DIFFERENCE);
}

TEST(ArchiveModels, RootsAndMembersOfTheWrongKind) {
    CKAVOGeometrySetModel set("S");
    CKAVOPosition point(1, 2, 3);
    // A set is a geometry model but not a Boolean result; a point is neither.
    EXPECT_EQ(Load<CKAVOBooleanResult>(Save(&set)), nullptr);
    EXPECT_EQ(Load<CKAVOGeometryModel>(Save(&point)), nullptr);
    EXPECT_NE(Load<CKAVOGeometryModel>(Save(&set)), nullptr);

    // A surface where a model belongs, a model where a surface belongs: the load ends with the
    // root already the caller's.
    const Bytes badOperand = Concat({{0x76, 0x01, 0x1C, 0x00, 0x01, 0x00}, kUnion, {0x15, 0x01}});
    bool raised = false;
    std::unique_ptr<CKAVOBooleanResult> boolean = Load<CKAVOBooleanResult>(badOperand, &raised);
    EXPECT_TRUE(raised);
    ASSERT_NE(boolean, nullptr);
    EXPECT_EQ(boolean->GetFirstBoolOperand(), nullptr);

    const Bytes badSurface = {0x76, 0x01, 0x27, 0x00, 0x01, 0x00, 0x1B, 0x00, 0x00};
    std::unique_ptr<CKAVOSurfaceSolidModel> solid =
        Load<CKAVOSurfaceSolidModel>(badSurface, &raised);
    EXPECT_TRUE(raised);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetSurface(), nullptr);
}

// A member the archive cannot write becomes a null element; as the root it leaves a blob of the
// marker and the format version only.
TEST(ArchiveModels, HostDerivedModelsAreNotArchived) {
    CKAVOGeometrySetModel set("S");
    set.AddGeometryModel(new HostModel());
    set.AddGeometryModel(new CKAVOPointSolidModel("P"));
    const std::unique_ptr<CKAVOGeometrySetModel> back = Load<CKAVOGeometrySetModel>(Save(&set));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetGeometryModel().size(), 2u);
    EXPECT_EQ(back->GetGeometryModel()[0], nullptr);
    EXPECT_EQ(back->GetGeometryModel()[1]->GetGeometryModelID(), "P");

    HostModel host;
    EXPECT_EQ(Save<CKAVOGeometryModel>(&host), (Bytes{0x76, 0x01}));
}

TEST(ArchiveModels, NestedModelBlobTruncatedAtEveryByte) {
    CKAVOGeometrySetModel set("S");
    auto* boolean = new CKAVOBooleanResult("B");
    ASSERT_TRUE(boolean->SetFirstBoolOperand(new CKAVOCsgSolidModel("C")));
    ASSERT_TRUE(boolean->SetSecondBoolOperand(new CKAVOBooleanResult("D")));
    set.AddGeometryModel(boolean);
    auto* inner = new CKAVOGeometrySetModel("T");
    inner->AddGeometryModel(new CKAVOPointSolidModel("P"));
    set.AddGeometryModel(inner);
    set.AddGeometryModel(new CKAVOPointSolidModel("Q"));
    ASSERT_EQ(set.GetGeometryModel().size(), 3u);
    const Bytes blob = Save(&set);
    for (std::size_t n = 0; n < blob.size(); ++n) {
        bool raised = false;
        const std::unique_ptr<CKAVOGeometrySetModel> part =
            Load<CKAVOGeometrySetModel>(Bytes(blob.begin(), blob.begin() + n), &raised);
        EXPECT_EQ(raised, n > 0) << n;
    }
    bool raised = true;
    EXPECT_NE(Load<CKAVOGeometrySetModel>(blob, &raised), nullptr);
    EXPECT_FALSE(raised);
}

// A left-deep chain of Boolean results, the first operand of each the next one.
std::unique_ptr<CKAVOBooleanResult> Chain(unsigned length) {
    CKAVOBooleanResult* head = new CKAVOBooleanResult("0");
    for (unsigned i = 1; i < length; ++i) {
        auto* parent = new CKAVOBooleanResult(std::to_string(i));
        if (!parent->SetFirstBoolOperand(head)) {
            delete parent;
            break;
        }
        head = parent;
    }
    return std::unique_ptr<CKAVOBooleanResult>(head);
}

unsigned Depth(const CKAVOGeometryModel* model) {
    unsigned n = 0;
    while (model != nullptr) {
        ++n;
        const auto* boolean = dynamic_cast<const CKAVOBooleanResult*>(model);
        model = boolean != nullptr ? boolean->GetFirstBoolOperand() : nullptr;
    }
    return n;
}

// The point of a point model is read in place: cut after its x, the model keeps that x.
TEST(ArchiveModels, PointModelCutShortKeepsTheCoordinatesReadSoFar) {
    CKAVOPointSolidModel point("P");
    point.SetValue(4, 5, 6);
    Bytes blob = Save(&point);
    blob.resize(blob.size() - 12);  // into the y coordinate
    bool raised = false;
    const std::unique_ptr<CKAVOPointSolidModel> back = Load<CKAVOPointSolidModel>(blob, &raised);
    EXPECT_TRUE(raised);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryModelID(), "P");
    EXPECT_EQ(static_cast<const CKAVOPointSolidModel&>(*back).GetValue().GetX(), 4.0);
}

TEST(ArchiveModels, BooleanChainAtTheNestingLimitSavesAndLoads) {
    const std::unique_ptr<CKAVOBooleanResult> chain = Chain(kMaxArchiveNesting);
    ASSERT_EQ(Depth(chain.get()), kMaxArchiveNesting);
    const Bytes blob = Save(chain.get());
    bool raised = true;
    const std::unique_ptr<CKAVOGeometryModel> back = Load<CKAVOGeometryModel>(blob, &raised);
    EXPECT_FALSE(raised);
    EXPECT_EQ(Depth(back.get()), kMaxArchiveNesting);
    EXPECT_EQ(Save(back.get()), blob);
}

TEST(ArchiveModels, BooleanChainPastTheNestingLimitEndsTheLoad) {
    const std::unique_ptr<CKAVOBooleanResult> chain = Chain(kMaxArchiveNesting + 1);
    bool raised = false;
    const std::unique_ptr<CKAVOBooleanResult> back =
        Load<CKAVOBooleanResult>(Save(chain.get()), &raised);
    EXPECT_TRUE(raised);
    EXPECT_EQ(Depth(back.get()), kMaxArchiveNesting);
}

}  // namespace
