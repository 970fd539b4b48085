// Archive fields and members of CKAVOSurface, the surface base: no fields of its own.
#include "KAVOSurface.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOSurface;

template <>
struct ArchiveFields<CKAVOSurface> {
    static constexpr unsigned kId = 21;
    using Base = void;

    static void Write(DataOutput*, const CKAVOSurface&) {}

    static void Read(DataInput* input, CKAVOSurface&, unsigned loadedVersion) {
        // The older layout held one int32 of its own, read and dropped.
        if (loadedVersion == 0) {
            std::int32_t dropped = 0;
            ReadBigEndianInt32(dropped, input);
        }
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOSurface)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSurface)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
