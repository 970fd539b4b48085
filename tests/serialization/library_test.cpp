// The serialization library's streams: var_uint32 form, bounds-checked reads, growth and swap.
#include <gtest/gtest.h>

#include <stdexcept>

#include "serialization/library/ArchiveReadError.h"
#include "serialization/library/AutoGrownMemIO.h"
#include "serialization/library/MemIO.h"
#include "serialization/library/serializeVer.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using archive_test::Bytes;
using archive_test::Hex;
using QU_SERIALIZE::ArchiveReadError;
using QU_SERIALIZE::AutoGrownMemIO;
using QU_SERIALIZE::MemIO;

// A stream created with size 0 may have no buffer yet, so the null test keeps pointer arithmetic
// off a null pointer. The length comes from tell(), the count of bytes written, not from the
// capacity.
Bytes Contents(const AutoGrownMemIO& stream) {
    return stream.begin() == nullptr ? Bytes()
                                     : Bytes(stream.begin(), stream.begin() + stream.tell());
}

struct VarCase {
    unsigned value;
    Bytes bytes;
};

// Seven bits go in each byte, lowest first, with the high bit set on all but the last. 300 is 2 x
// 128 + 44, so it gives 44 | 0x80 = 0xAC and then 0x02. The neighbouring pairs, such as 127 and
// 128, sit on either side of each change in length.
const VarCase kVarCases[] = {
    {0, {0x00}},
    {1, {0x01}},
    {64, {0x40}},
    {127, {0x7F}},
    {128, {0x80, 0x01}},
    {300, {0xAC, 0x02}},
    {16383, {0xFF, 0x7F}},
    {16384, {0x80, 0x80, 0x01}},
    {2097151, {0xFF, 0xFF, 0x7F}},
    {2097152, {0x80, 0x80, 0x80, 0x01}},
    {268435455, {0xFF, 0xFF, 0xFF, 0x7F}},
    {268435456, {0x80, 0x80, 0x80, 0x80, 0x01}},
    {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
};

TEST(VarUInt32, WritesAndReadsTheByteTable) {
    for (const VarCase& c : kVarCases) {
        AutoGrownMemIO out(0);
        out.write_var_uint32(c.value);
        EXPECT_EQ(Contents(out), c.bytes) << c.value << " wrote " << Hex(Contents(out));

        MemIO in;
        in.set(c.bytes.data(), c.bytes.data() + c.bytes.size());
        EXPECT_EQ(in.read_var_uint32(), c.value);
        // Shows that the read took the whole form and left no byte for the next field.
        EXPECT_EQ(in.remaining(), 0u);
    }
}

// A blob without the marker starts with its class id, so an id written as 0x76 would be taken for
// the marker. Of the one-byte ids only 118 would do that.
TEST(VarUInt32, NoClassIdBeginsWithTheBlobMarker) {
    for (unsigned id = 1; id <= 64; ++id) {
        AutoGrownMemIO out(0);
        out.write_var_uint32(id);
        ASSERT_EQ(out.tell(), 1u);
        EXPECT_NE(out.begin()[0], 0x76);
    }
}

TEST(VarUInt32, MalformedOrShortFormsRaise) {
    // Four bytes carry 28 bits, which leaves four for the fifth: 0x0F is its largest value, and
    // 0x10 would be bit 32. In the last case a sixth byte is present, and the form must still be
    // refused.
    const Bytes kBad[] = {
        {},                              // nothing at all
        {0x80},                          // continuation at the end
        {0xFF, 0xFF, 0xFF},              // three continuations at the end
        {0xFF, 0xFF, 0xFF, 0xFF, 0x10},  // fifth byte beyond 32 bits
        {0xFF, 0xFF, 0xFF, 0xFF, 0x8F},  // fifth byte asks for a sixth
        {0x80, 0x80, 0x80, 0x80, 0xFF, 0x01},
    };
    for (const Bytes& bytes : kBad) {
        MemIO in;
        in.set(bytes.data(), bytes.data() + bytes.size());
        EXPECT_THROW(in.read_var_uint32(), ArchiveReadError) << Hex(bytes);
    }
}

// 0x80 0x00 is 0 + (0 << 7), and 0x81 0x80 0x00 is 1 with two empty groups. The writer emits
// neither, so a value read this way can be saved again in fewer bytes. The second read also proves
// that the first consumed its padding byte.
TEST(VarUInt32, OverlongFormsAreAccepted) {
    const Bytes bytes = {0x80, 0x00, 0x81, 0x80, 0x00};
    MemIO in;
    in.set(bytes.data(), bytes.data() + bytes.size());
    EXPECT_EQ(in.read_var_uint32(), 0u);
    EXPECT_EQ(in.read_var_uint32(), 1u);
}

TEST(MemIO, ReadsRaiseAtTheEndWithoutCopyingOrMoving) {
    const Bytes bytes = {1, 2, 3};
    MemIO in;
    in.set(bytes.data(), bytes.data() + bytes.size());
    unsigned char dst[4] = {9, 9, 9, 9};
    // The whole request is checked before anything is copied: four bytes wanted, three left, so
    // both the target and the cursor stay as they were and the three-byte read below still works.
    EXPECT_THROW(in.ensureRead(dst, 4), ArchiveReadError);
    EXPECT_EQ(dst[0], 9);
    EXPECT_EQ(in.remaining(), 3u);
    in.ensureRead(dst, 3);
    EXPECT_EQ(dst[2], 3);
    EXPECT_THROW(in.readByte(), ArchiveReadError);
    // A zero-length read is valid even at the end and with a null target.
    in.ensureRead(nullptr, 0);

    MemIO empty;  // cursor and end null
    EXPECT_EQ(empty.remaining(), 0u);
    EXPECT_THROW(empty.readByte(), ArchiveReadError);
}

// A plain end-minus-cursor subtraction could wrap to a huge count for reversed or half-null
// bounds; remaining() must give 0 for each of them.
TEST(MemIO, BoundsGivenTheWrongWayRoundHoldNoData) {
    const Bytes bytes = {1, 2, 3};
    MemIO in;
    in.set(bytes.data() + 2, bytes.data());
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_THROW(in.readByte(), ArchiveReadError);
    in.set(bytes.data(), nullptr);
    EXPECT_EQ(in.remaining(), 0u);
    in.set(nullptr, bytes.data() + 3);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(in.current(), nullptr);
}

TEST(MemIO, ReadErrorIsAnOutOfRangeError) {
    MemIO empty;
    EXPECT_THROW(empty.readByte(), std::out_of_range);
}

TEST(MemIO, SwapExchangesCursorsAndEnds) {
    const Bytes a = {1, 2};
    const Bytes b = {7};
    MemIO x;
    MemIO y;
    x.set(a.data(), a.data() + a.size());
    y.set(b.data(), b.data() + b.size());
    x.swap(y);
    EXPECT_EQ(x.readByte(), 7);
    EXPECT_EQ(y.readByte(), 1);
    // One of two bytes is left, so the end moved across together with the cursor.
    EXPECT_EQ(y.remaining(), 1u);
}

// Starting from size 0 makes the buffer grow while it holds data. The values i * 7 cut to a byte
// repeat only after 256 steps, so lost or shifted bytes show up in the comparison.
TEST(AutoGrownMemIO, GrowsKeepingEveryByteAndEmptiesOnInit) {
    AutoGrownMemIO out(0);
    EXPECT_EQ(out.tell(), 0u);
    Bytes expected;
    for (unsigned i = 0; i < 5000; ++i) {
        const auto b = static_cast<unsigned char>(i * 7);
        out.writeByte(b);
        expected.push_back(b);
    }
    const unsigned char block[3] = {0xAA, 0xBB, 0xCC};
    out.ensureWrite(block, 3);
    out.ensureWrite(nullptr, 0);
    expected.insert(expected.end(), block, block + 3);
    EXPECT_EQ(Contents(out), expected);

    out.init(0);
    EXPECT_EQ(out.tell(), 0u);
    out.init(16);
    EXPECT_EQ(out.tell(), 0u);
    // Writing after init must start at the front again, with none of the earlier 5003 bytes left
    // in the contents.
    out.writeByte(5);
    EXPECT_EQ(Contents(out), Bytes{5});
}

TEST(AutoGrownMemIO, SwapExchangesBuffersAndPositions) {
    AutoGrownMemIO a(0);
    AutoGrownMemIO b(0);
    a.writeByte(1);
    a.writeByte(2);
    b.writeByte(9);
    a.swap(b);
    EXPECT_EQ(Contents(a), Bytes{9});
    EXPECT_EQ(Contents(b), (Bytes{1, 2}));
    // The next write lands at index 1, the position taken over from b; had a kept its own
    // position, 2, the result would differ.
    a.writeByte(10);
    EXPECT_EQ(Contents(a), (Bytes{9, 10}));
}

// This number is the byte after the 0x76 marker, so changing it also breaks the tests that spell
// out whole blobs.
TEST(SerializeVer, WritesFormatVersionOne) {
    EXPECT_EQ(QU_SERIALIZE::serializeVer::cur_ver, 1u);
}

}  // namespace
