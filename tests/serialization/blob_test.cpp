// Whole blobs of the value classes: framing, class versions once per class, declared classes,
// format version 0, and the members on a caller's own streams.
#include <gtest/gtest.h>

#include <memory>

#include "DataInput.h"
#include "DataOutput.h"
#include "KAVOPosition.h"
#include "KAVOScale.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "serialization/ArchiveStreams.h"
#include "serialization/library/serializeVer.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOScale;
using KAVO::GeometryPrimitiveResource::CKAVOUnitVector;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using QU_SERIALIZE::DataInput;
using QU_SERIALIZE::DataOutput;
using QU_SERIALIZE::serializeVer;

template <class T>
Bytes Save(T* object) {
    void* data = reinterpret_cast<void*>(1);
    unsigned length = 12345;
    T::savedata(object, data, length);
    return TakeBlob(data, length);
}

template <class T>
T* Load(Bytes bytes, T* start = nullptr) {
    T* object = start;
    T::loaddata(object, bytes.data(), static_cast<unsigned>(bytes.size()));
    return object;
}

TEST(ArchiveBlob, NullRootIsMarkerVersionAndZero) {
    EXPECT_EQ(Save<CKAVOPosition>(nullptr), (Bytes{0x76, 0x01, 0x00}));
    CKAVOPosition held(1, 1, 1);
    EXPECT_EQ(Load<CKAVOPosition>({0x76, 0x01, 0x00}, &held), nullptr);
    EXPECT_EQ(Load<CKAVOPosition>({0x00}, &held), nullptr);  // without marker too
}

struct BlobCase {
    const char* name;
    Bytes (*save)();
    Bytes expected;
};

CKAVOPosition g_point(1, 2, 3);
CKAVOVector g_vector(1, 2, 3);
CKAVOUnitVector g_unit(1, 2, 3);
CKAVOScale g_scale(1, 2, 3);

const BlobCase kBlobs[] = {
    {"position", [] { return Save(&g_point); }, Concat({{0x76, 0x01, 0x01, 0x00}, kOneTwoThree})},
    {"vector", [] { return Save(&g_vector); }, Concat({{0x76, 0x01, 0x02, 0x00}, kOneTwoThree})},
    // A unit vector carries its own class version and then its vector body's.
    {"unit vector", [] { return Save(&g_unit); },
     Concat({{0x76, 0x01, 0x03, 0x00, 0x00}, kOneTwoThree})},
    // Through CKAVOVector's members a unit vector is written as the declared class.
    {"unit vector as vector", [] { return Save<CKAVOVector>(&g_unit); },
     Concat({{0x76, 0x01, 0x02, 0x00}, kOneTwoThree})},
    {"scale", [] { return Save(&g_scale); }, Concat({{0x76, 0x01, 0x14, 0x00}, kOneTwoThree})},
};

TEST(ArchiveBlob, ValueClassesByteForByte) {
    for (const BlobCase& c : kBlobs) {
        const Bytes first = c.save();
        EXPECT_EQ(first, c.expected) << c.name << ": " << Hex(first);
        EXPECT_EQ(c.save(), first) << c.name << ": a second blob carries its versions again";
    }
    EXPECT_EQ(QU_SERIALIZE::GetSerializeStreams()->m_stream.tell(), 0u);
}

TEST(ArchiveBlob, ValueClassesRoundTrip) {
    CKAVOPosition p(-0.0, 1e308, -2.5);
    std::unique_ptr<CKAVOPosition> p2(Load<CKAVOPosition>(Save(&p)));
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(Save(p2.get()), Save(&p));
    EXPECT_EQ(serializeVer::load_ver, 1u);

    CKAVOVector v(4, 5, 6);
    std::unique_ptr<CKAVOVector> v2(Load<CKAVOVector>(Save(&v)));
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->GetZ(), 6.0);

    CKAVOUnitVector u(3, 4, 0);  // not normalised by the archive
    std::unique_ptr<CKAVOUnitVector> u2(Load<CKAVOUnitVector>(Save(&u)));
    ASSERT_NE(u2, nullptr);
    EXPECT_EQ(u2->GetX(), 3.0);
    EXPECT_EQ(u2->GetY(), 4.0);

    CKAVOScale s(0.5, 2, 7);
    std::unique_ptr<CKAVOScale> s2(Load<CKAVOScale>(Save(&s)));
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->GetScaleX(), 0.5);
    EXPECT_EQ(s2->GetScaleZ(), 7.0);
}

TEST(ArchiveBlob, LoadMakesANewObjectAndLeavesTheOldOne) {
    CKAVOPosition old(9, 9, 9);
    CKAVOPosition source(1, 2, 3);
    std::unique_ptr<CKAVOPosition> made(Load<CKAVOPosition>(Save(&source), &old));
    ASSERT_NE(made.get(), &old);
    EXPECT_EQ(made->GetY(), 2.0);
    EXPECT_EQ(old.GetY(), 9.0);
}

// Without the marker the blob is the root pointer from its first byte, under format version 0:
// the pointer still carries its class version, bodies carry none.
TEST(ArchiveBlob, BlobWithoutMarkerIsFormatVersionZero) {
    std::unique_ptr<CKAVOPosition> p(Load<CKAVOPosition>(Concat({{0x01, 0x00}, kOneTwoThree})));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetZ(), 3.0);
    EXPECT_EQ(serializeVer::load_ver, 0u);

    std::unique_ptr<CKAVOUnitVector> u(Load<CKAVOUnitVector>(Concat({{0x03, 0x00}, kOneTwoThree})));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetX(), 1.0);
    EXPECT_EQ(u->GetZ(), 3.0);

    // A format version 0 after the marker reads the same way.
    std::unique_ptr<CKAVOUnitVector> u0(
        Load<CKAVOUnitVector>(Concat({{0x76, 0x00, 0x03, 0x00}, kOneTwoThree})));
    ASSERT_NE(u0, nullptr);
    EXPECT_EQ(u0->GetZ(), 3.0);

    // Any other format version reads like the current one.
    std::unique_ptr<CKAVOUnitVector> u7(
        Load<CKAVOUnitVector>(Concat({{0x76, 0x07, 0x03, 0x00, 0x00}, kOneTwoThree})));
    ASSERT_NE(u7, nullptr);
    EXPECT_EQ(u7->GetZ(), 3.0);
    EXPECT_EQ(serializeVer::load_ver, 7u);
}

// A root of another class is refused: the pointer keeps its value and nothing is read.
TEST(ArchiveBlob, RootOfAnotherClassIsRefused) {
    CKAVOVector vector(1, 2, 3);
    CKAVOUnitVector unit(1, 2, 3);
    CKAVOPosition held;
    EXPECT_EQ(Load<CKAVOPosition>(Save(&vector), &held), &held);
    // A value class has no virtual destructor, so even a derived object is refused.
    CKAVOVector heldVector;
    EXPECT_EQ(Load<CKAVOVector>(Save(&unit), &heldVector), &heldVector);
    CKAVOUnitVector heldUnit;
    EXPECT_EQ(Load<CKAVOUnitVector>(Save(&vector), &heldUnit), &heldUnit);
}

TEST(ArchiveMembers, NullStreamsDoNothing) {
    CKAVOPosition p(1, 2, 3);
    CKAVOPosition* ptr = &p;
    p.serialize_out(&p, nullptr);
    p.serialize_out(p, nullptr);
    p.serialize_in(ptr, nullptr);
    p.serialize_in(p, nullptr);
    EXPECT_EQ(ptr, &p);
    EXPECT_EQ(p.GetX(), 1.0);
}

// On a caller's stream the bytes land after the caller's own; the class version stands before
// the first object only while the class's flag is clear, and a savedata leaves the flags set for
// the classes it wrote.
TEST(ArchiveMembers, CallerStreamReceivesExactlyTheObjectBytes) {
    CKAVOPosition p(1, 2, 3);
    CKAVOPosition none;
    DataOutput out;
    out.m_stream.writeByte(0xEE);
    Save<CKAVOScale>(nullptr);  // clears every save flag
    p.serialize_out(&p, &out);
    p.serialize_out(&p, &out);
    p.serialize_out(p, &out);
    none.serialize_out(static_cast<CKAVOPosition*>(nullptr), &out);
    EXPECT_EQ(
        Written(out),
        Concat({{0xEE, 0x01, 0x00}, kOneTwoThree, {0x01}, kOneTwoThree, kOneTwoThree, {0x00}}))
        << Hex(Written(out));
    EXPECT_EQ(QU_SERIALIZE::GetSerializeStreams()->m_stream.tell(), 0u);

    // Right after a savedata that wrote the class, no version at all.
    Save(&p);
    DataOutput after;
    p.serialize_out(p, &after);
    EXPECT_EQ(Written(after), kOneTwoThree);

    // A savedata made afterwards holds none of the caller's bytes.
    EXPECT_EQ(Save(&p), Concat({{0x76, 0x01, 0x01, 0x00}, kOneTwoThree}));
}

// One flag per class serves bodies and pointers: the unit vector's inner vector body sets the
// vector's flag, so a vector written next carries no version.
TEST(ArchiveMembers, OneFlagPerClassWhateverWritesIt) {
    Save<CKAVOScale>(nullptr);
    CKAVOUnitVector u(1, 2, 3);
    CKAVOVector v(1, 2, 3);
    DataOutput out;
    u.serialize_out(u, &out);
    v.serialize_out(&v, &out);
    EXPECT_EQ(Written(out), Concat({{0x00, 0x00}, kOneTwoThree, {0x02}, kOneTwoThree}))
        << Hex(Written(out));
}

TEST(ArchiveMembers, CallerStreamReadsPointersAndBodies) {
    // A blob load leaves the position's load flag set: a later pointer carries no version.
    CKAVOPosition source(0, 0, 0);
    delete Load<CKAVOPosition>(Save(&source));

    const Bytes bytes = Concat({{0x01}, kOneTwoThree, kOneTwoThree, {0x00, 0xAA}});
    DataInput in;
    Over(in, bytes);
    CKAVOPosition reader;
    CKAVOPosition* ptr = nullptr;
    reader.serialize_in(ptr, &in);
    std::unique_ptr<CKAVOPosition> made(ptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetZ(), 3.0);
    CKAVOPosition body;
    reader.serialize_in(body, &in);
    EXPECT_EQ(body.GetY(), 2.0);
    CKAVOPosition* cleared = &body;
    reader.serialize_in(cleared, &in);
    EXPECT_EQ(cleared, nullptr);
    EXPECT_EQ(in.m_stream.remaining(), 1u);
    EXPECT_EQ(in.m_stream.readByte(), 0xAA);
    EXPECT_EQ(QU_SERIALIZE::GetSerializeInput()->m_stream.current(), nullptr);
}

// A body written to a caller's stream reads back while the format version is not 0 and the load
// flags are clear; under format version 0 its class versions are taken for fields.
TEST(ArchiveMembers, BodyRoundTripDependsOnTheFormatVersion) {
    Save<CKAVOScale>(nullptr);
    CKAVOUnitVector u(1, 2, 3);
    DataOutput out;
    u.serialize_out(u, &out);
    const Bytes bytes = Written(out);
    ASSERT_EQ(bytes, Concat({{0x00, 0x00}, kOneTwoThree}));

    const unsigned savedFormat = serializeVer::load_ver;
    QU_SERIALIZE::ResetSerializeObjsFlags(QU_SERIALIZE::classSerializeobjs_load::m_instance);
    serializeVer::load_ver = 1;
    DataInput in;
    Over(in, bytes);
    CKAVOUnitVector back;
    back.serialize_in(back, &in);
    EXPECT_EQ(back.GetX(), 1.0);
    EXPECT_EQ(back.GetZ(), 3.0);
    EXPECT_EQ(in.m_stream.remaining(), 0u);

    serializeVer::load_ver = 0;
    Over(in, bytes);
    CKAVOUnitVector shifted;
    shifted.serialize_in(shifted, &in);
    EXPECT_NE(shifted.GetX(), 1.0);
    EXPECT_EQ(in.m_stream.remaining(), 2u);
    serializeVer::load_ver = savedFormat;
}

}  // namespace
