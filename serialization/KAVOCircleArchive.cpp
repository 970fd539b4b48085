// Archive fields and members of CKAVOCircle: a bound-arc body (in place of the curve body) and
// nothing of its own.
#include "KAVOCircle.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOBoundArc;
using KAVO::GeometryPrimitiveResource::CKAVOCircle;

template <>
struct ArchiveFields<CKAVOCircle> {
    static constexpr unsigned kId = 12;
    using Base = CKAVOBoundArc;

    static void Write(DataOutput* output, const CKAVOCircle& object) {
        WriteObjectBody<CKAVOBoundArc>(output, object);
    }

    static void Read(DataInput* input, CKAVOCircle& object, unsigned) {
        ReadObjectBody<CKAVOBoundArc>(input, object);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOCircle)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCircle)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
