// Value and container encodings, byte for byte, and the count checks on reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "KAVOPosition.h"
#include "serialization/ArchiveCodecs.h"
#include "serialization/ArchiveObject.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace QU_SERIALIZE;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

// Each case is used in both directions: the value is written and compared with the bytes, then the
// same bytes are read and compared with the value.
struct Int32Case {
    std::int32_t value;
    Bytes bytes;
};

// The table covers zero, both ends of the range and negatives whose low byte differs. For instance
// -256 is 0xFFFFFF00 in two's complement, so the most significant byte comes first and the stream
// holds FF FF FF 00.
TEST(ArchiveCodecs, Int32IsBigEndianTwosComplement) {
    const Int32Case cases[] = {
        {0, {0, 0, 0, 0}},
        {1, {0, 0, 0, 1}},
        {0x01020304, {1, 2, 3, 4}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-2, {0xFF, 0xFF, 0xFF, 0xFE}},
        {-256, {0xFF, 0xFF, 0xFF, 0x00}},
        {std::numeric_limits<std::int32_t>::min(), {0x80, 0, 0, 0}},
        {std::numeric_limits<std::int32_t>::max(), {0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const Int32Case& c : cases) {
        DataOutput out;
        WriteBigEndianInt32(c.value, &out);
        EXPECT_EQ(Written(out), c.bytes) << c.value;
        DataInput in;
        Over(in, c.bytes);
        std::int32_t read = 0;
        ReadBigEndianInt32(read, &in);
        EXPECT_EQ(read, c.value);
    }
}

struct DoubleCase {
    double value;
    Bytes bytes;
};

// Sign, exponent and fraction follow IEEE 754, highest byte first. For example -2.5 is -1.25 *
// 2^1: the biased exponent 0x400 with the sign bit gives 0xC00, and the fraction .25 gives the
// next digit 4, hence C0 04 and six zero bytes.
TEST(ArchiveCodecs, DoubleIsBigEndianBinary64) {
    const DoubleCase cases[] = {
        {1.0, kOne},
        {-0.0, {0x80, 0, 0, 0, 0, 0, 0, 0}},
        {1e308, {0x7F, 0xE1, 0xCC, 0xF3, 0x85, 0xEB, 0xC8, 0xA0}},
        {-2.5, {0xC0, 0x04, 0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::infinity(), {0x7F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const DoubleCase& c : cases) {
        DataOutput out;
        WriteBigEndianDouble(c.value, &out);
        EXPECT_EQ(Written(out), c.bytes) << c.value;
        DataInput in;
        Over(in, c.bytes);
        // 7.0 is none of the table's values, so a read that stored nothing would fail the
        // comparison below.
        double read = 7.0;
        ReadBigEndianDouble(read, &in);
        EXPECT_EQ(read, c.value);
        // -0.0 == 0.0 holds, so the comparison above cannot tell the two zeros apart; only the
        // sign bit can.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value));
    }
}

// A NaN is unequal even to itself, so the value is checked with isnan and then written again.
// Comparing bytes shows that the low payload bytes 12 34 also survive both conversions.
TEST(ArchiveCodecs, NanPayloadRoundTrips) {
    const Bytes nan = {0x7F, 0xF8, 0, 0, 0, 0, 0x12, 0x34};
    DataInput in;
    Over(in, nan);
    double value = 0.0;
    ReadBigEndianDouble(value, &in);
    EXPECT_TRUE(std::isnan(value));
    DataOutput out;
    WriteBigEndianDouble(value, &out);
    EXPECT_EQ(Written(out), nan);
}

// The two encodings differ in width: a bool takes one byte, a flag a whole int32. Two of each
// therefore make 2 + 8 = 10 bytes.
TEST(ArchiveCodecs, BoolsAndFlags) {
    DataOutput out;
    WriteBool(true, &out);
    WriteBool(false, &out);
    WriteFlagInt32(true, &out);
    WriteFlagInt32(false, &out);
    EXPECT_EQ(Written(out), (Bytes{1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

    // A bool is true when not 0; a flag is the lowest bit of its int32.
    const Bytes bytes = {2, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFE};
    DataInput in;
    Over(in, bytes);
    bool b = false;
    ReadBool(b, &in);
    EXPECT_TRUE(b);
    ReadBool(b, &in);
    EXPECT_FALSE(b);
    // The int32 is 2, whose lowest bit is 0, so the flag is false, although a bool byte of 2 was
    // read as true above.
    ReadFlagInt32(b, &in);
    EXPECT_FALSE(b);
    ReadFlagInt32(b, &in);
    EXPECT_TRUE(b);
    // FF FF FF FE is -2: not zero, but even, so the flag is false.
    ReadFlagInt32(b, &in);
    EXPECT_FALSE(b);
}

struct StringCase {
    std::wstring text;
    Bytes bytes;
};

// The leading count is in UTF-16 units, not characters. 0x1F600 less 0x10000 is 0xF600; its upper
// ten bits 0x3D give D83D, its lower ten bits 0x200 give DE00, so one character is written with
// count 2. The cases need a wchar_t wide enough for a whole code point.
TEST(ArchiveCodecs, WideStringsAreUtf16UnitsBigEndian) {
    const StringCase cases[] = {
        {L"", {0x00}},
        {L"AB", {0x02, 0x00, 0x41, 0x00, 0x42}},
        {std::wstring(1, wchar_t(0x1F600)), {0x02, 0xD8, 0x3D, 0xDE, 0x00}},
        {std::wstring(1, wchar_t(0x10FFFF)), {0x02, 0xDB, 0xFF, 0xDF, 0xFF}},
        {L"\u00e9\u4e2d", {0x02, 0x00, 0xE9, 0x4E, 0x2D}},
        {std::wstring(1, L'\0'), {0x01, 0x00, 0x00}},
    };
    for (const StringCase& c : cases) {
        DataOutput out;
        WriteWString(c.text, &out);
        EXPECT_EQ(Written(out), c.bytes) << Hex(Written(out));
        DataInput in;
        Over(in, c.bytes);
        // The old text must be replaced, which matters most for the empty case, where no unit
        // follows the count.
        std::wstring read = L"old";
        ReadWString(read, &in);
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(in.m_stream.remaining(), 0u);
    }
}

// Only a high surrogate directly followed by a low one may be joined into one character. Other
// surrogates have to pass through as single units in both directions, or the count and the bytes
// would change on rewriting.
TEST(ArchiveCodecs, LoneAndMisorderedSurrogatesComeBackByteForByte) {
    const Bytes blobs[] = {
        {0x01, 0xD8, 0x00},                          // lone high
        {0x01, 0xDC, 0x00},                          // lone low
        {0x02, 0xDC, 0x00, 0xD8, 0x00},              // low before high
        {0x03, 0xD8, 0x3D, 0x00, 0x41, 0xDE, 0x00},  // pair broken by a letter
        {0x02, 0xD8, 0x3D, 0xD8, 0x3D},              // two highs
    };
    for (const Bytes& blob : blobs) {
        DataInput in;
        Over(in, blob);
        std::wstring text;
        ReadWString(text, &in);
        DataOutput out;
        WriteWString(text, &out);
        EXPECT_EQ(Written(out), blob) << Hex(blob);
    }
}

// 0x110000 is one past the last code point. Each such value becomes the single unit FFFD rather
// than a surrogate pair, so two characters give a count of 2.
TEST(ArchiveCodecs, CodePointsBeyondUnicodeAreWrittenAsReplacement) {
    DataOutput out;
    WriteWString(std::wstring{static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)}, &out);
    EXPECT_EQ(Written(out), (Bytes{0x02, 0xFF, 0xFD, 0xFF, 0xFD}));
}

// Five containers follow each other on one stream with nothing between them but their own counts,
// so they must be read back in exactly the order they were written.
TEST(ArchiveCodecs, PlainContainersByteForByte) {
    DataOutput out;
    WriteDoubleVector({1.0, 2.0}, &out);
    WriteInt32Vector({-1, 2}, &out);
    WriteDoublePairVector({{1.0, 2.0}}, &out);
    WriteWStringVector({L"A", L""}, &out);
    WriteInt32Map({{5, -1}, {-3, 7}, {0, 0}}, &out);  // written in ascending key order
    const Bytes expected = Concat({
        {0x02},
        kOne,
        kTwo,
        {0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02},
        {0x01},
        kOne,
        kTwo,
        {0x02, 0x01, 0x00, 0x41, 0x00},
        {0x03},
        {0xFF, 0xFF, 0xFF, 0xFD, 0x00, 0x00, 0x00, 0x07},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFF},
    });
    EXPECT_EQ(Written(out), expected) << Hex(Written(out));

    DataInput in;
    Over(in, expected);
    // This vector and the map below start with an element that is not in the data; the comparisons
    // show that reading replaces the contents instead of adding to them.
    std::vector<double> doubles = {9.0};
    std::vector<int> ints;
    std::vector<std::pair<double, double>> pairs;
    std::vector<std::wstring> texts;
    std::map<int, int> map = {{100, 100}};
    ReadDoubleVector(doubles, &in);
    ReadInt32Vector(ints, &in);
    ReadDoublePairVector(pairs, &in);
    ReadWStringVector(texts, &in);
    ReadInt32Map(map, &in);
    EXPECT_EQ(doubles, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(ints, (std::vector<int>{-1, 2}));
    EXPECT_EQ(pairs, (std::vector<std::pair<double, double>>{{1.0, 2.0}}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"A", L""}));
    EXPECT_EQ(map, (std::map<int, int>{{-3, 7}, {0, 0}, {5, -1}}));
    EXPECT_EQ(in.m_stream.remaining(), 0u);
}

// The count is the number of entries in the stream, not the size of the resulting map: both
// entries for key 1 are consumed, but 20 does not overwrite 10.
TEST(ArchiveCodecs, RepeatedMapKeyKeepsItsFirstValue) {
    const Bytes bytes = {0x02, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 20};
    DataInput in;
    Over(in, bytes);
    std::map<int, int> map;
    ReadInt32Map(map, &in);
    EXPECT_EQ(map, (std::map<int, int>{{1, 10}}));
}

// Each entry is an int32 and a one-byte bool, five bytes in all. The outer count, the first list's
// count with two entries, and the zero count of the empty list make 1 + 1 + 10 + 1 = 13 bytes.
TEST(ArchiveCodecs, FaceListsByteForByte) {
    using Faces = std::vector<std::vector<std::pair<int, bool>>>;
    const Faces faces = {{{0, true}, {-1, false}}, {}};
    DataOutput out;
    WriteFaceLists(faces, &out);
    const Bytes expected = {0x02, 0x02, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0x00};
    EXPECT_EQ(Written(out), expected) << Hex(Written(out));
    DataInput in;
    Over(in, expected);
    Faces read;
    ReadFaceLists(read, &in);
    EXPECT_EQ(read, faces);
}

// Each count says more elements than the bytes left can hold: the read fails at once, without
// sizing anything (a 0xFFFFFFFF count would otherwise ask for gigabytes).
TEST(ArchiveCodecs, CountsLargerThanTheDataLeftFailBeforeSizing) {
    // Counts hold seven bits per byte, lowest first, with the top bit marking that more follow.
    // Four FF bytes give 28 set bits and 0F the last four, so this is 0xFFFFFFFF with just three
    // bytes of data behind it.
    const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1, 2, 3};
    const Bytes three = {0x03, 0x00, 0x41, 0x00, 0x42};    // 3 units, 4 bytes
    const Bytes nine = {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // 2 doubles, 9 bytes
    const Bytes ints = {0x02, 0, 0, 0, 1, 0, 0, 0};        // 2 int32, 7 bytes
    DataInput in;

    // The same input is pointed at its bytes again before each read, so no case depends on where
    // the failed read before it stopped.
    Over(in, huge);
    std::vector<double> doubles;
    EXPECT_THROW(ReadDoubleVector(doubles, &in), ArchiveReadError);
    Over(in, huge);
    std::vector<int> intv;
    EXPECT_THROW(ReadInt32Vector(intv, &in), ArchiveReadError);
    Over(in, huge);
    std::wstring text = L"old";
    EXPECT_THROW(ReadWString(text, &in), ArchiveReadError);
    // The failed read still discards the old text; the caller does not get it back.
    EXPECT_TRUE(text.empty());
    Over(in, huge);
    std::vector<std::wstring> texts;
    EXPECT_THROW(ReadWStringVector(texts, &in), ArchiveReadError);
    Over(in, huge);
    std::map<int, int> map;
    EXPECT_THROW(ReadInt32Map(map, &in), ArchiveReadError);
    Over(in, huge);
    std::vector<std::pair<double, double>> pairs;
    EXPECT_THROW(ReadDoublePairVector(pairs, &in), ArchiveReadError);
    Over(in, huge);
    std::vector<CKAVOPosition*> pointers;
    EXPECT_THROW(ReadPtrVector(pointers, &in), ArchiveReadError);
    Over(in, huge);
    std::vector<CKAVOPosition> points;
    EXPECT_THROW(ReadBodyVector(points, &in, kThreeDoublesBytes), ArchiveReadError);

    Over(in, three);
    EXPECT_THROW(ReadWString(text, &in), ArchiveReadError);
    Over(in, nine);
    EXPECT_THROW(ReadDoubleVector(doubles, &in), ArchiveReadError);
    Over(in, ints);
    EXPECT_THROW(ReadInt32Vector(intv, &in), ArchiveReadError);
    // The first int32 is complete in the data, yet it is not kept: this read is all or nothing,
    // unlike the element-by-element containers in the next test.
    EXPECT_TRUE(intv.empty());
}

// Containers read element by element keep the elements that were there when their count asks
// for more than the data holds, whether the count is slightly or hugely too large (the huge one
// sizes nothing beyond the data).
TEST(ArchiveCodecs, ContainersCutShortKeepTheElementsReadCompletely) {
    const Bytes oneTwo = Concat({kOne, kTwo});
    for (const Bytes& count : {Bytes{0x03}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}) {
        DataInput in;
        // The bytes are held in a named local because the input only points into them; a temporary
        // would be gone before the read.
        const Bytes doubleBytes = Concat({count, oneTwo, {0x40}});  // two and a byte of a third
        Over(in, doubleBytes);
        std::vector<double> doubles = {9.0};
        EXPECT_THROW(ReadDoubleVector(doubles, &in), ArchiveReadError);
        EXPECT_EQ(doubles, (std::vector<double>{1.0, 2.0}));

        const Bytes pairBytes = Concat({count, oneTwo, kOne});  // one pair and half of the next
        Over(in, pairBytes);
        std::vector<std::pair<double, double>> pairs;
        EXPECT_THROW(ReadDoublePairVector(pairs, &in), ArchiveReadError);
        EXPECT_EQ(pairs, (std::vector<std::pair<double, double>>{{1.0, 2.0}}));

        // Key 9 has no value behind it, so it must not appear in the map, and the earlier entry
        // {1, 1} is gone as well.
        const Bytes mapBytes =
            Concat({count, {0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9}});  // one and a key
        Over(in, mapBytes);
        std::map<int, int> map = {{1, 1}};
        EXPECT_THROW(ReadInt32Map(map, &in), ArchiveReadError);
        EXPECT_EQ(map, (std::map<int, int>{{7, 8}}));

        const Bytes textBytes = Concat({count, {0x01, 0x00, 0x41, 0x02, 0x00}});  // "A", a cut one
        Over(in, textBytes);
        std::vector<std::wstring> texts;
        EXPECT_THROW(ReadWStringVector(texts, &in), ArchiveReadError);
        EXPECT_EQ(texts, std::vector<std::wstring>{L"A"});

        // Faces: the first complete, the second cut inside its entries.
        const Bytes faceBytes = Concat({count, {0x01, 0, 0, 0, 4, 1, 0x02, 0, 0, 0, 5, 0}});
        // The second list announces two entries and holds one. That entry, {5, false}, is
        // complete, but the element here is the whole list, so it is dropped with it.
        Over(in, faceBytes);
        std::vector<std::vector<std::pair<int, bool>>> faces;
        EXPECT_THROW(ReadFaceLists(faces, &in), ArchiveReadError);
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0], (std::vector<std::pair<int, bool>>{{4, true}}));
    }
}

// 0x100000000 is the first value that does not fit in 32 bits. The exception comes before any byte
// is written, so the largest permitted count then stands alone on the stream. The braces require a
// 64-bit size_t.
TEST(ArchiveCodecs, CountsAboveFourBillionAreNotWritten) {
    DataOutput out;
    EXPECT_THROW(WriteCount(std::size_t{0x100000000}, &out), std::length_error);
    EXPECT_EQ(out.m_stream.tell(), 0u);
    WriteCount(0xFFFFFFFFu, &out);
    EXPECT_EQ(Written(out), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
}

// A vector of points cut short after its first point: the count passes its check (the first
// point's class version takes a byte), the second point fails and the vector keeps one point.
TEST(ArchiveCodecs, VectorOfPointsCutShortKeepsTheCompletePoints) {
    GetSerializeStreams();
    // The class version byte is expected only while the load flag is clear and the format version
    // is not 0. Otherwise the 48 bytes after the count would be exactly two points of 24 bytes,
    // and nothing would throw.
    ResetSerializeObjsFlags(classSerializeobjs_load::m_instance);
    const unsigned savedFormat = serializeVer::load_ver;
    serializeVer::load_ver = 1;
    // After the count come 1 + 24 + 23 = 48 bytes, just enough for two points at 24 bytes each, so
    // only reading the second point reveals the missing byte.
    const Bytes bytes = Concat({{0x02, 0x00}, kOneTwoThree, Bytes(23, 0)});
    DataInput in;
    Over(in, bytes);
    std::vector<CKAVOPosition> points(5);
    EXPECT_THROW(ReadBodyVector(points, &in, kThreeDoublesBytes), ArchiveReadError);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].GetZ(), 3.0);
    serializeVer::load_ver = savedFormat;
}

}  // namespace
