// Archive fields and members of CKAVOCurve, the curve base: no fields of its own.
#include "KAVOCurve.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;

template <>
struct ArchiveFields<CKAVOCurve> {
    static constexpr unsigned kId = 8;
    using Base = void;

    static void Write(DataOutput*, const CKAVOCurve&) {}

    static void Read(DataInput* input, CKAVOCurve&, unsigned loadedVersion) {
        // The older layout held one int32 of its own, read and dropped.
        if (loadedVersion == 0) {
            std::int32_t dropped = 0;
            ReadBigEndianInt32(dropped, input);
        }
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOCurve)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCurve)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
