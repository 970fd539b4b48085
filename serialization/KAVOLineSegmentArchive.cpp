// Archive fields and members of CKAVOLineSegment: its curve body, then the begin and end points.
#include "KAVOLineSegment.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;

template <>
struct ArchiveFields<CKAVOLineSegment> {
    static constexpr unsigned kId = 16;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOLineSegment& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteObjectBody(output, object.m_begin);
        WriteObjectBody(output, object.m_end);
    }

    static void Read(DataInput* input, CKAVOLineSegment& object, unsigned) {
        ReadObjectBody<CKAVOCurve>(input, object);
        ReadObjectBody(input, object.m_begin);
        ReadObjectBody(input, object.m_end);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOLineSegment)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOLineSegment)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
