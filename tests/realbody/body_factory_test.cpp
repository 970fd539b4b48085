// The body factory's solids against analytic volumes and boxes, its refusals, and single bodies
// through memory blocks and files.
#include <sys/stat.h>

#include <climits>
#include <cmath>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOTransfFunctions.h"
#include "realbody/CRLBodyFactory.h"
#include "tests/realbody/oper_fixture.h"
#include "tests/support/temp_dir.h"

using namespace KAVO::GeometryPrimitiveResource;
using KAVO::ALGORITHM::SGeoFace;
using KAVO::ALGORITHM::SGeoShowData;
using KAVO::GeometryBodyResource::CRLBodyFactory;
using KAVO::GeometryModelResource::CKAVOPolyFaceMesh;

namespace {

using P = CKAVOPosition;

// Drives the body factory through IRealBody handles: profiles, paths, faces and meshes go in, and
// volumes, boxes and face counts of the solids are checked. The helpers below build the unit
// shapes the tests share. The factory returns plain pointers that the caller owns, and a refusal
// is a null pointer.
class BodyFactoryTest : public OperTest {
  protected:
    // A closed polyline through the points (all bulges 0 unless given), normal +z.
    static CKAVOPolyline closed(const std::vector<P>& points,
                                const std::vector<double>& bulges = {}) {
        CKAVOPolyline poly;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The bulge list may be shorter than the points; vertices past its end get 0, so {0,
            // 1} bends the second span alone.
            poly.AddPoint(points[i], i < bulges.size() ? bulges[i] : 0.0);
        }
        poly.SetClosedFlag(true);
        return poly;
    }
    static CKAVOPolyline unit_square() { return closed(square(0, 0, 1, 1)); }
    // Takes over the factory's plain pointer so that the handle is deleted when the test ends,
    // even after a failed assertion. A null stays null and tests as false.
    static std::unique_ptr<IRealBody> own(IRealBody* h) { return std::unique_ptr<IRealBody>(h); }
    static std::vector<SGeoFace> cube_faces(bool uv) {
        std::vector<SGeoFace> faces;
        for (const auto& loop : box_faces(P(0, 0, 0), P(1, 1, 1))) {
            SGeoFace f;
            f.points = loop;
            f.hasUV = uv;
            f.uMax = f.vMax = 1.0;
            faces.push_back(f);
        }
        return faces;
    }
    // The unit cube as a mesh: 8 corners, 6 quads wound outwards.
    static void cube_mesh(CKAVOPolyFaceMesh& mesh) {
        std::vector<P> pts;
        for (int i = 0; i < 8; ++i) {
            // The bits of i are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z. Corner 6,
            // binary 110, is (0, 1, 1). The quads below rely on this numbering.
            pts.emplace_back(i & 1, (i >> 1) & 1, (i >> 2) & 1);
        }
        mesh.SetPts(pts);
        // The order of the corners decides which way a face looks. The first quad goes (0,0,0),
        // (0,1,0), (1,1,0), (1,0,0), which is clockwise seen from above, so it faces down and out
        // of the cube. The second quad is the top.
        const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                 {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        std::vector<CKAVOPolyFaceMesh::Face> faces;
        for (const auto& q : quads) {
            CKAVOPolyFaceMesh::Face f;
            for (int i : q) {
                f.emplace_back(i, true);
            }
            faces.push_back(f);
        }
        mesh.SetFaceIndex(faces);
    }
};

TEST_F(BodyFactoryTest, ExtrusionsBetweenTheOffsets) {
    const CKAVOPolyline square = unit_square();
    // The two numbers are distances from the profile's plane along its normal, not a start and a
    // height: 1 and 3 give a box 2 high.
    auto box = own(factory()->CreateBodyByExtrude(&square, 1, 3));
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->GetVolume(), 2.0, 2e-4);
    expect_box(box.get(), P(0, 0, 1), P(1, 1, 3));
    auto below = own(factory()->CreateBodyByExtrude(&square, -2, -0.5));
    ASSERT_TRUE(below);
    expect_box(below.get(), P(0, 0, -2), P(1, 1, -0.5));
    // A slot: 2 x 1 with a half circle of radius 0.5 on its right end (bulge 1, turning
    // counter-clockwise about +z from (2, 0) to (2, 1)): area 2 + pi / 8.
    const CKAVOPolyline slot = closed({P(0, 0, 0), P(2, 0, 0), P(2, 1, 0), P(0, 1, 0)}, {0, 1});
    auto slab = own(factory()->CreateBodyByExtrude(&slot, 0, 3));
    ASSERT_TRUE(slab);
    // The half circle of radius 0.5 adds pi / 8, about 0.393, to the area of 2, so 3 high it makes
    // about 7.18. It also takes the box out to x = 2.5.
    EXPECT_NEAR(slab->GetVolume(), 3 * (2 + kPi / 8), 1e-3);
    expect_box(slab.get(), P(0, 0, 0), P(2.5, 1, 3));
    // A tilted profile extrudes along its own normal.
    CKAVOPolyline tilted = unit_square();
    // A quarter turn about x stands the square up in the xz plane and takes its normal from +z to
    // -y. The distance of 5 therefore runs to y = -5.
    tilted.TransformBy(
        KAVO::GeometryPrimitiveResource::rotate_transf(kPi / 2, CKAVOVector(1, 0, 0)));
    auto wall = own(factory()->CreateBodyByExtrude(&tilted, 0, 5));
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->GetVolume(), 5.0, 5e-4);
    expect_box(wall.get(), P(0, -5, 0), P(1, 0, 1));
}

TEST_F(BodyFactoryTest, AScaledNormalGivesTheHeightAsGiven) {
    // A scaling moves the points and also lengthens the stored normal.
    CKAVOPolyline square = unit_square();
    ASSERT_TRUE(square.TransformBy(KAVO::GeometryPrimitiveResource::scale_transf(2.0)));
    ASSERT_NEAR(square.GetNormal().len(), 2.0, 1e-12);
    auto box = own(factory()->CreateBodyByExtrude(&square, 1, 3));
    ASSERT_TRUE(box);
    // The scaled square is 2 by 2, and from 1 to 3 is still 2 high, so the volume is 8. Using the
    // stored normal at its length of 2 would stretch the offsets to 2 and 6 and double the volume.
    EXPECT_NEAR(box->GetVolume(), 8.0, 8e-4);
    expect_box(box.get(), P(0, 0, 1), P(2, 2, 3));
}

TEST_F(BodyFactoryTest, ExtrusionRefusals) {
    const CKAVOPolyline square = unit_square();
    CKAVOPolyline open = unit_square();
    open.SetClosedFlag(false);
    CKAVOPolyline empty;
    empty.SetClosedFlag(true);
    CKAVOPolyline flat = unit_square();
    flat.SetNormal(0, 0, 0);
    // Confirms that the polyline really stores a zero normal, so the case below tests the
    // factory's own refusal.
    ASSERT_EQ(flat.GetNormal().len(), 0.0);
    const struct {
        const char* what;
        const CKAVOPolyline* profile;
        double from, to;
    } cases[] = {
        {"null", nullptr, 0, 1},           {"open", &open, 0, 1},
        {"no points", &empty, 0, 1},       {"0.001 thick", &square, 1, 1.001},
        {"reversed", &square, 3, 1},       {"not finite", &square, 0, INFINITY},
        {"nan", &square, std::nan(""), 1}, {"zero normal", &flat, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(factory()->CreateBodyByExtrude(c.profile, c.from, c.to), nullptr) << c.what;
    }
}

TEST_F(BodyFactoryTest, SweepsAlongPaths) {
    const CKAVOPolyline profile = closed(square(-0.5, -0.5, 0.5, 0.5));
    const CKAVOLineSegment up(P(5, 5, 0), P(5, 5, 10));
    // The flag moves the profile, drawn about the origin, to the start of the path at (5, 5, 0).
    // Without that the box would be centred on x = y = 0.
    auto placed = own(factory()->CreateBodyBySweep(&profile, &up, true));
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->GetVolume(), 10.0, 1e-3);
    expect_box(placed.get(), P(4.5, 4.5, 0), P(5.5, 5.5, 10));
    // Without placement the profile sweeps from where it lies.
    auto asIs = own(factory()->CreateBodyBySweep(&profile, &up, false));
    ASSERT_TRUE(asIs);
    EXPECT_NEAR(asIs->GetVolume(), 10.0, 1e-3);
    // A quarter circle of radius 5: the profile's centre runs along it, so the volume is the
    // area times the path length (Pappus).
    const CKAVOBoundArc quarter(P(0, 0, 0), P(5, 0, 0), P(0, 5, 0), CKAVOVector(0, 0, 1));
    auto bend = own(factory()->CreateBodyBySweep(&profile, &quarter, true));
    ASSERT_TRUE(bend);
    // The profile's area is 1, so the volume is the length of the quarter circle, 5 pi / 2, or
    // about 7.85.
    EXPECT_NEAR(bend->GetVolume(), 5 * kPi / 2, 2e-3);
    // An L of two spans, 4 and 3 long, mitred at the corner: 7 in all.
    CKAVOPolyline ell;
    ell.AddPoint(0, 0, 0, 0);
    ell.AddPoint(4, 0, 0, 0);
    ell.AddPoint(4, 3, 0, 0);
    auto corner = own(factory()->CreateBodyBySweep(&profile, &ell, true));
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->GetVolume(), 7.0, 1e-3);
    // A 3D polyline path starts across its first span.
    CKAVOPolyline3D rise;
    rise.AddPoint(P(0, 0, 0));
    rise.AddPoint(P(0, 0, 6));
    auto column = own(factory()->CreateBodyBySweep(&profile, &rise, true));
    ASSERT_TRUE(column);
    EXPECT_NEAR(column->GetVolume(), 6.0, 1e-3);
}

TEST_F(BodyFactoryTest, SweepRefusals) {
    const CKAVOPolyline profile = closed(square(-0.5, -0.5, 0.5, 0.5));
    const CKAVOLineSegment up(P(0, 0, 0), P(0, 0, 10));
    // Start and end coincide, so the path has no direction to sweep along or to set a plane
    // across.
    const CKAVOLineSegment point(P(1, 1, 1), P(1, 1, 1));
    const CKAVOCircle circle(P(0, 0, 0), 5.0, CKAVOVector(0, 0, 1));
    CKAVOPolyline lonely;
    lonely.AddPoint(0, 0, 0, 0);
    EXPECT_EQ(factory()->CreateBodyBySweep(nullptr, &up, true), nullptr);
    EXPECT_EQ(factory()->CreateBodyBySweep(&profile, nullptr, true), nullptr);
    EXPECT_EQ(factory()->CreateBodyBySweep(&profile, &circle, true), nullptr);
    EXPECT_EQ(factory()->CreateBodyBySweep(&profile, &circle, false), nullptr);
    EXPECT_EQ(factory()->CreateBodyBySweep(&profile, &point, true), nullptr);
    // Here the single point serves as the profile; further down the same polyline is tried as a
    // path and is refused there too.
    EXPECT_EQ(factory()->CreateBodyBySweep(&lonely, &up, false), nullptr);
    // A host's own curve class that reports the type codes of the library's curves.
    struct Impostor : CKAVOCurve {
        // The code can be changed, so one object can pose as four kinds of curve in turn. It is
        // none of them by class, and reading it as one would touch data it does not have.
        EKAVOCurveType type = KAVO_CURVE_LINE_SEGMENT;
        EKAVOCurveType GetCurveType() const override { return type; }
    };
    Impostor impostor;
    CKAVOPlane plane;
    for (EKAVOCurveType t : {KAVO_CURVE_LINE_SEGMENT, KAVO_CURVE_BOUND_ARC, KAVO_CURVE_POLYLINE,
                             KAVO_CURVE_POLYLINE3D}) {
        impostor.type = t;
        EXPECT_FALSE(CRLBodyFactory::GetPathStartPlane(&impostor, plane)) << t;
        // Tried with and without placement, because a refusal by the start plane alone would not
        // cover a sweep that leaves the profile where it lies.
        EXPECT_EQ(factory()->CreateBodyBySweep(&profile, &impostor, true), nullptr) << t;
        EXPECT_EQ(factory()->CreateBodyBySweep(&profile, &impostor, false), nullptr) << t;
    }
    EXPECT_FALSE(CRLBodyFactory::GetPathStartPlane(&circle, plane));
    EXPECT_FALSE(CRLBodyFactory::GetPathStartPlane(&lonely, plane));
    EXPECT_FALSE(CRLBodyFactory::GetPathStartPlane(nullptr, plane));
}

TEST_F(BodyFactoryTest, FacesIntoAClosedSolid) {
    auto cube = own(factory()->CreateBodyByFaces(cube_faces(false)));
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->GetFaceCount(), 6);
    EXPECT_NEAR(cube->GetVolume(), 1.0, 1e-4);
    auto textured = own(factory()->CreateBodyByFaces(cube_faces(true)));
    ASSERT_TRUE(textured);
    SGeoShowData show;
    textured->GetShowData(show);
    // Six textured faces give six groups of texture coordinates.
    EXPECT_EQ(show.uvGroups.size(), 6u);
    EXPECT_EQ(factory()->CreateBodyByFaces({}), nullptr);
    // One face has two points and the other none, so neither can become a sheet and there is no
    // body to return.
    std::vector<SGeoFace> degenerate(2);
    degenerate[0].points = {P(0, 0, 0), P(1, 0, 0)};
    EXPECT_EQ(factory()->CreateBodyByFaces(degenerate), nullptr);
}

TEST_F(BodyFactoryTest, PolyFaceMeshes) {
    CKAVOPolyFaceMesh mesh;
    cube_mesh(mesh);
    auto cube = own(factory()->CreateBodyByPolyFaceMesh(&mesh));
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->GetFaceCount(), 6);
    EXPECT_NEAR(cube->GetVolume(), 1.0, 1e-4);
    // A sliver of area 0.0005 is left out; the cube still closes.
    CKAVOPolyFaceMesh sliver;
    cube_mesh(sliver);
    // The cube uses the indices 0 to 7, so the three added points become 8, 9 and 10. Their
    // triangle encloses 1 * 0.001 / 2 = 0.0005.
    sliver.AddPts(P(5, 5, 5));
    sliver.AddPts(P(6, 5, 5));
    sliver.AddPts(P(6, 5.001, 5));
    auto faces = sliver.GetFacesIndex();
    faces.push_back({{8, true}, {9, true}, {10, true}});
    sliver.SetFaceIndex(faces);
    auto withSliver = own(factory()->CreateBodyByPolyFaceMesh(&sliver));
    ASSERT_TRUE(withSliver);
    EXPECT_EQ(withSliver->GetFaceCount(), 6);
    EXPECT_NEAR(withSliver->GetVolume(), 1.0, 1e-4);
}

TEST_F(BodyFactoryTest, MeshFacesWithBadIndicesAreLeftOut) {
    // Each bad index (past the end, negative, huge) drops only its own face.
    for (int bad : {8, 1000, -1, INT_MIN, INT_MAX}) {
        CKAVOPolyFaceMesh mesh;
        cube_mesh(mesh);
        auto faces = mesh.GetFacesIndex();
        faces[1][2].first = bad;  // the top face
        faces.push_back({{0, true}, {bad, true}, {3, true}});
        mesh.SetFaceIndex(faces);
        auto open = own(factory()->CreateBodyByPolyFaceMesh(&mesh));
        ASSERT_TRUE(open) << bad;
        // The cube loses its top and the extra triangle is never added, leaving 6 - 1 = 5 faces.
        // The body is open but is still returned.
        EXPECT_EQ(open->GetFaceCount(), 5) << bad;
    }
    CKAVOPolyFaceMesh allBad;
    cube_mesh(allBad);
    auto faces = allBad.GetFacesIndex();
    for (auto& f : faces) {
        // One bad corner in every face leaves nothing to build from, and the answer is null, not
        // an empty body.
        f[0].first = -5;
    }
    allBad.SetFaceIndex(faces);
    EXPECT_EQ(factory()->CreateBodyByPolyFaceMesh(&allBad), nullptr);
    // Faces that all enclose less than 0.001, and no faces at all.
    CKAVOPolyFaceMesh tiny;
    // The triangle encloses 0.01 * 0.01 / 2 = 0.00005, well under the limit.
    tiny.SetPts({P(0, 0, 0), P(0.01, 0, 0), P(0.01, 0.01, 0)});
    tiny.SetFaceIndex({{{0, true}, {1, true}, {2, true}}});
    EXPECT_EQ(factory()->CreateBodyByPolyFaceMesh(&tiny), nullptr);
    CKAVOPolyFaceMesh none;
    EXPECT_EQ(factory()->CreateBodyByPolyFaceMesh(&none), nullptr);
    EXPECT_EQ(factory()->CreateBodyByPolyFaceMesh(nullptr), nullptr);
}

TEST_F(BodyFactoryTest, SingleBodiesThroughBlocksAndFiles) {
    auto box = box_handle(SPAposition(0, 0, 0), SPAposition(1, 2, 3));
    auto other = box_handle(SPAposition(5, 5, 5), SPAposition(6, 6, 6));
    char* data = nullptr;
    int length = 0;
    // The block is allocated with new[] and belongs to the caller, which is why it is released
    // with delete[] below.
    ASSERT_TRUE(factory()->SaveBodyToBuffer(box.get(), data, length));
    auto back = own(factory()->LoadBodyFromBuffer(data, length));
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->GetVolume(), 6.0, 6e-4);
    // A negative length, a block cut in half and a null block are all answered with null.
    EXPECT_EQ(factory()->LoadBodyFromBuffer(data, -length), nullptr);
    EXPECT_EQ(factory()->LoadBodyFromBuffer(data, length / 2), nullptr);
    EXPECT_EQ(factory()->LoadBodyFromBuffer(nullptr, length), nullptr);
    delete[] data;
    // A block of two bodies gives the first; the second is deleted.
    ASSERT_TRUE(oper()->SaveToBuffer({other.get(), box.get()}, data, length));
    auto first = own(factory()->LoadBodyFromBuffer(data, length));
    ASSERT_TRUE(first);
    expect_box(first.get(), P(5, 5, 5), P(6, 6, 6));
    delete[] data;
    // Handles that are not the library's, and null, are refused with the outputs untouched.
    ForeignBody foreign;
    // The old pointer was just deleted. Setting known values here lets the checks after the two
    // refusals prove that neither output was written.
    data = nullptr;
    length = 5;
    EXPECT_FALSE(factory()->SaveBodyToBuffer(&foreign, data, length));
    EXPECT_FALSE(factory()->SaveBodyToBuffer(nullptr, data, length));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 5);
    // Files.
    TempDir dir;
    ASSERT_TRUE(oper()->SaveToBinaryFile({box.get(), other.get()}, dir.file("b.sab").c_str()));
    auto loaded = own(factory()->LoadBodyFromFile(dir.file("b.sab").c_str()));
    ASSERT_TRUE(loaded);
    // The file holds volumes 6 and 1, and getting 6 shows that the first body is the one returned.
    EXPECT_NEAR(loaded->GetVolume(), 6.0, 6e-4);
    // Opening a named pipe for reading normally waits until something opens it for writing. The
    // load has to return null here without hanging.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    TempDir::write(dir.file("foreign"), "not a save");
    for (const std::string& path :
         {std::string(), dir.path(), dir.file("fifo"), dir.file("none"), dir.file("foreign")}) {
        EXPECT_EQ(factory()->LoadBodyFromFile(path.c_str()), nullptr) << path;
    }
    EXPECT_EQ(factory()->LoadBodyFromFile(nullptr), nullptr);
    // Gives null even for a valid handle.
    EXPECT_EQ(factory()->Reserved1(box.get()), nullptr);
}

}  // namespace
