// Archive fields and members of CKAVOScale: the three factors as doubles.
#include "KAVOScale.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOScale;

// Saves three scale factors through getters and restores them through setters, in X, Y, Z order.
// Base is void and no base body is written, so the first double is already the X factor.
template <>
struct ArchiveFields<CKAVOScale> {
    static constexpr unsigned kId = 20;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOScale& s) {
        WriteBigEndianDouble(s.GetScaleX(), output);
        WriteBigEndianDouble(s.GetScaleY(), output);
        WriteBigEndianDouble(s.GetScaleZ(), output);
    }

    static void Read(DataInput* input, CKAVOScale& s, unsigned) {
        // One local serves all three reads, so each setter must run before the next read. With 2,
        // 3, 4 stored, value holds 3 when SetScaleY is called.
        double value = 0.0;
        ReadBigEndianDouble(value, input);
        s.SetScaleX(value);
        ReadBigEndianDouble(value, input);
        s.SetScaleY(value);
        ReadBigEndianDouble(value, input);
        s.SetScaleZ(value);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOScale)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOScale)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
