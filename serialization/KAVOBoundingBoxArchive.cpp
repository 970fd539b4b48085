// Archive fields and members of CKAVOBoundingBox: the low and high corners as point bodies. The
// reader rebuilds the box from them; an empty box's corners (+inf and -inf) rebuild it empty.
#include "KAVOBoundingBox.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOBoundingBox;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

template <>
struct ArchiveFields<CKAVOBoundingBox> {
    static constexpr unsigned kId = 52;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOBoundingBox& b) {
        const CKAVOPosition low = b.LowPt();
        const CKAVOPosition high = b.HighPt();
        low.serialize_out(low, output);
        high.serialize_out(high, output);
    }

    static void Read(DataInput* input, CKAVOBoundingBox& b, unsigned) {
        CKAVOPosition low;
        CKAVOPosition high;
        low.serialize_in(low, input);
        high.serialize_in(high, input);
        b = CKAVOBoundingBox(low, high);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOBoundingBox)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOBoundingBox)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
