// Archive fields and members of CKAVOPosition: x, y, z as doubles.
#include "KAVOPosition.h"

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

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOPosition)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPosition)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
