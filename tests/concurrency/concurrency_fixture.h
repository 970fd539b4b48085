// Shared fixture of the concurrency tests: kernel work of many independent jobs, each giving a
// signature of its results, run one after another on the test thread and on the director's
// worker pool; builders of profiles and bodies through the body factory.
#ifndef KAVO_TESTS_CONCURRENCY_FIXTURE_H
#define KAVO_TESTS_CONCURRENCY_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "IQURLDirector.h"
#include "IRealBody.h"
#include "KAVOPolyline.h"
#include "KAVOShell.h"

namespace conc {

using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

// The numbers a job reports; compared exactly between runs.
using Signature = std::vector<double>;
using Job = std::function<Signature()>;

inline IQURLDirector* Director() {
    return GetIRLDirector();
}

// The rectangle [x0, x1] x [y0, y1] in the plane z = 0, counter-clockwise about +z.
inline std::unique_ptr<CKAVOPolyline> RectangleProfile(double x0, double y0, double x1, double y1) {
    auto poly = std::make_unique<CKAVOPolyline>();
    poly->AddPoint(x0, y0, 0, 0);
    poly->AddPoint(x1, y0, 0, 0);
    poly->AddPoint(x1, y1, 0, 0);
    poly->AddPoint(x0, y1, 0, 0);
    poly->SetClosedFlag(true);
    poly->SetNormal(CKAVOVector(0, 0, 1));
    return poly;
}

// The circle of radius r about (x, y) as two half circles (bulge 1 each).
inline std::unique_ptr<CKAVOPolyline> CircleProfile(double x, double y, double r) {
    auto poly = std::make_unique<CKAVOPolyline>();
    poly->AddPoint(x + r, y, 0, 1.0);
    poly->AddPoint(x - r, y, 0, 1.0);
    poly->SetClosedFlag(true);
    poly->SetNormal(CKAVOVector(0, 0, 1));
    return poly;
}

inline std::unique_ptr<IRealBody> Extrude(const CKAVOPolyline& profile, double from, double to) {
    return std::unique_ptr<IRealBody>(
        Director()->GetBodyFactory()->CreateBodyByExtrude(&profile, from, to));
}

// Point count, face count and the sums of the coordinates of a shell.
inline void AddShell(const KAVO::GeometryModelResource::CKAVOShell& shell, Signature& out) {
    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    for (const CKAVOPosition& p : shell.GetPoints()) {
        sx += p.GetX();
        sy += p.GetY();
        sz += p.GetZ();
    }
    out.push_back(static_cast<double>(shell.GetPoints().size()));
    out.push_back(static_cast<double>(shell.GetFacesIndex().size()));
    out.insert(out.end(), {sx, sy, sz});
}

// Runs the jobs on the director's pool (a full pool is tried again) and gives their signatures.
inline std::vector<Signature> RunOnPool(const std::vector<Job>& jobs) {
    struct Slot : IRLThreadTask {
        int Run(void* argument) override {
            auto* s = static_cast<Slot*>(argument);
            s->result = (*s->job)();
            return 0;
        }
        const Job* job = nullptr;
        Signature result;
    };
    std::vector<Slot> slots(jobs.size());
    IRLThreadMgr* pool = Director()->GetThreadMgr();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        slots[i].job = &jobs[i];
        while (!pool->RunTask(&slots[i], &slots[i])) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(pool->WaitAllAndTerminate(), 0);
    std::vector<Signature> out;
    out.reserve(slots.size());
    for (Slot& s : slots) {
        out.push_back(std::move(s.result));
    }
    return out;
}

inline std::vector<Signature> RunSerially(const std::vector<Job>& jobs) {
    std::vector<Signature> out;
    out.reserve(jobs.size());
    for (const Job& j : jobs) {
        out.push_back(j());
    }
    return out;
}

}  // namespace conc

#endif
