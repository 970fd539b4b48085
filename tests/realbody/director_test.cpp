// The director: one object, the kernel started by its creation, its members in their places.
#include "IQURLDirector.h"
#include "kernel/modeller.h"
#include "realbody/CQURLDirector.h"
#include "realbody/CRLAcisOper.h"
#include "realbody/CRLBodyFactory.h"
#include "realbody/CRLHiddenLine.h"
#include "realbody/CRLThreadMgr.h"
#include "tests/realbody/realbody_fixture.h"

namespace {

TEST(Director, OneDirectorThatStartsTheKernel) {
    IQURLDirector* director = GetIRLDirector();
    ASSERT_NE(director, nullptr);
    // The pointer is borrowed: repeated calls give the same object, and no test here deletes it.
    EXPECT_EQ(GetIRLDirector(), director);
    // The test makes no start call of its own; asking for the director has to be enough.
    EXPECT_TRUE(modeller_started());
    EXPECT_NE(dynamic_cast<CQURLDirector*>(director), nullptr);
}

TEST(Director, HandsOutItsMembers) {
    IQURLDirector* director = GetIRLDirector();
    // The cast gives null for a missing member as well as for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<KAVO::GeometryBodyResource::CRLBodyFactory*>(director->GetBodyFactory()),
              nullptr);
    EXPECT_NE(dynamic_cast<KAVO::GeometryBodyResource::CRLAcisOper*>(director->GetAcisOper()),
              nullptr);
    // The same members on every call.
    EXPECT_EQ(director->GetBodyFactory(), director->GetBodyFactory());
    EXPECT_EQ(director->GetAcisOper(), director->GetAcisOper());
    EXPECT_NE(
        dynamic_cast<KAVO::GeometryBodyResource::CRLHiddenLine*>(director->GetHiddenLineOper()),
        nullptr);
    EXPECT_EQ(director->GetHiddenLineOper(), director->GetHiddenLineOper());
}

TEST(Director, HandsOutTheThreadManagersTaskView) {
    IRLThreadMgr* threads = GetIRLDirector()->GetThreadMgr();
    ASSERT_NE(threads, nullptr);
    auto* mgr = dynamic_cast<CRLThreadMgr*>(threads);
    ASSERT_NE(mgr, nullptr);
    // The IRLThreadMgr part, not the worker-pool part that comes first.
    EXPECT_EQ(static_cast<IRLThreadMgr*>(mgr), threads);
    // Each base has its own address inside the object. Comparing as void* sets the raw addresses
    // side by side, without the adjustment a typed comparison makes. Had the manager's address
    // been handed out unadjusted as an IRLThreadMgr, the two would be equal and calls would go
    // through the wrong base.
    EXPECT_NE(static_cast<void*>(static_cast<thread_work_base*>(mgr)), static_cast<void*>(threads));
}

}  // namespace
