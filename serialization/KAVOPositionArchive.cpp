// Archive fields and members of CKAVOPosition: x, y, z as doubles.
#include "KAVOPosition.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOPosition;

template <>
struct ArchiveFields<CKAVOPosition> {
    static constexpr unsigned kId = 1;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOPosition& p) {
        WriteBigEndianDouble(p.GetX(), output);
        WriteBigEndianDouble(p.GetY(), output);
        WriteBigEndianDouble(p.GetZ(), output);
    }

    // Each coordinate is stored as soon as it is read, so a short read keeps the ones before it.
    static void Read(DataInput* input, CKAVOPosition& p, unsigned) {
        double value = 0.0;
        ReadBigEndianDouble(value, input);
        p.SetX(value);
        ReadBigEndianDouble(value, input);
        p.SetY(value);
        ReadBigEndianDouble(value, input);
        p.SetZ(value);
    }
};

namespace {

// The class version of the first point, when due; false when positions are not archived, so
// that, as for any body, the points themselves are left out.
bool WritePositionVersion(DataOutput* output) {
    serialize_object_base* serializer = SerializerSlots<CKAVOPosition>::save;
    if (serializer == nullptr) {
        return false;
    }
    if (!serializer->m_done) {
        output->m_stream.write_var_uint32(serializer->m_ver);
        serializer->m_done = true;
    }
    return true;
}

std::uint64_t BigEndianBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return __builtin_bswap64(bits);
}

double FromBigEndian(const unsigned char* bytes) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    bits = __builtin_bswap64(bits);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void WriteBodyVector(const std::vector<CKAVOPosition>& points, DataOutput* output) {
    WriteCount(points.size(), output);
    if (points.empty() || !WritePositionVersion(output)) {
        return;
    }
    AutoGrownMemIO& stream = output->m_stream;
    if (stream.countingOnly()) {
        stream.countBytes(points.size() * kThreeDoublesBytes);
        return;
    }
    constexpr std::size_t kChunk = 170;  // points per stream write, about 4 KB
    std::uint64_t chunk[3 * kChunk];
    for (std::size_t at = 0; at < points.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, points.size() - at);
        for (std::size_t i = 0; i < n; ++i) {
            const CKAVOPosition& p = points[at + i];
            chunk[3 * i] = BigEndianBits(p.GetX());
            chunk[3 * i + 1] = BigEndianBits(p.GetY());
            chunk[3 * i + 2] = BigEndianBits(p.GetZ());
        }
        stream.ensureWrite(chunk, static_cast<unsigned>(n * kThreeDoublesBytes));
    }
}

// The first point is read as a body (its class version when due); the others, which carry no
// version, are decoded straight from the bytes that are there. A list cut short keeps the points
// read completely and raises.
void ReadBodyVector(std::vector<CKAVOPosition>& points, DataInput* input,
                    std::size_t minElementBytes) {
    const ContainerCount count = ReadContainerCount(input, minElementBytes);
    serialize_object_base* serializer = SerializerSlots<CKAVOPosition>::load;
    if (serializer == nullptr || count.fit == 0) {
        ReadElements(points, count, [input](CKAVOPosition& p) { ReadObjectBody(input, p); });
        return;
    }
    ReadElements(points, ContainerCount{1, 1},
                 [input](CKAVOPosition& p) { ReadObjectBody(input, p); });
    const std::size_t rest =
        std::min<std::size_t>(count.fit - 1, input->m_stream.remaining() / kThreeDoublesBytes);
    const unsigned char* bytes = input->m_stream.take(rest * kThreeDoublesBytes);
    points.resize(1 + rest);
    for (std::size_t i = 1; i <= rest; ++i, bytes += kThreeDoublesBytes) {
        CKAVOPosition& p = points[i];
        p.SetX(FromBigEndian(bytes));
        p.SetY(FromBigEndian(bytes + 8));
        p.SetZ(FromBigEndian(bytes + 16));
    }
    CheckAllElementsRead(ContainerCount{count.count, static_cast<unsigned>(1 + rest)});
}

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOPosition)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPosition)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
