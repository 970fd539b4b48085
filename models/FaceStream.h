// Helpers for walking face streams and re-basing point indices that come from hosts.
#ifndef KAVO_MODELS_FACE_STREAM_H
#define KAVO_MODELS_FACE_STREAM_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KAVO {
namespace GeometryModelResource {

// |n| of a record count, without overflow for the most negative int.
inline std::size_t RecordLength(int n) {
    return n < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(n))
                 : static_cast<std::size_t>(n);
}

// An index raised by a base point count, wrapping as 32-bit two's complement integers do, so
// that no host index can overflow a signed int.
inline int RaiseIndex(int index, std::size_t base) {
    const std::uint32_t raised =
        static_cast<std::uint32_t>(index) + static_cast<std::uint32_t>(base);
    return static_cast<int>(raised);
}

// Whether every record's count fits in the entries that follow it, so the stream can be walked
// record by record without running past its end.
inline bool IsWalkableFaceStream(const std::vector<int>& faces) {
    std::size_t i = 0;
    while (i < faces.size()) {
        const std::size_t length = RecordLength(faces[i]);
        if (length > faces.size() - i - 1) {
            return false;
        }
        i += length + 1;
    }
    return true;
}

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
