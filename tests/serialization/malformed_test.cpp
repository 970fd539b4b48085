// Damaged and hostile blobs: every failure ends the load cleanly, with no read out of bounds, no
// leak, and whatever the caller's pointer holds safe to delete. Object members and nesting use a
// test-only linked class, registered under ids no archived class has.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KAVOPosition.h"
#include "KAVOUnitVector.h"
#include "serialization/ArchiveClass.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace archive_test {

// A polymorphic archived class holding a vector and a pointer to another link.
class Link {
  public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() {
        // Iteratively, so a long chain does not recurse in the test's own clean-up.
        Link* rest = next;
        next = nullptr;
        while (rest != nullptr) {
            Link* following = rest->next;
            rest->next = nullptr;
            delete rest;
            rest = following;
        }
    }
    double value = 0.0;
    std::vector<double> extras;
    Link* next = nullptr;
};

struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {0, 0, 0};
};

// Derived with its Link part at an offset, so pointer conversions are exercised.
class LinkChild : public Padding, public Link {
  public:
    int tag = 0;
};

// Derived from an archived class but not archived itself.
class LinkStranger : public Link {};

// Two links, possibly the same one.
class LinkPair {
  public:
    LinkPair() = default;
    LinkPair(const LinkPair&) = delete;
    LinkPair& operator=(const LinkPair&) = delete;
    virtual ~LinkPair() {
        if (second != first) {
            delete second;
        }
        delete first;
    }
    Link* first = nullptr;
    Link* second = nullptr;
};

constexpr unsigned kLinkId = 100;
constexpr unsigned kChildId = 101;
constexpr unsigned kPairId = 102;

}  // namespace archive_test

namespace QU_SERIALIZE {

template <>
struct ArchiveFields<archive_test::Link> {
    using Base = void;
    static void Write(DataOutput* output, const archive_test::Link& link) {
        WriteBigEndianDouble(link.value, output);
        WriteDoubleVector(link.extras, output);
        WriteObjectPtr(output, link.next);
    }
    static void Read(DataInput* input, archive_test::Link& link, unsigned) {
        ReadBigEndianDouble(link.value, input);
        ReadDoubleVector(link.extras, input);
        ReadObjectPtr(input, link.next);
    }
};

template <>
struct ArchiveFields<archive_test::LinkChild> {
    using Base = archive_test::Link;
    static void Write(DataOutput* output, const archive_test::LinkChild& child) {
        WriteObjectBody<archive_test::Link>(output, child);
        WriteBigEndianInt32(child.tag, output);
    }
    static void Read(DataInput* input, archive_test::LinkChild& child, unsigned) {
        ReadObjectBody<archive_test::Link>(input, child);
        std::int32_t tag = 0;
        ReadBigEndianInt32(tag, input);
        child.tag = tag;
    }
};

template <>
struct ArchiveFields<archive_test::LinkPair> {
    using Base = void;
    static void Write(DataOutput* output, const archive_test::LinkPair& pair) {
        WriteObjectPtr(output, pair.first);
        WriteObjectPtr(output, pair.second);
    }
    static void Read(DataInput* input, archive_test::LinkPair& pair, unsigned) {
        ReadObjectPtr(input, pair.first);
        ReadObjectPtr(input, pair.second);
    }
};

}  // namespace QU_SERIALIZE

namespace {

using namespace archive_test;
using namespace QU_SERIALIZE;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOUnitVector;

class MalformedBlob : public ::testing::Test {
  protected:
    void SetUp() override {
        DataInput& shared = *GetSerializeInput();
        InsertSaveSerializer<Link>(kLinkId, 0);
        InsertLoadSerializer<Link>(shared, kLinkId, 0);
        InsertSaveSerializer<LinkChild>(kChildId, 0);
        InsertLoadSerializer<LinkChild>(shared, kChildId, 0);
        InsertSaveSerializer<LinkPair>(kPairId, 0);
        InsertLoadSerializer<LinkPair>(shared, kPairId, 0);
    }

    template <class T>
    static Bytes Save(const T* object) {
        void* data = nullptr;
        unsigned length = 0;
        SaveBlob<T>(object, data, length);
        return TakeBlob(data, length);
    }

    // Loads `bytes` into a pointer that starts at `start`; reports whether the load raised.
    template <class T>
    static bool Load(const Bytes& bytes, T*& object) {
        Bytes copy = bytes;
        try {
            LoadBlob<T>(object, copy.empty() ? nullptr : copy.data(),
                        static_cast<unsigned>(copy.size()));
        } catch (const ArchiveReadError&) {
            return true;
        }
        return false;
    }

    static std::unique_ptr<Link> Chain(unsigned length) {
        std::unique_ptr<Link> head(new Link());
        Link* tail = head.get();
        for (unsigned i = 1; i < length; ++i) {
            tail->next = new Link();
            tail = tail->next;
            tail->value = i;
        }
        return head;
    }

    static unsigned Length(const Link* link) {
        unsigned n = 0;
        for (; link != nullptr; link = link->next) {
            ++n;
        }
        return n;
    }
};

struct BadCase {
    const char* name;
    Bytes bytes;
    bool raises;
    bool keepsPointer;  // the caller's pointer still holds what it held
};

TEST_F(MalformedBlob, TableOfDamagedPositionBlobs) {
    const BadCase cases[] = {
        {"empty block", {}, false, true},
        {"marker only", {0x76}, true, true},
        {"no root id", {0x76, 0x01}, true, true},
        {"no class version", {0x76, 0x01, 0x01}, true, true},
        {"fields missing", {0x76, 0x01, 0x01, 0x00}, true, false},
        {"malformed format version", {0x76, 0xFF, 0xFF, 0xFF, 0xFF, 0x10}, true, true},
        {"malformed root id", {0x76, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x10}, true, true},
        {"unused id 53", {0x76, 0x01, 0x35, 0x00}, false, true},
        {"unused id 58", {0x76, 0x01, 0x3A}, false, true},
        {"unused id 63", {0x76, 0x01, 0x3F}, false, true},
        {"id 65", {0x76, 0x01, 0x41}, false, true},
        {"id 118", {0x76, 0x01, 0x76}, false, true},
        {"largest id", {0x76, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, false, true},
        {"unused id without marker", {0x35, 0x00}, false, true},
        {"id of another class", Concat({{0x76, 0x01, 0x14, 0x00}, kOneTwoThree}), false, true},
        {"id of a test link", {0x76, 0x01, 0x64, 0x00}, false, true},
    };
    for (const BadCase& c : cases) {
        CKAVOPosition held(7, 7, 7);
        CKAVOPosition* object = &held;
        EXPECT_EQ(Load(c.bytes, object), c.raises) << c.name;
        EXPECT_EQ(object == &held, c.keepsPointer) << c.name;
        if (object != &held) {
            delete object;
        }
        EXPECT_EQ(held.GetX(), 7.0);
    }
    CKAVOPosition* untouched = nullptr;
    LoadBlob<CKAVOPosition>(untouched, nullptr, 10);
    EXPECT_EQ(untouched, nullptr);
}

// Every prefix of a blob either raises or loads, and never reads past its end (the copy in Load
// is exactly the prefix, so the sanitizer build catches any overread).
TEST_F(MalformedBlob, PositionBlobTruncatedAtEveryByte) {
    const CKAVOPosition source(1, 2, 3);
    const Bytes blob = Save(&source);
    ASSERT_EQ(blob.size(), 28u);
    for (std::size_t n = 0; n <= blob.size(); ++n) {
        CKAVOPosition* object = nullptr;
        const bool raised = Load(Bytes(blob.begin(), blob.begin() + n), object);
        EXPECT_EQ(raised, n > 0 && n < blob.size()) << n;
        // The root exists once its class version is read, and keeps the fields read so far.
        EXPECT_EQ(object != nullptr, n >= 4) << n;
        if (object != nullptr) {
            EXPECT_EQ(object->GetX(), n >= 12 ? 1.0 : 0.0) << n;
            EXPECT_EQ(object->GetZ(), n == 28 ? 3.0 : 0.0) << n;
        }
        delete object;
    }
    const CKAVOUnitVector unit(1, 2, 3);
    const Bytes unitBlob = Save(&unit);
    for (std::size_t n = 1; n < unitBlob.size(); ++n) {
        CKAVOUnitVector* object = nullptr;
        EXPECT_TRUE(Load(Bytes(unitBlob.begin(), unitBlob.begin() + n), object)) << n;
        delete object;
    }
}

TEST_F(MalformedBlob, NestedBlobTruncatedAtEveryByteLeaksNothing) {
    std::unique_ptr<Link> chain = Chain(3);
    chain->extras = {1.0, 2.0};
    LinkChild* child = new LinkChild();
    child->tag = 5;
    child->extras = {4.0};
    chain->next->next->next = child;
    const Bytes blob = Save(chain.get());
    for (std::size_t n = 0; n < blob.size(); ++n) {
        Link* object = nullptr;
        EXPECT_EQ(Load(Bytes(blob.begin(), blob.begin() + n), object), n > 0) << n;
        delete object;
    }
    Link* whole = nullptr;
    EXPECT_FALSE(Load(blob, whole));
    std::unique_ptr<Link> owned(whole);
    ASSERT_EQ(Length(whole), 4u);
    EXPECT_EQ(whole->extras, (std::vector<double>{1.0, 2.0}));
    const auto* last = dynamic_cast<const LinkChild*>(whole->next->next->next);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->tag, 5);
    EXPECT_EQ(last->extras, std::vector<double>{4.0});
    EXPECT_EQ(Save(whole), blob);
}

// Versions once per class per blob: the link's version stands before the first link only, and
// the child carries its own and then (once) the link body's.
TEST_F(MalformedBlob, ClassVersionsStandOncePerClassPerBlob) {
    std::unique_ptr<Link> chain = Chain(2);
    chain->next->next = new LinkChild();
    const Bytes blob = Save(chain.get());
    const Bytes zero = {0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes one = kOne;
    const Bytes expected = Concat({{0x76, 0x01, 0x64, 0x00},
                                   zero,
                                   {0x00},  // link 0: id, version
                                   {0x64},
                                   one,
                                   {0x00},  // link 1: id only
                                   {0x65, 0x00},
                                   zero,
                                   {0x00},          // child, its version
                                   {0x00},          // child's next: null
                                   {0, 0, 0, 0}});  // child's tag
    EXPECT_EQ(blob, expected) << Hex(blob);
}

// No sharing and no back references: an object reachable twice is written twice (the second
// time without its class version) and read back as two objects.
TEST_F(MalformedBlob, ObjectReachableTwiceIsWrittenTwice) {
    LinkPair pair;
    pair.first = new Link();
    pair.first->value = 1.0;
    pair.second = pair.first;
    const Bytes blob = Save(&pair);
    const Bytes link = Concat({kOne, {0x00, 0x00}});  // value, no extras, no next
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x66, 0x00, 0x64, 0x00}, link, {0x64}, link}))
        << Hex(blob);
    LinkPair* back = nullptr;
    EXPECT_FALSE(Load(blob, back));
    std::unique_ptr<LinkPair> owned(back);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->first, nullptr);
    ASSERT_NE(back->second, nullptr);
    EXPECT_NE(back->first, back->second);
    EXPECT_EQ(back->second->value, 1.0);
}

TEST_F(MalformedBlob, DerivedRootsLoadThroughTheirBaseAndNotTheOtherWay) {
    LinkChild child;
    child.tag = 9;
    const Bytes childBlob = Save<Link>(&child);  // written as its own class
    EXPECT_EQ(childBlob[2], kChildId);
    Link* asBase = nullptr;
    EXPECT_FALSE(Load(childBlob, asBase));
    std::unique_ptr<Link> owned(asBase);
    const auto* back = dynamic_cast<const LinkChild*>(asBase);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->tag, 9);

    Link link;
    LinkChild held;
    LinkChild* asChild = &held;
    EXPECT_FALSE(Load(Save(&link), asChild));
    EXPECT_EQ(asChild, &held);
}

// An unknown id, or an id of a class that cannot stand in the member, ends the load; the root
// made so far is the caller's.
TEST_F(MalformedBlob, BadMemberIdsEndTheLoad) {
    const Bytes head = Concat({{0x76, 0x01, 0x64, 0x00}, kOne, {0x00}});
    const Bytes members[] = {
        {0x35},                                // unused id
        {0x40},                                // id of a class not archived yet
        Concat({{0x01, 0x00}, kOneTwoThree}),  // a position where a link belongs
        {0x03, 0x00, 0x00},                    // a unit vector there
    };
    for (const Bytes& member : members) {
        Link* object = nullptr;
        EXPECT_TRUE(Load(Concat({head, member}), object)) << Hex(member);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->value, 1.0);
        EXPECT_EQ(object->next, nullptr);
        delete object;
    }
}

TEST_F(MalformedBlob, HugeCountInsideAnObjectFailsBeforeAllocating) {
    const Bytes blob = {0x76, 0x01, 0x64, 0x00, 0,    0,    0,    0,   0,
                        0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    Link* object = nullptr;
    EXPECT_TRUE(Load(blob, object));
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->extras.empty());
    delete object;
}

// A member object of a class that cannot be archived is written as a null pointer, so the blob
// reads back; as the root it leaves the blob with nothing after the format version.
TEST_F(MalformedBlob, UnarchivableObjectsBecomeNullMembers) {
    Link link;
    link.value = 2.0;
    link.next = new LinkStranger();
    Link* back = nullptr;
    EXPECT_FALSE(Load(Save(&link), back));
    std::unique_ptr<Link> owned(back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->value, 2.0);
    EXPECT_EQ(back->next, nullptr);

    LinkStranger stranger;
    EXPECT_EQ(Save<Link>(&stranger), (Bytes{0x76, 0x01}));
}

TEST_F(MalformedBlob, ChainAtTheNestingLimitSavesAndLoads) {
    std::unique_ptr<Link> chain = Chain(kMaxArchiveNesting);
    const Bytes blob = Save(chain.get());
    ASSERT_FALSE(blob.empty());
    Link* back = nullptr;
    EXPECT_FALSE(Load(blob, back));
    std::unique_ptr<Link> owned(back);
    EXPECT_EQ(Length(back), kMaxArchiveNesting);
    EXPECT_EQ(Save(back), blob);
}

TEST_F(MalformedBlob, ChainPastTheNestingLimitEndsTheLoad) {
    std::unique_ptr<Link> chain = Chain(kMaxArchiveNesting + 1);
    const Bytes blob = Save(chain.get());
    Link* back = nullptr;
    EXPECT_TRUE(Load(blob, back));
    std::unique_ptr<Link> owned(back);
    EXPECT_EQ(Length(back), kMaxArchiveNesting);
    // The count unwinds: a blob loaded next nests as deep again.
    Link* again = nullptr;
    EXPECT_FALSE(Load(Save(Chain(kMaxArchiveNesting).get()), again));
    std::unique_ptr<Link> ownedAgain(again);
    EXPECT_EQ(Length(again), kMaxArchiveNesting);
}

}  // namespace
