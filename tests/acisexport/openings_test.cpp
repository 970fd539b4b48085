// Walls and slabs with openings as hosts nest them: a Boolean result per opening, each
// subtraction checked against the analytic volume and a watertight display mesh.
#include <functional>
#include <string>

#include "KAVOBooleanResult.h"
#include "KAVOCircle.h"
#include "converter_fixture.h"

namespace convtest {
namespace {

using ModelPtr = std::unique_ptr<CKAVOGeometryModel>;

constexpr double kThick = 0.3;
constexpr double kHeight = 3.0;

// A wall on the footprint x in [0, length], y in [0, 0.3], 3 high.
CKAVOGeometryModel* Wall(double length) {
    return BoxExtrusion(0, 0, 0, length, kThick, kHeight);
}

// An opening of x in [x0, x1], z in [z0, z1], its profile in the plane y = y0 extruded along +y
// to y1, as hosts describe windows and doors.
CKAVOGeometryModel* Opening(double x0, double x1, double z0, double z1, double y0, double y1) {
    CKAVOPolyline* outline = Polyline({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, {},
                                      true, CKAVOVector(0, 1, 0));
    return Extrusion(Profile(outline), CKAVOVector(0, 1, 0), y1 - y0);
}

// An opening through the wall's whole thickness, its faces flush with the wall's faces.
CKAVOGeometryModel* FlushOpening(double x0, double x1, double z0, double z1) {
    return Opening(x0, x1, z0, z1, 0, kThick);
}

// A round opening of radius r about (x, y) through a slab z in [z0, z1].
CKAVOGeometryModel* RoundOpening(double x, double y, double r, double z0, double z1) {
    auto* circle = new CKAVOCircle(CKAVOPosition(x, y, z0), r, CKAVOVector(0, 0, 1));
    return Extrusion(Profile(circle), CKAVOVector(0, 0, 1), z1 - z0);
}

// A horizontal round opening of radius r along x from x0 to x1 about the axis at (y, z).
CKAVOGeometryModel* Duct(double x0, double x1, double y, double z, double r) {
    auto* circle = new CKAVOCircle(CKAVOPosition(x0, y, z), r, CKAVOVector(1, 0, 0));
    return Extrusion(Profile(circle), CKAVOVector(1, 0, 0), x1 - x0);
}

// The host's nesting: every opening subtracted from the result of the ones before.
ModelPtr WithOpenings(CKAVOGeometryModel* host, const std::vector<CKAVOGeometryModel*>& holes) {
    CKAVOGeometryModel* result = host;
    for (CKAVOGeometryModel* hole : holes) {
        auto* cut = new CKAVOBooleanResult(NextId());
        cut->SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
        EXPECT_TRUE(cut->SetFirstBoolOperand(result));
        EXPECT_TRUE(cut->SetSecondBoolOperand(hole));
        result = cut;
    }
    return ModelPtr(result);
}

struct OpeningCase {
    const char* name;
    std::function<ModelPtr()> make;
    double volume;
    // Relative tolerance of the display mesh volume (round openings are faceted).
    double meshTol;
    // False where the result's pieces touch along lines (openings tangent to faces or each other).
    bool manifold = true;
};

std::vector<CKAVOGeometryModel*> FiftyWindows() {
    std::vector<CKAVOGeometryModel*> holes;
    for (int i = 0; i < 50; ++i) {
        holes.push_back(FlushOpening(2 * i + 0.5, 2 * i + 1.5, 1, 2));
    }
    return holes;
}

std::vector<CKAVOGeometryModel*> HundredRoundHoles(double r) {
    std::vector<CKAVOGeometryModel*> holes;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            holes.push_back(RoundOpening(i + 0.5, j + 0.5, r, 0, 0.2));
        }
    }
    return holes;
}

const double kWall6 = 6 * kThick * kHeight;
const double kWindow = 1.5 * kThick * 1.2;

std::vector<OpeningCase> OpeningCases() {
    return {
        {"flush with both wall faces",
         [] { return WithOpenings(Wall(6), {FlushOpening(2, 3.5, 1, 2.2)}); }, kWall6 - kWindow,
         1e-9},
        {"deeper than the wall",
         [] { return WithOpenings(Wall(6), {Opening(2, 3.5, 1, 2.2, -0.5, 0.8)}); },
         kWall6 - kWindow, 1e-9},
        {"flush on one face, deeper on the other",
         [] { return WithOpenings(Wall(6), {Opening(2, 3.5, 1, 2.2, 0, 1)}); }, kWall6 - kWindow,
         1e-9},
        {"door flush with the wall's foot",
         [] { return WithOpenings(Wall(6), {FlushOpening(2, 3, 0, 2.1)}); },
         kWall6 - 1 * kThick * 2.1, 1e-9},
        {"two openings touching each other",
         [] {
             return WithOpenings(Wall(6), {FlushOpening(1, 2, 1, 2), FlushOpening(2, 3, 1, 2)});
         },
         kWall6 - 2 * kThick, 1e-9},
        {"two openings overlapping each other",
         [] {
             return WithOpenings(Wall(6), {FlushOpening(1, 2.5, 1, 2), FlushOpening(2, 3, 1, 2)});
         },
         kWall6 - 2 * kThick, 1e-9},
        {"opening touching the wall's end",
         [] { return WithOpenings(Wall(6), {FlushOpening(5, 6, 1, 2)}); }, kWall6 - kThick, 1e-9},
        {"opening running past the wall's end",
         [] { return WithOpenings(Wall(6), {Opening(5, 7, 1, 2, -1, 1)}); }, kWall6 - kThick, 1e-9},
        {"opening grazing the wall's face from outside",
         [] { return WithOpenings(Wall(6), {Opening(2, 3, 1, 2, kThick, 1)}); }, kWall6, 1e-9},
        {"opening grazing the wall's top",
         [] { return WithOpenings(Wall(6), {Opening(2, 3, kHeight, 4, -1, 1)}); }, kWall6, 1e-9},
        {"opening faces a hair outside the wall faces",
         [] { return WithOpenings(Wall(6), {Opening(2, 3, 1, 2, -1e-7, kThick + 1e-7)}); },
         kWall6 - kThick, 1e-6},
        {"opening faces a hair inside the wall faces",
         [] { return WithOpenings(Wall(6), {Opening(2, 3, 1, 2, 1e-7, kThick - 1e-7)}); },
         kWall6 - kThick, 1e-6},
        {"opening a hair away from the wall's end",
         [] { return WithOpenings(Wall(6), {FlushOpening(5, 6 - 1e-7, 1, 2)}); }, kWall6 - kThick,
         1e-6},
        {"duct grazing the wall's face from outside",
         [] { return WithOpenings(Wall(6), {Duct(-1, 7, kThick + 0.2, 1.5, 0.2)}); }, kWall6, 1e-9},
        {"duct touching both wall faces from inside",
         [] { return WithOpenings(Wall(6), {Duct(-1, 7, kThick / 2, 1.5, kThick / 2)}); },
         kWall6 - 6 * kPi * kThick * kThick / 4, 2e-3, false},
        {"round openings touching each other and the slab's edges",
         [] {
             std::vector<CKAVOGeometryModel*> holes;
             for (int i = 0; i < 10; ++i) {
                 holes.push_back(RoundOpening(i + 0.5, 0.5, 0.5, 0, 0.2));
             }
             return WithOpenings(BoxExtrusion(0, 0, 0, 10, 1, 0.2), holes);
         },
         10 * 0.2 - 10 * kPi * 0.25 * 0.2, 2e-3, false},
        {"wall with 50 openings", [] { return WithOpenings(Wall(101), FiftyWindows()); },
         101 * kThick * kHeight - 50 * kThick, 1e-9},
        {"slab with 100 round openings",
         [] { return WithOpenings(BoxExtrusion(0, 0, 0, 10, 10, 0.2), HundredRoundHoles(0.2)); },
         100 * 0.2 - 100 * kPi * 0.04 * 0.2, 2e-3},
    };
}

TEST_F(ConverterTest, EveryOpeningIsSubtractedExactlyAndTheMeshIsClosed) {
    for (const OpeningCase& c : OpeningCases()) {
        SCOPED_TRACE(c.name);
        ModelPtr model = c.make();
        BODY* body = m_conv->CvtModelToAcisBody(model->GetGeoModelType(), model.get());
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(BodyVolume(body), c.volume, 1e-6 * c.volume);
        ENTITY_LIST insane;
        EXPECT_TRUE(api_check_entity(body, &insane, nullptr).ok());
        api_del_entity(body);

        CKAVOPolyFaceMesh mesh;
        ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(model.get(), mesh));
        EXPECT_NEAR(MeshVolume(mesh), c.volume, c.meshTol * c.volume);
        EXPECT_TRUE(Watertight(mesh, 1e-6, c.manifold));
    }
}

// The intersection of two solids apart: an empty body, with which every Boolean fails.
CKAVOGeometryModel* Nothing() {
    auto* none = new CKAVOBooleanResult(NextId());
    none->SetBooleanOperator(KAVO_BOOLEAN_INTERSECTION);
    EXPECT_TRUE(none->SetFirstBoolOperand(BoxExtrusion(0, 0, 0, 1, 1, 1)));
    EXPECT_TRUE(none->SetSecondBoolOperand(BoxExtrusion(5, 5, 5, 6, 6, 6)));
    return none;
}

TEST_F(ConverterTest, FailedBooleanGivesTheFirstOperandsBody) {
    struct Case {
        const char* name;
        ModelPtr model;
        double volume;
    };
    auto* intersection = new CKAVOBooleanResult(NextId());
    intersection->SetBooleanOperator(KAVO_BOOLEAN_INTERSECTION);
    intersection->SetFirstBoolOperand(Wall(6));
    intersection->SetSecondBoolOperand(Nothing());
    Case cases[] = {
        {"one opening", WithOpenings(Wall(6), {Nothing()}), kWall6},
        // Among others: every other opening is cut, as the subtractions one by one would.
        {"among openings",
         WithOpenings(Wall(6), {FlushOpening(0.5, 1.5, 1, 2), Nothing(), FlushOpening(4, 5, 1, 2)}),
         kWall6 - 2 * kThick},
        // The single Boolean of a chain fails too; one by one, each keeps the empty body.
        {"openings in nothing",
         WithOpenings(Nothing(), {FlushOpening(0.5, 1.5, 1, 2), FlushOpening(4, 5, 1, 2)}), 0},
        // Even an intersection: the first operand as it was.
        {"intersection", ModelPtr(intersection), kWall6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* body = m_conv->CvtModelToAcisBody(57, c.model.get());
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(BodyVolume(body), c.volume, 1e-9);
        api_del_entity(body);
    }
}

TEST_F(ConverterTest, OpeningThatDoesNotConvertGivesNoWall) {
    // As in the nesting, an operand without body makes the whole result null.
    auto* noProfile = new CKAVOExtrudedAreaSolidModel(NextId());
    noProfile->SetExtrudedDirection(CKAVOVector(0, 1, 0));
    noProfile->SetExtrudedHeight(1);
    ModelPtr chain =
        WithOpenings(Wall(6), {FlushOpening(0.5, 1.5, 1, 2), noProfile, FlushOpening(4, 5, 1, 2)});
    EXPECT_EQ(m_conv->CvtModelToAcisBody(57, chain.get()), nullptr);
    CKAVOPolyFaceMesh mesh;
    EXPECT_FALSE(m_conv->CvtModelToPolyFaceMesh(chain.get(), mesh));
}

}  // namespace
}  // namespace convtest
