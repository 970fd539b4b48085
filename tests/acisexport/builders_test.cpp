// Every builder of the converter against analytic volumes: the exact kernel body, and the display
// mesh by the divergence theorem (closed and consistently oriented).
#include <functional>
#include <string>
#include <thread>

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCircle.h"
#include "KAVOCircularCone.h"
#include "KAVOCircularCylinder.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOLineSegment.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPlane.h"
#include "KAVOPolyline3D.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOShell.h"
#include "KAVOSphere.h"
#include "KAVOSweptDiskSolid.h"
#include "KAVOTorus.h"
#include "KAVOVisualPolyFaceMesh.h"
#include "KAVOVisualShell.h"
#include "converter_fixture.h"
#include "kernel/api_construct.h"

namespace convtest {
namespace {

using ModelPtr = std::unique_ptr<CKAVOGeometryModel>;

CKAVOCircle* Circle(double cx, double cy, double cz, double r,
                    const CKAVOVector& n = CKAVOVector(0, 0, 1)) {
    return new CKAVOCircle(CKAVOPosition(cx, cy, cz), r, n);
}

// Rectangle 4 x 2 whose top span is a half circle bulging outwards (area 8 + 2 pi), with a round
// hole of radius 0.5 (area pi / 4), extruded by 3.
ModelPtr ExtrusionWithHoleAndArc() {
    // Each bulge belongs to the span that starts at its point and is the tangent of a quarter of
    // the arc's angle. The 1 at (4, 2) makes the span to (0, 2) a half circle of radius 2, which
    // adds 2 pi to the 8 of the rectangle.
    CKAVOPolyline* outer = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, {0, 0, 1, 0});
    // The direction has length 2 on purpose: the expected volume is the area times 3, so only the
    // height may set the extent.
    return ModelPtr(Extrusion(Profile(outer, {Circle(2, 1, 0, 0.5)}), CKAVOVector(0, 0, 2), 3));
}

// The rectangle x in [2, 3], z in [0, 1] in the xz plane, revolved about z by angle.
ModelPtr Revolution(double angle) {
    auto* model = new CKAVORevolvedAreaSolidModel(NextId());
    // The points run counter-clockwise about -y, which is why the profile's normal is (0, -1, 0).
    model->SetProfile(Profile(
        Polyline({{2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {2, 0, 1}}, {}, true, CKAVOVector(0, -1, 0))));
    model->SetRevolvedAxisInfo(
        new CKAVOAxis1Placement(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1)));
    // The angle is in radians. The profile has area 1 and its centroid at x = 2.5, so by Pappus
    // the volume is 2.5 times the angle.
    model->SetSweptAngle(angle);
    return ModelPtr(model);
}

// A unit square centred on the path's start, swept along an L-shaped or an arc-bent path.
ModelPtr CurveSweep(CKAVOCurve* path) {
    auto* model = new CKAVOCurveSweptAreaSolidModel(NextId());
    // The square lies in z = 0 and both paths used with it start at the origin along +z, so the
    // sweep begins at right angles to the profile.
    model->SetProfile(Profile(Rectangle(-0.5, -0.5, 0.5, 0.5)));
    model->SetDirectrix(path);
    return ModelPtr(model);
}

// Legs of 5 and 4 meet at a right angle. With the unit square centred on the path, the expected
// volume is area times length, 1 * 9.
CKAVOCurve* LPath() {
    auto* path = new CKAVOPolyline3D();
    path->AddPoint(0, 0, 0);
    path->AddPoint(0, 0, 5);
    path->AddPoint(4, 0, 5);
    return path;
}

// Up 3 along z, then a quarter circle of radius 4 turning towards +x (length 2 pi).
CKAVOCurve* BentPath() {
    auto* path = new CKAVOCompositeCurve();
    path->AddCurve(new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, 3)));
    // A bulge of tan(pi / 8) is a quarter circle. Its centre is (4, 0, 3), and turning about +y
    // takes the +z tangent of the line into +x, so the joint is smooth.
    path->AddCurve(
        Polyline({{0, 0, 3}, {4, 0, 7}}, {std::tan(kPi / 8)}, false, CKAVOVector(0, 1, 0)));
    return path;
}

// r is the outer and ri the inner radius; ri = 0 gives a solid disk. With 1 and 0.5 the section
// area is pi * (1 - 0.25), the 0.75 pi of the annulus case.
ModelPtr SweptDisk(CKAVOCurve* path, double r, double ri) {
    auto* model = new CKAVOSweptDiskSolid(NextId());
    model->SetDirectrix(path);
    model->SetRadius(r, ri);
    return ModelPtr(model);
}

CKAVOCurve* StraightPath(double length) {
    return new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, length));
}

// Square sections of side a at z = 0 and side b at z = 4.
ModelPtr SectionedSpine(double a, double b, bool withSpine) {
    // The sections are joined in the order they are added, with or without a spine. Sides 2 and 1
    // at distance 4 give the frustum volume 4 / 3 * (4 + 1 + 2), sides 2 and 2 the prism volume
    // 16.
    auto* model = new CKAVOSectionedSpineModel(NextId());
    model->AddCrossSection(Profile(Rectangle(-a / 2, -a / 2, a / 2, a / 2, 0)));
    model->AddCrossSection(Profile(Rectangle(-b / 2, -b / 2, b / 2, b / 2, 4)));
    if (withSpine) {
        auto* spine = new CKAVOCompositeCurve();
        spine->AddCurve(StraightPath(4));
        model->SetSpineCurve(spine);
    }
    return ModelPtr(model);
}

// T is named by the caller and F deduced, so one helper serves every primitive whose sizes are set
// after construction with nothing but an id.
template <class T, class F>
ModelPtr Primitive(F&& setup) {
    auto* model = new T(NextId());
    setup(*model);
    return ModelPtr(model);
}

ModelPtr Block(double x, double y, double z) {
    return Primitive<CKAVOBlock>([=](CKAVOBlock& b) {
        b.SetXLength(x);
        b.SetYLength(y);
        b.SetZLength(z);
    });
}

// A Boolean result that also takes operands of the curve-swept class's own code 42 (as one read
// from an archive may hold them).
class OpenBooleanResult : public CKAVOBooleanResult {
  public:
    explicit OpenBooleanResult(const std::string& id) : CKAVOBooleanResult(id) {}
    // Widens the base class's check by one type and leaves its other answers as they are;
    // Boolean() relies on this when it is given a CurveSweep() operand.
    bool CheckGeoModeTypeMatching(EKAVO_Geometry_ModelType type) const override {
        return type == KAVO_MODEL_CURVE_SWEPT_AREA_SOLID ||
               CKAVOBooleanResult::CheckGeoModeTypeMatching(type);
    }
};

// The operator is taken as an int so that the cases can also pass codes such as 0 and 99. Callers
// give up their operands with release(), and the expectations report an operand that the result
// refuses.
ModelPtr Boolean(int op, CKAVOGeometryModel* first, CKAVOGeometryModel* second) {
    auto* result = new OpenBooleanResult(NextId());
    result->SetBooleanOperator(static_cast<EKAVOBooleanOperator>(op));
    EXPECT_TRUE(result->SetFirstBoolOperand(first));
    EXPECT_TRUE(result->SetSecondBoolOperand(second));
    return ModelPtr(result);
}

// The model is held as a factory, so each one is built only when its case runs. The one analytic
// volume checks both the kernel body and the display mesh.
struct VolumeCase {
    const char* name;
    std::function<ModelPtr()> make;
    double volume;
    // Relative tolerance of the display mesh volume (faceting of curved faces).
    double meshTol;
};

const double kSqrt2 = std::sqrt(2.0);

std::vector<VolumeCase> VolumeCases() {
    // Solids bounded by planes alone are faceted exactly and get a mesh tolerance of 1e-9; those
    // with curved faces get 5e-3, because flat facets only approximate them.
    return {
        {"extrusion with hole and arc span", ExtrusionWithHoleAndArc, 3 * (8 + 2 * kPi - kPi / 4),
         5e-3},
        {"full revolution (Pappus)", [] { return Revolution(2 * kPi); }, 2 * kPi * 2.5, 5e-3},
        {"half revolution (Pappus)", [] { return Revolution(kPi); }, kPi * 2.5, 5e-3},
        {"curve sweep along an L path", [] { return CurveSweep(LPath()); }, 9.0, 1e-9},
        {"curve sweep along a line and a quarter arc", [] { return CurveSweep(BentPath()); },
         3 + 2 * kPi, 5e-3},
        {"swept disk along a line", [] { return SweptDisk(StraightPath(10), 1, 0); }, 10 * kPi,
         5e-3},
        {"swept annulus along a line", [] { return SweptDisk(StraightPath(10), 1, 0.5); },
         10 * kPi * 0.75, 5e-3},
        {"swept disk along a line and a quarter arc", [] { return SweptDisk(BentPath(), 0.5, 0); },
         0.25 * kPi * (3 + 2 * kPi), 5e-3},
        {"sectioned prism without spine", [] { return SectionedSpine(2, 2, false); }, 16, 1e-9},
        {"sectioned frustum along its spine", [] { return SectionedSpine(2, 1, true); },
         4.0 / 3.0 * (4 + 1 + 2), 1e-9},
        {"block", [] { return Block(2, 3, 4); }, 24, 1e-9},
        {"rectangular pyramid",
         [] {
             // A third of base times height: 2 * 3 * 4 / 3 = 8.
             return Primitive<CKAVORectangularPyramid>([](CKAVORectangularPyramid& p) {
                 p.SetXLength(2);
                 p.SetYLength(3);
                 p.SetHeight(4);
             });
         },
         8, 1e-9},
        {"cylinder",
         [] {
             return Primitive<CKAVOCircularCylinder>([](CKAVOCircularCylinder& c) {
                 c.SetRadius(1);
                 c.SetHeight(2);
             });
         },
         2 * kPi, 5e-3},
        {"elliptic cone",
         [] {
             return Primitive<CKAVOCircularCone>([](CKAVOCircularCone& c) {
                 c.SetHeight(3);
                 c.GetBottomCone().SetMajAxisLength(2);
                 // The ratio makes the minor semi-axis 2 * 0.5 = 1, so the volume is pi * 2 * 1 *
                 // 3 / 3.
                 c.GetBottomCone().SetMajMinAxisRatio(0.5);
             });
         },
         kPi * 2 * 1 * 3 / 3, 5e-3},
        {"sphere", [] { return ModelPtr(new CKAVOSphere(NextId(), CKAVOPosition(1, 2, 3), 2)); },
         32 * kPi / 3, 5e-3},
        {"torus",
         [] {
             return ModelPtr(
                 new CKAVOTorus(NextId(), CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), 3, 1));
         },
         2 * kPi * kPi * 3, 5e-3},
        // Block [-1, 1]^3 and the box [0, 2]^3 overlap in the unit cube.
        {"union",
         [] { return Boolean(65, Block(2, 2, 2).release(), BoxExtrusion(0, 0, 0, 2, 2, 2)); }, 15,
         1e-9},
        {"any other operator unites",
         [] { return Boolean(99, Block(2, 2, 2).release(), BoxExtrusion(0, 0, 0, 2, 2, 2)); }, 15,
         1e-9},
        {"operator 0 unites",
         [] { return Boolean(0, Block(2, 2, 2).release(), BoxExtrusion(0, 0, 0, 2, 2, 2)); }, 15,
         1e-9},
        {"difference",
         [] { return Boolean(64, Block(2, 2, 2).release(), BoxExtrusion(0, 0, 0, 2, 2, 2)); }, 7,
         1e-9},
        {"intersection",
         [] { return Boolean(63, Block(2, 2, 2).release(), BoxExtrusion(0, 0, 0, 2, 2, 2)); }, 1,
         1e-9},
        {"nested difference",
         [] {
             // The first cut takes the unit corner [0, 1]^3 from the block of volume 8, the second
             // the opposite corner [-1, 0]^3, which leaves 6.
             ModelPtr inner = Boolean(64, Block(2, 2, 2).release(), BoxExtrusion(0, 0, 0, 2, 2, 2));
             return Boolean(64, inner.release(), BoxExtrusion(-2, -2, -2, 0, 0, 0));
         },
         6, 1e-9},
        {"CSG solid of a difference",
         [] {
             auto* csg = new CKAVOCsgSolidModel(NextId());
             // The select object is part of the CSG solid and is filled through this reference, so
             // no separate Boolean result is made.
             CKAVOBooleanResult& sel = csg->GetCsgSelectObject();
             sel.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
             sel.SetFirstBoolOperand(Block(2, 2, 2).release());
             sel.SetSecondBoolOperand(BoxExtrusion(0, 0, 0, 2, 2, 2));
             return ModelPtr(csg);
         },
         7, 1e-9},
        // The curve-swept class reports 42 itself: a Boolean with such an operand converts.
        {"difference with a curve-swept operand",
         [] {
             // The box measures 4 x 4 x 3 = 48. The upright leg of the sweep crosses it from z = 1
             // to 4 and removes 3; the other leg lies between z = 4.5 and 5.5, above the box.
             return Boolean(64, BoxExtrusion(-2, -2, 1, 2, 2, 4), CurveSweep(LPath()).release());
         },
         48 - 3.0, 1e-9},
    };
}

TEST_F(ConverterTest, EveryBuilderGivesTheAnalyticVolume) {
    for (const VolumeCase& c : VolumeCases()) {
        // Names the case in every failure message below, since all cases share the same lines.
        SCOPED_TRACE(c.name);
        ModelPtr model = c.make();
        // The model's own type code picks the builder here;
        // CodeSelectsTheBuilderAndTheClassMustMatch covers codes that do not fit the model.
        BODY* body = m_conv->CvtModelToAcisBody(model->GetGeoModelType(), model.get());
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(BodyVolume(body), c.volume, 1e-6 * c.volume);
        // The caller owns the returned body, so it is deleted once its volume has been measured.
        api_del_entity(body);

        CKAVOPolyFaceMesh mesh;
        ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(model.get(), mesh));
        // The absolute 1e-9 is added to the relative tolerance to leave room for rounding in the
        // summed facets.
        EXPECT_NEAR(MeshVolume(mesh), c.volume, c.meshTol * c.volume + 1e-9);
        // The volume alone could come out right for a mesh with a gap or a flipped face, so
        // closedness is checked as well.
        EXPECT_TRUE(Watertight(mesh));
    }
}

TEST_F(ConverterTest, AnotherHostThreadGetsTheSameResults) {
    ModelPtr model = ExtrusionWithHoleAndArc();
    CKAVOPolyFaceMesh here;
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(model.get(), here));
    CKAVOPolyFaceMesh there;
    bool converted = false;
    double volume = 0;
    // The thread only stores results in captured variables and the checks follow join(): a fatal
    // assertion inside the lambda would leave just the lambda, not the test.
    std::thread host([&] {
        KAVOEA::CTransformKAVOToAcis* conv = KAVOEA::GetExportAcisObject();
        converted = conv->CvtModelToPolyFaceMesh(model.get(), there);
        // 39 is the code of the extruded-area solid, which is what ExtrusionWithHoleAndArc()
        // makes.
        BODY* body = conv->CvtModelToAcisBody(39, model.get());
        volume = body != nullptr ? BodyVolume(body) : 0;
        api_del_entity(body);
    });
    host.join();
    ASSERT_TRUE(converted);
    EXPECT_EQ(there.GetPoints().size(), here.GetPoints().size());
    EXPECT_EQ(there.GetFacesIndex().size(), here.GetFacesIndex().size());
    // The counts above could agree by chance; nearly equal volumes show that the facets themselves
    // are the same on both threads.
    EXPECT_DOUBLE_EQ(MeshVolume(there), MeshVolume(here));
    EXPECT_NEAR(volume, 3 * (8 + 2 * kPi - kPi / 4), 1e-6);
}

TEST_F(ConverterTest, ZeroHeightExtrudesTenAlongTheNormalisedDirection) {
    ModelPtr model(BoxExtrusion(0, 0, 0, 1, 1, 1));
    auto* ext = static_cast<CKAVOExtrudedAreaSolidModel*>(model.get());
    // A height of 0 stands for the default of 10. The direction (0, 0, 5) must be normalised
    // first, or the box would reach z = 50.
    ext->SetExtrudedHeight(0);
    ext->SetExtrudedDirection(0, 0, 5);
    // This placement must have no effect: if it were applied, the corners would move by about 100,
    // while the box below still starts at z = 0 and ends at x = 1.
    ext->SetAxis2Placement3D(new CKAVOAxis2Placement3D(
        CKAVOPosition(100, 100, 100), CKAVOVector(1, 0, 0), CKAVOVector(0, 1, 0), CKAVOVector(),
        CKAVOVector(), CKAVOVector()));
    CKAVOPolyFaceMesh mesh;
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(model.get(), mesh));
    const auto [lo, hi] = MeshBox(mesh);
    EXPECT_NEAR(lo.GetZ(), 0, 1e-9);
    EXPECT_NEAR(hi.GetZ(), 10, 1e-9);
    EXPECT_NEAR(hi.GetX(), 1, 1e-9);
    EXPECT_NEAR(MeshVolume(mesh), 10, 1e-9);
}

TEST_F(ConverterTest, PrimitivesSitAtTheKernelOrigin) {
    // Pyramid and block of the same sizes share base and bounding box; the cylinder stands on
    // z = 0 about the z axis.
    struct Case {
        ModelPtr model;
        CKAVOPosition lo, hi;
    };
    // Block and pyramid are centred on the origin, so the height of 4 runs from z = -2 to 2, with
    // the pyramid's base at -2. The cylinder's height of 2 runs from 0 to 2 instead.
    Case cases[] = {
        {Block(2, 3, 4), CKAVOPosition(-1, -1.5, -2), CKAVOPosition(1, 1.5, 2)},
        {Primitive<CKAVORectangularPyramid>([](CKAVORectangularPyramid& p) {
             p.SetXLength(2);
             p.SetYLength(3);
             p.SetHeight(4);
         }),
         CKAVOPosition(-1, -1.5, -2), CKAVOPosition(1, 1.5, 2)},
        {Primitive<CKAVOCircularCylinder>([](CKAVOCircularCylinder& c) {
             c.SetRadius(1);
             c.SetHeight(2);
         }),
         CKAVOPosition(-1, -1, 0), CKAVOPosition(1, 1, 2)},
    };
    // Taken by reference because a Case holds a ModelPtr and cannot be copied.
    for (Case& c : cases) {
        CKAVOPolyFaceMesh mesh;
        ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(c.model.get(), mesh));
        const auto [lo, hi] = MeshBox(mesh);
        // For the cylinder this also needs facet corners on the x and y axes: a polygon without
        // them would stay inside the box by more than 1e-6.
        EXPECT_LT(lo.DistToPt(c.lo), 1e-6);
        EXPECT_LT(hi.DistToPt(c.hi), 1e-6);
    }
}

TEST_F(ConverterTest, FacetedBlockGivesEveryFaceItsOwnCorners) {
    ModelPtr block = Block(1, 2, 3);
    CKAVOPolyFaceMesh mesh;
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(block.get(), mesh));
    // Six faces with four corners each give 24 points, not the 8 of a block with shared corners;
    // two triangles per face give 12.
    EXPECT_EQ(mesh.GetPoints().size(), 24u);
    EXPECT_EQ(mesh.GetFacesIndex().size(), 12u);
    for (const auto& face : mesh.GetFacesIndex()) {
        ASSERT_EQ(face.size(), 3u);
        for (const auto& corner : face) {
            EXPECT_TRUE(corner.second);
        }
    }
    // The three pairs of sides have areas 1 * 2, 1 * 3 and 2 * 3, together 22.
    EXPECT_NEAR(MeshArea(mesh), 2 * (2 + 3 + 6), 1e-9);
}

TEST_F(ConverterTest, CodeSelectsTheBuilderAndTheClassMustMatch) {
    auto sphere = std::make_unique<CKAVOSphere>(NextId(), CKAVOPosition(1, 2, 3), 2);
    // 39 selects the extrusion builder, which must refuse a sphere. The next two lines cover a
    // null model and a code without a builder, and each gives null.
    EXPECT_EQ(m_conv->CvtModelToAcisBody(39, sphere.get()), nullptr);
    EXPECT_EQ(m_conv->CvtModelToAcisBody(55, nullptr), nullptr);
    EXPECT_EQ(m_conv->CvtModelToAcisBody(1234, sphere.get()), nullptr);
    BODY* body = m_conv->CvtModelToAcisBody(55, sphere.get());
    ASSERT_NE(body, nullptr);
    SPAposition lo, hi;
    ENTITY_LIST list;
    list.add(body);
    api_get_entity_box(list, nullptr, lo, hi);
    // Centre (1, 2, 3) and radius 2 put the lowest x at 1 - 2 = -1 and the highest z at 3 + 2 = 5,
    // so the box proves that position and radius both arrive.
    EXPECT_NEAR(lo.x(), -1, 1e-6);
    EXPECT_NEAR(hi.z(), 5, 1e-6);
    api_del_entity(body);
    // 41 and 42 both select the curve-swept builder.
    ModelPtr sweep = CurveSweep(LPath());
    for (int code : {41, 42}) {
        BODY* swept = m_conv->CvtModelToAcisBody(code, sweep.get());
        ASSERT_NE(swept, nullptr);
        EXPECT_NEAR(BodyVolume(swept), 9, 1e-6);
        api_del_entity(swept);
    }
}

TEST_F(ConverterTest, FailuresGiveNullWithoutLeaks) {
    // A plane profile (type 96) is no curve-bounded plane.
    auto planeProfile = std::make_unique<CKAVOExtrudedAreaSolidModel>(NextId());
    planeProfile->SetProfile(new CKAVOPlane());
    planeProfile->SetExtrudedDirection(0, 0, 1);
    planeProfile->SetExtrudedHeight(1);
    EXPECT_EQ(m_conv->CvtModelToAcisBody(39, planeProfile.get()), nullptr);
    // A profile whose boundary makes no face, a zero direction, an open path for a disk.
    ModelPtr noFace(Extrusion(Profile(Polyline({{0, 0, 0}, {0.05, 0.05, 0.05}}, {}, false)),
                              CKAVOVector(0, 0, 1), 1));
    EXPECT_EQ(m_conv->CvtModelToAcisBody(39, noFace.get()), nullptr);
    // The profile is a good one, so the zero direction alone must make the conversion fail.
    ModelPtr zeroDir(Extrusion(Profile(Rectangle(0, 0, 1, 1)), CKAVOVector(0, 0, 0), 1));
    EXPECT_EQ(m_conv->CvtModelToAcisBody(39, zeroDir.get()), nullptr);
    // The inner radius 2 is larger than the outer radius 1. The same kind of straight path
    // converts in the volume cases, where the inner radius is 0 or 0.5.
    ModelPtr badDisk = SweptDisk(StraightPath(5), 1, 2);
    EXPECT_EQ(m_conv->CvtModelToAcisBody(43, badDisk.get()), nullptr);
    // A skin of a single section fails and its wire is deleted.
    auto oneSection = std::make_unique<CKAVOSectionedSpineModel>(NextId());
    oneSection->AddCrossSection(Profile(Rectangle(0, 0, 1, 1)));
    EXPECT_EQ(m_conv->CvtModelToAcisBody(49, oneSection.get()), nullptr);
    // A mesh-solid operand converts to nothing, and the other operand's body is deleted.
    auto mesh = std::make_unique<CKAVOMeshSolidModel>(NextId());
    // The shell belongs to the mesh solid and is filled through this pointer before the solid is
    // handed to the Boolean result.
    CKAVOShell* shell = mesh->CreateAddShell();
    shell->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0)});
    shell->SetFaceIndex({3, 0, 1, 2});
    // The operand is accepted when it is set and fails only in the conversion. On its own a mesh
    // solid does give a body, as MeshSolidBuildsABodyOfItsFaces shows with code 46.
    ModelPtr withMesh = Boolean(64, Block(1, 1, 1).release(), mesh.release());
    EXPECT_EQ(m_conv->CvtModelToAcisBody(57, withMesh.get()), nullptr);
    CKAVOPolyFaceMesh out;
    // The mesh conversion must fail along with the body and leave no points of the block behind.
    EXPECT_FALSE(m_conv->CvtModelToPolyFaceMesh(withMesh.get(), out));
    EXPECT_TRUE(out.GetPoints().empty());
}

TEST_F(ConverterTest, HalfSpaceOperandGivesNoBody) {
    ModelPtr withHalfSpace = Boolean(
        64, Block(1, 1, 1).release(),
        new CKAVOBoxedHalfSpaceModel(NextId(), CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 1)));
    // Boolean() accepts the half space as an operand, so the null comes from the conversion and
    // not from an operand left unset.
    EXPECT_EQ(m_conv->CvtModelToAcisBody(57, withHalfSpace.get()), nullptr);
}

TEST_F(ConverterTest, ReleasedConverterIsMadeAfreshOnTheNextRequest) {
    // Repeated requests return the one held converter, here the fixture's own.
    EXPECT_EQ(KAVOEA::GetExportAcisObject(), m_conv);
    KAVOEA::ReleaseExportAcisObject();
    // With none held, a release makes one and deletes it at once.
    KAVOEA::ReleaseExportAcisObject();
    // From here on the test uses this pointer and not m_conv, which belonged to the converter
    // released above.
    KAVOEA::CTransformKAVOToAcis* fresh = KAVOEA::GetExportAcisObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(KAVOEA::GetExportAcisObject(), fresh);
    ModelPtr block = Block(1, 2, 3);
    BODY* body = fresh->CvtModelToAcisBody(51, block.get());
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(BodyVolume(body), 6, 1e-9);
    api_del_entity(body);
}

TEST_F(ConverterTest, IntersectionOfApartSolidsIsAnEmptyBody) {
    ModelPtr apart = Boolean(63, BoxExtrusion(0, 0, 0, 1, 1, 1), BoxExtrusion(5, 5, 5, 6, 6, 6));
    BODY* empty = m_conv->CvtModelToAcisBody(57, apart.get());
    // An empty result is still a success: the caller gets a body of volume 0 that it must delete,
    // whereas null means that the conversion failed.
    ASSERT_NE(empty, nullptr);
    EXPECT_NEAR(BodyVolume(empty), 0, 1e-12);
    api_del_entity(empty);
}

TEST_F(ConverterTest, MeshModelsBecomeDisplayMeshesWithoutTheKernel) {
    // A mesh solid: every loop, void loops included, is one face; indices shift per shell.
    auto solid = std::make_unique<CKAVOMeshSolidModel>(NextId());
    CKAVOShell* a = solid->CreateAddShell();
    a->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(4, 0, 0), CKAVOPosition(4, 4, 0),
               CKAVOPosition(0, 4, 0), CKAVOPosition(1, 1, 0), CKAVOPosition(2, 1, 0),
               CKAVOPosition(2, 2, 0)});
    // Each loop is a count followed by that many point indices, and a negative count marks a void:
    // four points 0 to 3, then a void of the three points 4 to 6.
    a->SetFaceIndex({4, 0, 1, 2, 3, -3, 4, 5, 6});
    CKAVOShell* b = solid->CreateAddShell();
    b->SetPts({CKAVOPosition(0, 0, 1), CKAVOPosition(1, 0, 1), CKAVOPosition(0, 1, 1)});
    b->SetFaceIndex({3, 0, 1, 2});
    CKAVOPolyFaceMesh mesh;
    // A point already in the mesh shows that results are appended and that every new index is
    // shifted past it.
    mesh.AddPts(CKAVOPosition(9, 9, 9));
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(solid.get(), mesh));
    // One point from before, 7 of the first shell and 3 of the second.
    ASSERT_EQ(mesh.GetPoints().size(), 11u);
    ASSERT_EQ(mesh.GetFacesIndex().size(), 3u);
    EXPECT_EQ(mesh.GetFacesIndex()[1].size(), 3u);
    // The void's first index 4 moves up by the one earlier point to 5. In the second shell, index
    // 2 also passes the 7 points of the first and becomes 10.
    EXPECT_EQ(mesh.GetFacesIndex()[1][0].first, 1 + 4);
    EXPECT_EQ(mesh.GetFacesIndex()[2][2].first, 1 + 7 + 2);

    // Two points in all: false and the mesh unchanged.
    auto tiny = std::make_unique<CKAVOMeshSolidModel>(NextId());
    CKAVOShell* t = tiny->CreateAddShell();
    t->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)});
    t->SetFaceIndex({2, 0, 1});
    CKAVOPolyFaceMesh untouched;
    EXPECT_FALSE(m_conv->CvtModelToPolyFaceMesh(tiny.get(), untouched));
    EXPECT_TRUE(untouched.GetPoints().empty());

    // A set of a sphere and a poly-face mesh without points: true, only the sphere's facets.
    auto set = std::make_unique<CKAVOGeometrySetModel>(NextId());
    set->AddGeometryModel(new CKAVOSphere(NextId(), CKAVOPosition(0, 0, 0), 1));
    set->AddGeometryModel(new CKAVOPolyFaceMesh(NextId()));
    CKAVOPolyFaceMesh fromSet;
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(set.get(), fromSet));
    // The pointless mesh must neither fail the set nor add to it, so the volume is that of the
    // unit sphere within the faceting error.
    EXPECT_NEAR(MeshVolume(fromSet), 4 * kPi / 3, 0.01);
    auto emptySet = std::make_unique<CKAVOGeometrySetModel>(NextId());
    // A set without members has nothing to convert and gives false, as a null model does.
    EXPECT_FALSE(m_conv->CvtModelToPolyFaceMesh(emptySet.get(), fromSet));
    EXPECT_FALSE(m_conv->CvtModelToPolyFaceMesh(nullptr, fromSet));
}

// The corner tetrahedron of volume 1/6 at x, its faces wound outwards.
CKAVOShell Tetrahedron(double x) {
    CKAVOShell shell;
    shell.SetPts({CKAVOPosition(x, 0, 0), CKAVOPosition(x + 1, 0, 0), CKAVOPosition(x, 1, 0),
                  CKAVOPosition(x, 0, 1)});
    // Four triangles, each led by its count of 3. The base runs 0, 2, 1 so that its normal points
    // down to -z, away from the fourth point.
    shell.SetFaceIndex({3, 0, 2, 1, 3, 0, 1, 3, 3, 0, 3, 2, 3, 1, 2, 3});
    return shell;
}

TEST_F(ConverterTest, VisualAndPolyFaceMeshesAreAppended) {
    // The shells of a visual mesh are merged; the empty one between them adds nothing.
    auto visual = std::make_unique<CKAVOVisualPolyFaceMesh>(NextId());
    // The tetrahedra at x = 0 and x = 5 do not touch, so their volumes add up to 2 / 6; the empty
    // shell in the middle checks that the index shift carries on past it.
    for (const CKAVOShell& shell : {Tetrahedron(0), CKAVOShell(), Tetrahedron(5)}) {
        CKAVOVisualShell v;
        v.SetShell(shell);
        visual->AddVirtualShell(v);
    }
    CKAVOPolyFaceMesh mesh;
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(visual.get(), mesh));
    EXPECT_EQ(mesh.GetPoints().size(), 8u);
    EXPECT_EQ(mesh.GetFacesIndex().size(), 8u);
    EXPECT_NEAR(MeshVolume(mesh), 2.0 / 6.0, 1e-12);
    EXPECT_TRUE(Watertight(mesh));
    // A poly-face mesh model is appended as it is, after what the mesh held.
    CKAVOPolyFaceMesh model(NextId());
    model.SetPts({CKAVOPosition(0, 0, 9), CKAVOPosition(1, 0, 9), CKAVOPosition(0, 1, 9)});
    // Each corner pairs a point index with a flag. One flag is false so that the check below can
    // tell whether flags are copied or just set to true.
    model.SetFaceIndex({{{0, true}, {1, true}, {2, false}}});
    ASSERT_TRUE(m_conv->CvtModelToPolyFaceMesh(&model, mesh));
    ASSERT_EQ(mesh.GetPoints().size(), 11u);
    ASSERT_EQ(mesh.GetFacesIndex().size(), 9u);
    // The mesh held 8 points before, so the model's index 0 becomes 8.
    EXPECT_EQ(mesh.GetFacesIndex().back()[0].first, 8);
    EXPECT_FALSE(mesh.GetFacesIndex().back()[2].second);
    // Without shell points, nothing.
    auto empty = std::make_unique<CKAVOVisualPolyFaceMesh>(NextId());
    empty->AddVirtualShell(CKAVOVisualShell());
    EXPECT_FALSE(m_conv->CvtModelToPolyFaceMesh(empty.get(), mesh));
    // The failed call must leave the 11 points of the earlier conversions in place.
    EXPECT_EQ(mesh.GetPoints().size(), 11u);
}

TEST_F(ConverterTest, FaceBodiesWithoutAFaceGiveNoBody) {
    // An empty body and a wire body have no lump, shell and face to copy; all are deleted.
    EDGE* edge = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), edge).ok());
    KAVOEA::EdgeList edges = {edge};
    // The null entry checks that a missing face body is tolerated among the others.
    std::vector<BODY*> faces = {new BODY(), nullptr, KAVOEA::MakeWireFromEdges(edges)};
    ASSERT_NE(faces.back(), nullptr);
    EXPECT_EQ(KAVOEA::MakeBodyFromFaces(faces), nullptr);
    // The list is emptied even though no body results: the function has taken over the bodies, and
    // the test must not delete them again.
    EXPECT_TRUE(faces.empty());
}

TEST_F(ConverterTest, MeshSolidBuildsABodyOfItsFaces) {
    // The unit cube as six quadrilaterals, one of them with a square void.
    auto solid = std::make_unique<CKAVOMeshSolidModel>(NextId());
    CKAVOShell* s = solid->CreateAddShell();
    s->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(4, 0, 0), CKAVOPosition(4, 4, 0),
               CKAVOPosition(0, 4, 0), CKAVOPosition(0, 0, 4), CKAVOPosition(4, 0, 4),
               CKAVOPosition(4, 4, 4), CKAVOPosition(0, 4, 4), CKAVOPosition(1, 1, 4),
               CKAVOPosition(3, 1, 4), CKAVOPosition(3, 3, 4), CKAVOPosition(1, 3, 4)});
    // Seven loops: six sides of four points, and after the side at z = 4 its void (-4), wound the
    // opposite way round.
    s->SetFaceIndex({4, 0, 3, 2, 1, 4, 4, 5, 6, 7, -4, 8, 11, 10, 9, 4, 0, 1,
                     5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7,  6, 4,  3,  0, 4, 7});
    BODY* body = m_conv->CvtModelToAcisBody(46, solid.get());
    ASSERT_NE(body, nullptr);
    CKAVOPolyFaceMesh mesh;
    // The body itself is faceted here, because CvtModelToPolyFaceMesh turns the loops of a mesh
    // solid into faces directly and would count the void as one.
    ASSERT_TRUE(KAVOEA::FacetBodyToPolyFaceMesh(body, mesh));
    // Six sides of 4 x 4 less the 2 x 2 void: 96 - 4 = 92.
    EXPECT_NEAR(MeshArea(mesh), 6 * 16 - 4, 1e-9);
    ENTITY_LIST faces;
    api_get_faces(body, faces);
    // The void is a hole in the face before it and not a seventh face.
    EXPECT_EQ(faces.count(), 6);
    api_del_entity(body);
}

TEST_F(ConverterTest, FacetingAppliesTheBodyTransform) {
    BODY* body = nullptr;
    ASSERT_TRUE(api_make_cuboid(2, 2, 2, body).ok());
    // The cuboid is centred on the origin and spans x from -1 to 1. Moved by 10 it must span 9 to
    // 11; facets taken without the body's transform would stay at the origin.
    ASSERT_TRUE(api_transform_entity(body, translate_transf(SPAvector(10, 0, 0))).ok());
    CKAVOPolyFaceMesh mesh;
    ASSERT_TRUE(KAVOEA::FacetBodyToPolyFaceMesh(body, mesh));
    const auto [lo, hi] = MeshBox(mesh);
    EXPECT_NEAR(lo.GetX(), 9, 1e-9);
    EXPECT_NEAR(hi.GetX(), 11, 1e-9);
    api_del_entity(body);
    BODY* empty = new BODY();
    CKAVOPolyFaceMesh none;
    // A body without faces yields no facets, which is reported as false.
    EXPECT_FALSE(KAVOEA::FacetBodyToPolyFaceMesh(empty, none));
    api_del_entity(empty);
}

}  // namespace
}  // namespace convtest
