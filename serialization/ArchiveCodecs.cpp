/*
 * Writes and reads the archive's numbers, flags, strings and containers through the streams of
 * DataOutput and DataInput. Two helpers set the byte order for single numbers; strings and int32
 * vectors are converted in a buffer and moved as one block. A container is its count followed by
 * its elements, so each reader must take the same fields in the same order as its writer. The
 * stream position is the shared state: after a failed read it is not put back.
 */
#include "serialization/ArchiveCodecs.h"

#include <cstring>
#include <stdexcept>

#include "platform/text.h"
#include "serialization/library/ArchiveReadError.h"

namespace QU_SERIALIZE {

namespace {

// Shifts the value up by one byte for each byte read, so 00 00 01 02 gives 0x102, or 258. The
// buffer limits bytes to 8; with fewer, the upper bits stay zero.
std::uint64_t ReadBigEndian(DataInput* input, unsigned bytes) {
    unsigned char buffer[8];
    input->m_stream.ensureRead(buffer, bytes);
    std::uint64_t value = 0;
    for (unsigned i = 0; i < bytes; ++i) {
        value = (value << 8) | buffer[i];
    }
    return value;
}

void WriteBigEndian(std::uint64_t value, unsigned bytes, DataOutput* output) {
    unsigned char buffer[8];
    for (unsigned i = 0; i < bytes; ++i) {
        // Fills the buffer from its end, lowest byte first: for 258 in 4 bytes, 02 goes to index 3
        // and 01 to index 2.
        buffer[bytes - 1 - i] = static_cast<unsigned char>(value >> (8 * i));
    }
    output->m_stream.ensureWrite(buffer, bytes);
}

}  // namespace

void WriteVarUInt32(unsigned value, DataOutput* output) {
    output->m_stream.write_var_uint32(value);
}

unsigned ReadVarUInt32(DataInput* input) {
    return input->m_stream.read_var_uint32();
}

void WriteCount(std::size_t count, DataOutput* output) {
    // Tested before the cast, which would otherwise turn a size of 0x100000001 into a count of 1.
    if (count > 0xFFFFFFFFu) {
        throw std::length_error("archive container larger than a var_uint32 count");
    }
    output->m_stream.write_var_uint32(static_cast<unsigned>(count));
}

unsigned ReadCount(DataInput* input, std::size_t minElementBytes) {
    const unsigned count = input->m_stream.read_var_uint32();
    // The count is widened before multiplying, since 0x40000000 times 8 would wrap to 0 in 32
    // bits. An exact fit passes: 3 doubles need 24 bytes, so 24 left is enough and 20 throws.
    if (static_cast<std::size_t>(count) * minElementBytes > input->m_stream.remaining()) {
        throw ArchiveReadError("archive count larger than the data left");
    }
    return count;
}

void WriteBigEndianInt32(std::int32_t value, DataOutput* output) {
    // The unsigned cast keeps the bit pattern: -2 becomes 0xFFFFFFFE and is written as FF FF FF
    // FE.
    WriteBigEndian(static_cast<std::uint32_t>(value), 4, output);
}

void ReadBigEndianInt32(std::int32_t& value, DataInput* input) {
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadBigEndian(input, 4)));
}

void WriteBigEndianDouble(double value, DataOutput* output) {
    std::uint64_t bits = 0;
    // Copies the bits instead of converting the number, so negative zero and NaN patterns are
    // kept. 1.0 is written as 3F F0 and six zero bytes.
    std::memcpy(&bits, &value, sizeof bits);
    WriteBigEndian(bits, 8, output);
}

void ReadBigEndianDouble(double& value, DataInput* input) {
    const std::uint64_t bits = ReadBigEndian(input, 8);
    std::memcpy(&value, &bits, sizeof value);
}

void WriteBool(bool value, DataOutput* output) {
    output->m_stream.writeByte(value ? 1 : 0);
}

void ReadBool(bool& value, DataInput* input) {
    // Any byte other than zero reads as true, unlike ReadFlagInt32, which looks at one bit.
    value = input->m_stream.readByte() != 0;
}

void WriteFlagInt32(bool value, DataOutput* output) {
    WriteBigEndianInt32(value ? 1 : 0, output);
}

void ReadFlagInt32(bool& value, DataInput* input) {
    std::int32_t raw = 0;
    ReadBigEndianInt32(raw, input);
    // Bits above the lowest are ignored, so a stored 2 reads as false and 3 as true.
    value = (raw & 1) != 0;
}

void WriteBigEndianWChars(unsigned count, const char16_t* units, DataOutput* output) {
    // The stream takes the block length as unsigned, so 2 x count must fit in 32 bits: 0x7FFFFFFF
    // units pass and 0x80000000 throw.
    if (static_cast<std::size_t>(count) * 2 > 0xFFFFFFFFu) {
        throw std::length_error("archive string larger than 4 GiB");
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // The shift and mask give the same bytes on every machine: 0x20AC becomes 20 AC.
        bytes[2 * i] = static_cast<unsigned char>(units[i] >> 8);
        bytes[2 * i + 1] = static_cast<unsigned char>(units[i] & 0xFF);
    }
    output->m_stream.ensureWrite(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void WriteWString(const std::wstring& text, DataOutput* output) {
    const std::u16string units = kavo_platform::WideToUtf16(text);
    // Counts UTF-16 units, not characters: a character outside the basic plane counts as two.
    WriteCount(units.size(), output);
    WriteBigEndianWChars(static_cast<unsigned>(units.size()), units.data(), output);
}

void ReadWString(std::wstring& text, DataInput* input) {
    // Cleared first and assigned only at the end, so a read that throws in between leaves an empty
    // string, not part of one.
    text.clear();
    const unsigned count = ReadCount(input, kUtf16UnitBytes);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * 2);
    input->m_stream.ensureRead(bytes.data(), static_cast<unsigned>(bytes.size()));
    std::u16string units(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) {
        units[i] = static_cast<char16_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]);
    }
    text = kavo_platform::Utf16ToWide(units.data(), units.size());
}

void WriteDoubleVector(const std::vector<double>& values, DataOutput* output) {
    WriteCount(values.size(), output);
    for (const double value : values) {
        WriteBigEndianDouble(value, output);
    }
}

void ReadDoubleVector(std::vector<double>& values, DataInput* input) {
    // The count is read before ReadElements clears the vector, so a refused count leaves the old
    // values in place, while a later failure keeps just the elements read so far.
    ReadElements(values, ReadCount(input, kDoubleBytes),
                 [input](double& value) { ReadBigEndianDouble(value, input); });
}

void WriteInt32Vector(const std::vector<int>& values, DataOutput* output) {
    WriteCount(values.size(), output);
    for (const int value : values) {
        WriteBigEndianInt32(value, output);
    }
}

// One block read for the whole vector, converted afterwards.
void ReadInt32Vector(std::vector<int>& values, DataInput* input) {
    values.clear();
    const unsigned count = ReadCount(input, kInt32Bytes);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * 4);
    input->m_stream.ensureRead(bytes.data(), static_cast<unsigned>(bytes.size()));
    // Sized only after the whole block has arrived, so a failed read leaves the vector empty,
    // without the partial result ReadDoubleVector can leave.
    values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* b = &bytes[4 * i];
        // Each byte is widened to 32 unsigned bits before the shift; as a plain int, a first byte
        // of 0x80 or more would be shifted into the sign bit.
        const std::uint32_t raw = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                  (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
        values[i] = static_cast<std::int32_t>(raw);
    }
}

void WriteDoublePairVector(const std::vector<std::pair<double, double>>& pairs,
                           DataOutput* output) {
    WriteCount(pairs.size(), output);
    for (const auto& pair : pairs) {
        WriteBigEndianDouble(pair.first, output);
        WriteBigEndianDouble(pair.second, output);
    }
}

void ReadDoublePairVector(std::vector<std::pair<double, double>>& pairs, DataInput* input) {
    // A pair counts as read only when both halves are; if the second fails, the whole pair is
    // dropped.
    ReadElements(pairs, ReadCount(input, kDoublePairBytes),
                 [input](std::pair<double, double>& pair) {
                     ReadBigEndianDouble(pair.first, input);
                     ReadBigEndianDouble(pair.second, input);
                 });
}

void WriteWStringVector(const std::vector<std::wstring>& texts, DataOutput* output) {
    WriteCount(texts.size(), output);
    for (const std::wstring& text : texts) {
        WriteWString(text, output);
    }
}

void ReadWStringVector(std::vector<std::wstring>& texts, DataInput* input) {
    // One byte is the least a string can take, as an empty one is just its count. ReadWString then
    // checks each string's own length.
    ReadElements(texts, ReadCount(input, kMinElementBytes),
                 [input](std::wstring& text) { ReadWString(text, input); });
}

void WriteInt32Map(const std::map<int, int>& map, DataOutput* output) {
    WriteCount(map.size(), output);
    // The map's sorted order makes equal maps produce equal bytes, however they were filled.
    for (const auto& entry : map) {
        WriteBigEndianInt32(entry.first, output);
        WriteBigEndianInt32(entry.second, output);
    }
}

void ReadInt32Map(std::map<int, int>& map, DataInput* input) {
    // Cleared before the count is read, so old entries never survive; entries read before a
    // failure stay in the map.
    map.clear();
    const unsigned count = ReadCount(input, kMapEntryBytes);
    for (unsigned i = 0; i < count; ++i) {
        std::int32_t key = 0;
        std::int32_t value = 0;
        ReadBigEndianInt32(key, input);
        ReadBigEndianInt32(value, input);
        // emplace does not overwrite: (5,1) followed by (5,2) leaves 5 with 1, and the map ends up
        // smaller than the count.
        map.emplace(key, value);
    }
}

}  // namespace QU_SERIALIZE
