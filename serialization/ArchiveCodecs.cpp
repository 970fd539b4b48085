#include "serialization/ArchiveCodecs.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/text.h"
#include "serialization/library/ArchiveReadError.h"

namespace QU_SERIALIZE {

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

void WriteFlagInt32(bool value, DataOutput* output) {
    WriteBigEndianInt32(value ? 1 : 0, output);
}

void ReadFlagInt32(bool& value, DataInput* input) {
    std::int32_t raw = 0;
    ReadBigEndianInt32(raw, input);
    // Bits above the lowest are ignored, so a stored 2 reads as false and 3 as true.
    value = (raw & 1) != 0;
}

void ThrowElementsMissing() {
    throw ArchiveReadError("archive data ends too early");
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

// Converted in chunks, one stream write per chunk; a counting pass only adds the length.
void WriteDoubleVector(const std::vector<double>& values, DataOutput* output) {
    WriteCount(values.size(), output);
    if (output->m_stream.countingOnly()) {
        output->m_stream.countBytes(values.size() * kDoubleBytes);
        return;
    }
    constexpr std::size_t kChunk = 512;
    std::uint64_t chunk[kChunk];
    for (std::size_t at = 0; at < values.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, values.size() - at);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &values[at + i], sizeof bits);
            chunk[i] = __builtin_bswap64(bits);
        }
        output->m_stream.ensureWrite(chunk, static_cast<unsigned>(n * kDoubleBytes));
    }
}

void ReadDoubleVector(std::vector<double>& values, DataInput* input) {
    ReadElements(values, ReadContainerCount(input, kDoubleBytes),
                 [input](double& value) { ReadBigEndianDouble(value, input); });
}

// Converted in chunks, one stream write per chunk; a counting pass only adds the length.
void WriteInt32Vector(const std::vector<int>& values, DataOutput* output) {
    WriteCount(values.size(), output);
    if (output->m_stream.countingOnly()) {
        output->m_stream.countBytes(values.size() * kInt32Bytes);
        return;
    }
    constexpr std::size_t kChunk = 256;
    std::uint32_t chunk[kChunk];
    for (std::size_t at = 0; at < values.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, values.size() - at);
        for (std::size_t i = 0; i < n; ++i) {
            chunk[i] = __builtin_bswap32(static_cast<std::uint32_t>(values[at + i]));
        }
        output->m_stream.ensureWrite(chunk, static_cast<unsigned>(n * 4));
    }
}

// One block read for the whole vector, converted afterwards.
void ReadInt32Vector(std::vector<int>& values, DataInput* input) {
    values.clear();
    const unsigned count = ReadCount(input, kInt32Bytes);
    const unsigned char* bytes = input->m_stream.take(static_cast<std::size_t>(count) * 4);
    values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t raw = 0;
        std::memcpy(&raw, bytes + 4 * i, 4);
        values[i] = static_cast<std::int32_t>(__builtin_bswap32(raw));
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
    ReadElements(pairs, ReadContainerCount(input, kDoublePairBytes),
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
    ReadElements(texts, ReadContainerCount(input, kMinElementBytes),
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
    map.clear();
    const ContainerCount count = ReadContainerCount(input, kMapEntryBytes);
    for (unsigned i = 0; i < count.fit; ++i) {
        std::int32_t key = 0;
        std::int32_t value = 0;
        ReadBigEndianInt32(key, input);
        ReadBigEndianInt32(value, input);
        map.emplace(key, value);
    }
    CheckAllElementsRead(count);
}

}  // namespace QU_SERIALIZE
