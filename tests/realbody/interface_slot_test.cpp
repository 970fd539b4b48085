// The director's interfaces keep their operations in their published slots (the destructors
// come last), so that a member added to one of these headers cannot shift a slot unnoticed.
// The slot is read from the Itanium C++ ABI's pointer-to-member form: for a virtual function it
// holds 1 + the byte offset of its vtable entry.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "IQURLDirector.h"

namespace {

#if defined(__GXX_ABI_VERSION)
// Copies the bytes of the member pointer and reads its first word. For a virtual function that
// word is 1 plus the byte offset of the vtable entry, so with 8-byte pointers a function in slot 3
// gives 1 + 24 = 25, and (25 - 1) / 8 is 3 again. The second word, the adjustment of the object
// pointer, is not used.
template <class F>
int Slot(F f) {
    // The copy below takes sizeof raw bytes from f, so f has to be exactly two words. Where member
    // pointers have another size, this stops the build instead of letting the test read a
    // meaningless number.
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer");
    std::ptrdiff_t raw[2];
    // A byte copy is the defined way to look inside the member pointer; reading it through a cast
    // pointer would break the aliasing rules.
    std::memcpy(raw, &f, sizeof raw);
    // Offsets of vtable entries are multiples of the pointer size, so adding 1 makes the word odd,
    // while a plain function address is even here. The -1 equals none of the expected slots, so an
    // operation that stops being virtual fails its row.
    if ((raw[0] & 1) == 0) {
        return -1;  // not virtual
    }
    return static_cast<int>((raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

TEST(InterfaceSlots, OperationsSitInTheirPublishedSlots) {
    // The slot column is written by hand and the actual column comes from the headers. An
    // operation inserted before IRealBody::GetVolume would move that row from 9 to 10, and the
    // later rows of the interface with it.
    const struct {
        const char* member;
        int slot;
        int actual;
    } rows[] = {
        {"IAcisOper::SaveToBinaryFile", 0, Slot(&IAcisOper::SaveToBinaryFile)},
        {"IAcisOper::LoadFromBinaryFile", 1, Slot(&IAcisOper::LoadFromBinaryFile)},
        {"IAcisOper::LoadFromBuffer", 2, Slot(&IAcisOper::LoadFromBuffer)},
        {"IAcisOper::SaveToBuffer", 3, Slot(&IAcisOper::SaveToBuffer)},
        {"IAcisOper::SaveToTextFile", 4, Slot(&IAcisOper::SaveToTextFile)},
        {"IAcisOper::LoadFromTextFile", 5, Slot(&IAcisOper::LoadFromTextFile)},
        {"IAcisOper::ClipSegmentByBody", 6, Slot(&IAcisOper::ClipSegmentByBody)},
        {"IAcisOper::SplitCurveByBody", 7, Slot(&IAcisOper::SplitCurveByBody)},
        {"IAcisOper::SplitCurveByPlane", 8, Slot(&IAcisOper::SplitCurveByPlane)},
        {"IAcisOper::Reserved1", 9, Slot(&IAcisOper::Reserved1)},
        {"IAcisOper::Reserved2", 10, Slot(&IAcisOper::Reserved2)},
        {"IBodyFactory::CreateBodyByFaces", 0, Slot(&IBodyFactory::CreateBodyByFaces)},
        {"IBodyFactory::CreateBodyBySweep", 1, Slot(&IBodyFactory::CreateBodyBySweep)},
        {"IBodyFactory::CreateBodyByExtrude", 2, Slot(&IBodyFactory::CreateBodyByExtrude)},
        {"IBodyFactory::CreateBodyByPolyFaceMesh", 3,
         Slot(&IBodyFactory::CreateBodyByPolyFaceMesh)},
        {"IBodyFactory::Reserved1", 4, Slot(&IBodyFactory::Reserved1)},
        {"IBodyFactory::SaveBodyToBuffer", 5, Slot(&IBodyFactory::SaveBodyToBuffer)},
        {"IBodyFactory::LoadBodyFromBuffer", 6, Slot(&IBodyFactory::LoadBodyFromBuffer)},
        {"IBodyFactory::LoadBodyFromFile", 7, Slot(&IBodyFactory::LoadBodyFromFile)},
        {"IQURLDirector::GetBodyFactory", 0, Slot(&IQURLDirector::GetBodyFactory)},
        {"IQURLDirector::GetAcisOper", 1, Slot(&IQURLDirector::GetAcisOper)},
        {"IQURLDirector::GetHiddenLineOper", 2, Slot(&IQURLDirector::GetHiddenLineOper)},
        {"IQURLDirector::GetThreadMgr", 3, Slot(&IQURLDirector::GetThreadMgr)},
        {"IRLThreadMgr::RunTask", 0, Slot(&IRLThreadMgr::RunTask)},
        {"IRLThreadMgr::WaitAllAndTerminate", 1, Slot(&IRLThreadMgr::WaitAllAndTerminate)},
        {"IRLThreadMgr::GetBusyCount", 2, Slot(&IRLThreadMgr::GetBusyCount)},
        {"IRLThreadTask::Run", 0, Slot(&IRLThreadTask::Run)},
        {"IRealBody::GetShowData", 0, Slot(&IRealBody::GetShowData)},
        {"IRealBody::GetShell", 1, Slot(&IRealBody::GetShell)},
        {"IRealBody::TransformBy", 2, Slot(&IRealBody::TransformBy)},
        {"IRealBody::Clone", 3, Slot(&IRealBody::Clone)},
        {"IRealBody::Subtract", 4, Slot(&IRealBody::Subtract)},
        {"IRealBody::Unite", 5, Slot(&IRealBody::Unite)},
        {"IRealBody::Intersect", 6, Slot(&IRealBody::Intersect)},
        {"IRealBody::GetBoundingBox", 7, Slot(&IRealBody::GetBoundingBox)},
        {"IRealBody::IsClash", 8, Slot(&IRealBody::IsClash)},
        {"IRealBody::GetVolume", 9, Slot(&IRealBody::GetVolume)},
        {"IRealBody::GetVertices", 10, Slot(&IRealBody::GetVertices)},
        {"IRealBody::GetEdges", 11, Slot(&IRealBody::GetEdges)},
        {"IRealBody::GetFaceCount", 12, Slot(&IRealBody::GetFaceCount)},
        {"IRealBody::CutByPlane", 13, Slot(&IRealBody::CutByPlane)},
        {"IRealBody::SeparateLumps", 14, Slot(&IRealBody::SeparateLumps)},
        {"IRealBody::IsPtInBody", 15, Slot(&IRealBody::IsPtInBody)},
    };
    for (const auto& r : rows) {
        // EXPECT rather than ASSERT, so one run names all the shifted members.
        EXPECT_EQ(r.actual, r.slot) << r.member;
    }
}

// A virtual function that a derived class adds sits after its base's two destructor entries
// (complete and deleting), so its slot shows that the destructor is the base's last operation.
template <class Base>
struct AfterLast : Base {
    virtual void Next() = 0;
};

TEST(InterfaceSlots, DestructorsComeLast) {
    // IRealBody has 16 operations in slots 0 to 15 and destructor entries in 16 and 17, so Next
    // lands in 18. One more virtual function anywhere in the interface makes it 19, even one
    // placed behind the last row of the table above.
    EXPECT_EQ(Slot(&AfterLast<IRealBody>::Next), 16 + 2);
    EXPECT_EQ(Slot(&AfterLast<IAcisOper>::Next), 11 + 2);
    EXPECT_EQ(Slot(&AfterLast<IBodyFactory>::Next), 8 + 2);
    EXPECT_EQ(Slot(&AfterLast<IQURLDirector>::Next), 4 + 2);
}
#endif

}  // namespace
