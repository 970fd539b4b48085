// A few hundred independent jobs (model conversions with openings, Booleans, faceting, display
// data, save and restore, hidden-line views) on eight workers give exactly the results of the
// same jobs run one after another.
#include <list>
#include <string>

#include "KAVOCurveBoundedPlane.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOGeoRecords.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyFaceMesh.h"
#include "TransformKAVOToAcis.h"
#include "concurrency_fixture.h"

namespace conc {
namespace {

using KAVO::GeometryModelResource::CKAVOExtrudedAreaSolidModel;
using KAVO::GeometryModelResource::CKAVOPolyFaceMesh;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;

// A wall of length len with a window, converted into a display mesh.
Signature ConvertWall(int i) {
    const double len = 3.0 + 0.1 * i;
    auto* profile = new CKAVOCurveBoundedPlane();
    profile->SetOuterBoundary(RectangleProfile(0, 0, len, 0.3).release());
    CKAVOExtrudedAreaSolidModel wall("wall" + std::to_string(i));
    wall.SetProfile(profile);
    wall.SetExtrudedDirection(CKAVOVector(0, 0, 1));
    wall.SetExtrudedHeight(2.5 + 0.01 * i);
    CKAVOPolyFaceMesh mesh;
    Signature s;
    s.push_back(KAVOEA::GetExportAcisObject()->CvtModelToPolyFaceMesh(&wall, mesh) ? 1.0 : 0.0);
    double sum = 0.0;
    for (const CKAVOPosition& p : mesh.GetPoints()) {
        sum += p.GetX() + 2.0 * p.GetY() + 3.0 * p.GetZ();
    }
    s.push_back(static_cast<double>(mesh.GetPoints().size()));
    s.push_back(static_cast<double>(mesh.GetFacesIndex().size()));
    s.push_back(sum);
    return s;
}

// A slab with a round hole cut through: volume and faces.
Signature CutHole(int i) {
    auto slab = Extrude(*RectangleProfile(0, 0, 4, 3), 0.0, 0.2 + 0.01 * i);
    auto hole = Extrude(*CircleProfile(2.0, 1.5, 0.3 + 0.01 * i), -1.0, 1.0);
    Signature s;
    if (!slab || !hole) {
        return s;
    }
    s.push_back(slab->Subtract(hole.get()) ? 1.0 : 0.0);
    s.push_back(slab->GetVolume());
    s.push_back(slab->GetFaceCount());
    return s;
}

// A cylinder's triangles.
Signature Facet(int i) {
    auto body = Extrude(*CircleProfile(0.1 * i, 0, 1.0 + 0.05 * i), 0.0, 2.0);
    Signature s;
    if (!body) {
        return s;
    }
    CKAVOShell shell;
    body->GetShell(shell);
    AddShell(shell, s);
    return s;
}

// Display data of a box with a cylinder on top.
Signature ShowData(int i) {
    auto body = Extrude(*RectangleProfile(-1, -1, 1, 1), 0.0, 1.0);
    auto post = Extrude(*CircleProfile(0, 0, 0.5 + 0.01 * i), 0.5, 2.0);
    Signature s;
    if (!body || !post) {
        return s;
    }
    s.push_back(body->Unite(post.get()) ? 1.0 : 0.0);
    KAVO::ALGORITHM::SGeoShowData data;
    body->GetShowData(data);
    AddShell(data.shell, s);
    s.push_back(static_cast<double>(data.uvGroups.size()));
    return s;
}

// A body through a memory block and back.
Signature SaveRestore(int i) {
    auto body = Extrude(*CircleProfile(0, 0, 0.5 + 0.02 * i), 0.0, 1.0 + 0.1 * i);
    Signature s;
    if (!body) {
        return s;
    }
    IBodyFactory* factory = Director()->GetBodyFactory();
    char* data = nullptr;
    int length = 0;
    s.push_back(factory->SaveBodyToBuffer(body.get(), data, length) ? 1.0 : 0.0);
    std::unique_ptr<IRealBody> back(factory->LoadBodyFromBuffer(data, length));
    delete[] data;
    s.push_back(length);
    s.push_back(back ? back->GetVolume() : -1.0);
    return s;
}

// The hidden-line view of an L-shaped body's shell.
Signature HiddenLines(int i) {
    auto a = Extrude(*RectangleProfile(0, 0, 2, 1), 0.0, 1.0);
    auto b = Extrude(*RectangleProfile(0, 0, 1, 2), 0.0, 1.0 + 0.05 * i);
    Signature s;
    if (!a || !b || !a->Unite(b.get())) {
        return s;
    }
    CKAVOShell shell;
    a->GetShell(shell);
    std::list<CKAVOLineSegment> lines;
    Director()->GetHiddenLineOper()->ComputeHiddenLines(shell, CKAVOPosition(5, -4, 3 + 0.1 * i),
                                                        CKAVOPosition(0, 0, 0), lines);
    double len = 0.0;
    for (const CKAVOLineSegment& l : lines) {
        double d = 0.0;
        l.GetLength(d);
        len += d;
    }
    s.push_back(static_cast<double>(lines.size()));
    s.push_back(len);
    return s;
}

std::vector<Job> Jobs(int perKind) {
    const std::vector<Signature (*)(int)> kinds = {ConvertWall, CutHole,     Facet,
                                                   ShowData,    SaveRestore, HiddenLines};
    std::vector<Job> jobs;
    for (int i = 0; i < perKind; ++i) {
        for (auto* kind : kinds) {
            jobs.emplace_back([kind, i] { return kind(i); });
        }
    }
    return jobs;
}

TEST(PoolStress, IndependentJobsOnEightWorkersMatchTheSerialRun) {
    const std::vector<Job> jobs = Jobs(40);
    const std::vector<Signature> serial = RunSerially(jobs);
    const std::vector<Signature> pooled = RunOnPool(jobs);
    ASSERT_EQ(pooled.size(), serial.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        ASSERT_FALSE(serial[i].empty()) << "job " << i;
        // Every job gives its results: no failure flag is 0.
        EXPECT_NE(serial[i][0], 0.0) << "job " << i;
        EXPECT_EQ(pooled[i], serial[i]) << "job " << i;
    }
}

}  // namespace
}  // namespace conc
