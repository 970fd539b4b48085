// The model factory and the Boolean result's operand maker: every type code gives its class, its
// code and the ID given; codes without a class (and the poly-face meshes) give null.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "KAVOGeoSolidModelFactory.h"

using namespace KAVO::GeometryModelResource;
using KAVO::GeometryPrimitiveResource::CKAVOBoundingBox;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

namespace {

// One expected pairing, shared by the two table loops below. std::type_index wraps the type_info
// so that it can be stored in an array and compared by value.
struct Row {
    int code;
    std::type_index cls;
};

// The codes that must yield a class when asked for by type. The primitives test walks the same
// rows, so a new row there must also fit its 51 to 56 rule.
const Row kTable[] = {
    {36, typeid(CKAVOCsgSolidModel)},
    {39, typeid(CKAVOExtrudedAreaSolidModel)},
    {40, typeid(CKAVORevolvedAreaSolidModel)},
    {42, typeid(CKAVOCurveSweptAreaSolidModel)},
    {43, typeid(CKAVOSweptDiskSolid)},
    {46, typeid(CKAVOMeshSolidModel)},
    {47, typeid(CKAVOPolygonalBoundedHalfSpaceModel)},
    {48, typeid(CKAVOBoxedHalfSpaceModel)},
    {49, typeid(CKAVOSectionedSpineModel)},
    {50, typeid(CKAVOGeometrySetModel)},
    {51, typeid(CKAVOBlock)},
    {52, typeid(CKAVORectangularPyramid)},
    {53, typeid(CKAVOCircularCylinder)},
    {54, typeid(CKAVOCircularCone)},
    {55, typeid(CKAVOSphere)},
    {56, typeid(CKAVOTorus)},
    {57, typeid(CKAVOBooleanResult)},
    {58, typeid(CKAVOPointSolidModel)},
    {59, typeid(CKAVOCurveSolidModel)},
    {60, typeid(CKAVOSurfaceSolidModel)},
    {62, typeid(CKAVOPolygonMesh)},
};

// Codes in the gaps of kTable and outside its range. 64 and 65 are here although the poly-face
// meshes report them: asked for by type they give null.
const int kNoClass[] = {0, 35, 37, 38, 41, 44, 45, 61, 63, 64, 65, 66, -1, 0x7FFFFFFF};

// Turns a plain number into the enum the factory takes, so that the tests can also pass numbers
// from kNoClass.
EKAVO_Geometry_ModelType Code(int code) {
    return static_cast<EKAVO_Geometry_ModelType>(code);
}

}  // namespace

TEST(GeoSolidModelFactory, OneInstance) {
    EXPECT_EQ(&CKAVOGeoSolidModelFactory::GetInstance(),
              CKAVOGeoSolidModelFactory::GetInstancePtr());
    EXPECT_EQ(CKAVOGeoSolidModelFactory::GetInstancePtr(),
              CKAVOGeoSolidModelFactory::GetInstancePtr());
}

TEST(GeoSolidModelFactory, EveryCodeGivesItsClassCodeAndId) {
    CKAVOGeoSolidModelFactory& fac = CKAVOGeoSolidModelFactory::GetInstance();
    for (const Row& row : kTable) {
        // The factory hands over a raw pointer; the unique_ptr deletes it at the end of each
        // round.
        const std::unique_ptr<CKAVOGeometryModel> model(
            fac.CreateGeometrySolidModelByType("id-" + std::to_string(row.code), Code(row.code)));
        // Must stop the test here: typeid on a dereferenced null pointer would throw
        // std::bad_typeid on the next line.
        ASSERT_NE(model, nullptr) << row.code;
        // Dereferencing makes typeid report the dynamic class, so an object of a base or derived
        // class would fail even if its code were right.
        EXPECT_EQ(std::type_index(typeid(*model)), row.cls) << row.code;
        EXPECT_EQ(model->GetGeoModelType(), row.code);
        EXPECT_EQ(model->GetGeometryModelID(), "id-" + std::to_string(row.code));
    }
    for (const int code : kNoClass) {
        EXPECT_EQ(fac.CreateGeometrySolidModelByType("x", Code(code)), nullptr) << code;
    }
}

TEST(GeoSolidModelFactory, PrimitivesOnlyForTheSixPrimitiveCodes) {
    CKAVOGeoSolidModelFactory& fac = CKAVOGeoSolidModelFactory::GetInstance();
    for (const Row& row : kTable) {
        const std::unique_ptr<CKAVOPrimitive3D> p(fac.CreatePrimitive3D("p", Code(row.code)));
        // Both ends count. Code 57, for example, gives a Boolean result through the general call
        // above, but null here.
        if (row.code >= 51 && row.code <= 56) {
            ASSERT_NE(p, nullptr) << row.code;
            EXPECT_EQ(std::type_index(typeid(*p)), row.cls);
            EXPECT_EQ(p->GetGeometryModelID(), "p");
        } else {
            EXPECT_EQ(p, nullptr) << row.code;
        }
    }
    EXPECT_EQ(fac.CreatePrimitive3D("p", Code(37)), nullptr);
}

TEST(GeoSolidModelFactory, NamedOperationsGiveTheirDefaults) {
    CKAVOGeoSolidModelFactory& fac = CKAVOGeoSolidModelFactory::GetInstance();
    // The ID given to the CSG model is also the ID of the select object inside it, which starts as
    // a union.
    const std::unique_ptr<CKAVOCsgSolidModel> csg(fac.CreateCsgSolidModel("c"));
    EXPECT_EQ(csg->GetCsgSelectObject().GetGeometryModelID(), "c");
    EXPECT_EQ(csg->GetCsgSelectObject().GetBooleanOperator(), KAVO_BOOLEAN_UNION);

    const std::unique_ptr<CKAVOGeometryModel> boolean(
        fac.CreateGeometrySolidModelByType("b", KAVO_MODEL_BOOLEAN_RESULT));
    const auto* result = dynamic_cast<const CKAVOBooleanResult*>(boolean.get());
    // The cast gives null for another class, so this must hold before the operator and operands
    // are read.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetBooleanOperator(), KAVO_BOOLEAN_UNION);
    EXPECT_EQ(result->GetFirstBoolOperand(), nullptr);
    EXPECT_EQ(result->GetSecondBoolOperand(), nullptr);

    // The temporary unique_ptr lives until the end of the full expression, so the model is still
    // there when its width is read, and is deleted afterwards.
    EXPECT_EQ(
        std::unique_ptr<CKAVOCurveSolidModel>(fac.CreateCurveSolidModel("w"))->GetWidthOfCurve(),
        1.0);

    // With an ID alone the box holds the single point at the origin: low and high corner are
    // equal, yet it does not count as empty.
    const std::unique_ptr<CKAVOBoxedHalfSpaceModel> origin(fac.CreateBoxedHalfSpaceModel("h"));
    ASSERT_FALSE(origin->GetBoundingBox().IsEmpty());
    EXPECT_EQ(origin->GetBoundingBox().LowPt(), CKAVOPosition(0, 0, 0));
    EXPECT_EQ(origin->GetBoundingBox().HighPt(), CKAVOPosition(0, 0, 0));
    // The corners are sorted per axis: x has 1 and -1, so low x is -1 and high x is 1, while y (2,
    // 5) and z (3, 4) are already in order.
    const std::unique_ptr<CKAVOBoxedHalfSpaceModel> spanned(
        fac.CreateBoxedHalfSpaceModel("h", CKAVOPosition(1, 2, 3), CKAVOPosition(-1, 5, 4)));
    EXPECT_EQ(spanned->GetBoundingBox().LowPt(), CKAVOPosition(-1, 2, 3));
    EXPECT_EQ(spanned->GetBoundingBox().HighPt(), CKAVOPosition(1, 5, 4));
    double low[3] = {0, 0, 0};
    double high[3] = {2, 2, 2};
    const std::unique_ptr<CKAVOBoxedHalfSpaceModel> fromArrays(
        fac.CreateBoxedHalfSpaceModel("h", low, high));
    EXPECT_EQ(fromArrays->GetBoundingBox().HighPt(), CKAVOPosition(2, 2, 2));

    // The two poly-face meshes are reached through their own named calls, since codes 64 and 65
    // give null by type.
    const std::unique_ptr<CKAVOPolyFaceMesh> faces(fac.CreatePolyFaceMesh("f"));
    EXPECT_EQ(faces->GetGeoModelType(), 64);
    EXPECT_EQ(faces->GetGeometryModelID(), "f");
    const std::unique_ptr<CKAVOVisualPolyFaceMesh> visual(fac.CreateVisualPolyFaceMesh("v"));
    EXPECT_EQ(visual->GetGeoModelType(), 65);
    EXPECT_EQ(visual->GetGeometryModelID(), "v");
    const std::unique_ptr<CKAVOPolygonMesh> unnamed(fac.CreatePolygonMeshModel());
    EXPECT_EQ(unnamed->GetGeometryModelID(), "");
    EXPECT_EQ(unnamed->GetGeoModelType(), 62);
}

TEST(BooleanResultOperand, MakesOperandTypesOnlyAndKeepsNothing) {
    CKAVOBooleanResult owner("owner");
    // The operand codes that a class reports; 37, 38 and 41 pass the operand check but have none.
    const std::set<int> made = {36, 39, 40, 43, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 57, 62};
    // Runs past both ends of the set (36 and 62), so neighbouring codes are checked for null as
    // well.
    for (int code = 30; code <= 70; ++code) {
        const std::unique_ptr<CKAVOGeometryModel> operand(owner.OnCreateOperand("op", Code(code)));
        // 42, 50, 58, 59 and 60 land here too: the factory has a class for each of them, but they
        // are refused as operands.
        if (made.count(code) == 0) {
            EXPECT_EQ(operand, nullptr) << code;
            continue;
        }
        ASSERT_NE(operand, nullptr) << code;
        EXPECT_EQ(operand->GetGeoModelType(), code);
        EXPECT_EQ(operand->GetGeometryModelID(), "op");
    }
    const std::unique_ptr<CKAVOGeometryModel> nested(
        owner.OnCreateOperand("n", KAVO_MODEL_BOOLEAN_RESULT));
    const auto* result = dynamic_cast<const CKAVOBooleanResult*>(nested.get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetGeometryModelID(), "n");
    EXPECT_EQ(result->GetBooleanOperator(), KAVO_BOOLEAN_UNION);

    // A geometry set is code 50, which the factory can build; the refusal comes from the operand
    // rule and not from a lack of a class.
    EXPECT_EQ(owner.OnCreateOperand("x", KAVO_MODEL_GEOMETRY_SET), nullptr);
    EXPECT_EQ(owner.OnCreateOperand("x", Code(37)), nullptr);
    EXPECT_EQ(owner.OnCreateOperand("", KAVO_MODEL_BLOCK), nullptr);
    // The operand is handed out, not stored.
    EXPECT_EQ(owner.GetFirstBoolOperand(), nullptr);
    EXPECT_EQ(owner.GetSecondBoolOperand(), nullptr);
}
