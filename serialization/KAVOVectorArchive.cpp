// Archive fields and members of CKAVOVector: x, y, z as doubles.
#include "KAVOVector.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOVector> {
    static constexpr unsigned kId = 2;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOVector& v) {
        // The doubles go out as x, y, z with no count or tag between them. Read takes them back by
        // position alone, so any change of order here needs the same change there.
        WriteBigEndianDouble(v.GetX(), output);
        WriteBigEndianDouble(v.GetY(), output);
        WriteBigEndianDouble(v.GetZ(), output);
    }

    static void Read(DataInput* input, CKAVOVector& v, unsigned) {
        // One local serves all three reads, because the coordinates are set through setters; each
        // value must be stored before the next read overwrites it.
        double value = 0.0;
        ReadBigEndianDouble(value, input);
        v.SetX(value);
        ReadBigEndianDouble(value, input);
        v.SetY(value);
        ReadBigEndianDouble(value, input);
        v.SetZ(value);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOVector)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOVector)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
