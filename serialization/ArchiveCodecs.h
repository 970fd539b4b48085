// Encodings of the archive's values and plain containers. Numbers are big-endian whatever the
// machine; counts and lengths are var_uint32. Every count read is checked against the bytes left
// (count x the smallest encoding of one element) before anything is sized, so a damaged count
// fails the load instead of allocating.
#ifndef KAVO_SERIALIZATION_ARCHIVE_CODECS_H
#define KAVO_SERIALIZATION_ARCHIVE_CODECS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DataInput.h"
#include "DataOutput.h"

namespace QU_SERIALIZE {

// Smallest encoded sizes of one element, for the count checks.
inline constexpr std::size_t kInt32Bytes = 4;
inline constexpr std::size_t kDoubleBytes = 8;
inline constexpr std::size_t kDoublePairBytes = 16;
inline constexpr std::size_t kUtf16UnitBytes = 2;
inline constexpr std::size_t kMapEntryBytes = 8;
inline constexpr std::size_t kFaceEntryBytes = 5;
inline constexpr std::size_t kThreeDoublesBytes = 24;  // a point or vector body
inline constexpr std::size_t kVisualShellBytes = 4;    // four counts, in either layout
inline constexpr std::size_t kMinElementBytes = 1;     // pointers, strings, faces, other bodies

void WriteVarUInt32(unsigned value, DataOutput* output);
unsigned ReadVarUInt32(DataInput* input);

// A container size; std::length_error above 0xFFFFFFFF.
void WriteCount(std::size_t count, DataOutput* output);
// The count of a block read as a whole (the units of a string, a vector of int32), whose
// elements take `minElementBytes` each; ArchiveReadError when they cannot fit in the bytes left.
unsigned ReadCount(DataInput* input, std::size_t minElementBytes);

// The count of a container read element by element, and how many of its elements (each taking at
// least `minElementBytes`) the bytes left can hold at most: the container is sized to that many,
// so a damaged count allocates nothing beyond the data, and the elements that are there are read
// before the data runs out.
struct ContainerCount {
    unsigned count;
    unsigned fit;
};
inline ContainerCount ReadContainerCount(DataInput* input, std::size_t minElementBytes) {
    const unsigned count = input->m_stream.read_var_uint32();
    const std::size_t fit = input->m_stream.remaining() / minElementBytes;
    return {count, fit < count ? static_cast<unsigned>(fit) : count};
}
// After `fit` elements were read: raises when the count asked for more, which the data cannot
// hold.
[[noreturn]] void ThrowElementsMissing();
inline void CheckAllElementsRead(const ContainerCount& count) {
    if (count.fit < count.count) {
        ThrowElementsMissing();
    }
}

// The fixed-size values are inline: they are written and read once per coordinate.
inline void WriteBigEndianInt32(std::int32_t value, DataOutput* output) {
    const std::uint32_t bits = __builtin_bswap32(static_cast<std::uint32_t>(value));
    output->m_stream.ensureWrite(&bits, 4);
}

inline void ReadBigEndianInt32(std::int32_t& value, DataInput* input) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, input->m_stream.take(4), 4);
    value = static_cast<std::int32_t>(__builtin_bswap32(bits));
}

inline void WriteBigEndianDouble(double value, DataOutput* output) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bits = __builtin_bswap64(bits);
    output->m_stream.ensureWrite(&bits, 8);
}

inline void ReadBigEndianDouble(double& value, DataInput* input) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, input->m_stream.take(8), 8);
    bits = __builtin_bswap64(bits);
    std::memcpy(&value, &bits, sizeof value);
}

inline void WriteBool(bool value, DataOutput* output) {
    output->m_stream.writeByte(value ? 1 : 0);
}

inline void ReadBool(bool& value, DataInput* input) {
    value = input->m_stream.readByte() != 0;
}
// A flag stored as an int32 0 or 1; read from the lowest bit.
void WriteFlagInt32(bool value, DataOutput* output);
void ReadFlagInt32(bool& value, DataInput* input);

// `count` UTF-16 units as one block of 2 x count bytes, each unit most significant byte first.
void WriteBigEndianWChars(unsigned count, const char16_t* units, DataOutput* output);
// The unit count, then the units; the string's code points become UTF-16 on the way out and come
// back unchanged, lone surrogates included.
void WriteWString(const std::wstring& text, DataOutput* output);
void ReadWString(std::wstring& text, DataInput* input);

void WriteDoubleVector(const std::vector<double>& values, DataOutput* output);
void ReadDoubleVector(std::vector<double>& values, DataInput* input);
void WriteInt32Vector(const std::vector<int>& values, DataOutput* output);
void ReadInt32Vector(std::vector<int>& values, DataInput* input);
void WriteDoublePairVector(const std::vector<std::pair<double, double>>& pairs, DataOutput* output);
void ReadDoublePairVector(std::vector<std::pair<double, double>>& pairs, DataInput* input);
void WriteWStringVector(const std::vector<std::wstring>& texts, DataOutput* output);
void ReadWStringVector(std::vector<std::wstring>& texts, DataInput* input);
// Entries in ascending key order; when reading, a key that comes again keeps its first value.
void WriteInt32Map(const std::map<int, int>& map, DataOutput* output);
void ReadInt32Map(std::map<int, int>& map, DataInput* input);

// Sizes `container` to the elements the data can hold and reads them in order with
// read(element). When an element fails, or the count asked for more than the data holds, the
// container keeps the elements read completely and the failure passes on.
template <class Container, class ReadOne>
void ReadElements(Container& container, const ContainerCount& count, ReadOne readOne) {
    container.clear();
    container.resize(count.fit);
    for (std::size_t i = 0; i < container.size(); ++i) {
        try {
            readOne(container[i]);
        } catch (...) {
            container.resize(i);
            throw;
        }
    }
    CheckAllElementsRead(count);
}

// Face lists: the face count; per face its entry count, then per entry the point index (int32)
// and the edge-visible flag (1 byte). Faces is a sequence of sequences of (int, bool) pairs.
template <class Faces>
void WriteFaceLists(const Faces& faces, DataOutput* output) {
    WriteCount(faces.size(), output);
    const bool counting = output->m_stream.countingOnly();
    for (const auto& face : faces) {
        WriteCount(face.size(), output);
        if (counting) {
            output->m_stream.countBytes(face.size() * kFaceEntryBytes);
            continue;
        }
        // Entries are encoded in chunks, one stream write per chunk.
        constexpr std::size_t kChunk = 64;
        unsigned char chunk[kChunk * kFaceEntryBytes];
        std::size_t used = 0;
        for (const auto& entry : face) {
            const std::uint32_t index = __builtin_bswap32(static_cast<std::uint32_t>(entry.first));
            std::memcpy(chunk + used, &index, 4);
            chunk[used + 4] = entry.second ? 1 : 0;
            used += kFaceEntryBytes;
            if (used == sizeof chunk) {
                output->m_stream.ensureWrite(chunk, static_cast<unsigned>(used));
                used = 0;
            }
        }
        output->m_stream.ensureWrite(chunk, static_cast<unsigned>(used));
    }
}

// Each face entry takes exactly kFaceEntryBytes, so the entries that are there are decoded in
// one go; a face cut short is not complete and is dropped by the face list.
template <class Faces>
void ReadFaceLists(Faces& faces, DataInput* input) {
    ReadElements(faces, ReadContainerCount(input, kMinElementBytes), [input](auto& face) {
        const ContainerCount count = ReadContainerCount(input, kFaceEntryBytes);
        const unsigned char* bytes = input->m_stream.take(std::size_t{count.fit} * kFaceEntryBytes);
        face.clear();
        face.resize(count.fit);
        CheckAllElementsRead(count);
        for (std::size_t i = 0; i < count.fit; ++i, bytes += kFaceEntryBytes) {
            std::uint32_t index = 0;
            std::memcpy(&index, bytes, 4);
            face[i].first = static_cast<std::int32_t>(__builtin_bswap32(index));
            face[i].second = bytes[4] != 0;
        }
    });
}

}  // namespace QU_SERIALIZE

#endif
