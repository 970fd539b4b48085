// Archive fields and members of CKAVORect: its curve body, then PtMax and PtMin.
#include "KAVORect.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVORect;

// Saves a rectangle as its curve part followed by two opposite corners as inline bodies, and loads
// it by the same sequence straight into the members.
template <>
struct ArchiveFields<CKAVORect> {
    static constexpr unsigned kId = 18;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVORect& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        // The maximum corner goes before the minimum one. Reversing them here but not in Read
        // would load each corner into the other's member.
        WriteObjectBody(output, object.m_ptMax);
        WriteObjectBody(output, object.m_ptMin);
    }

    static void Read(DataInput* input, CKAVORect& object, unsigned) {
        ReadObjectBody<CKAVOCurve>(input, object);
        ReadObjectBody(input, object.m_ptMax);
        ReadObjectBody(input, object.m_ptMin);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVORect)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVORect)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
