// Archive fields and members of CKAVOSweptSurface: its surface body, the swept profile as a
// pointer and the position as a placement body.
#include "KAVOSweptSurface.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOSurface;
using KAVO::GeometryPrimitiveResource::CKAVOSweptSurface;

template <>
struct ArchiveFields<CKAVOSweptSurface> {
    static constexpr unsigned kId = 24;
    using Base = CKAVOSurface;

    static void Write(DataOutput* output, const CKAVOSweptSurface& object) {
        WriteObjectBody<CKAVOSurface>(output, object);
        WriteObjectPtr(output, object.m_profile);
        WriteObjectBody(output, object.m_position);
    }

    static void Read(DataInput* input, CKAVOSweptSurface& object, unsigned) {
        ReadObjectBody<CKAVOSurface>(input, object);
        ReadObjectPtr(input, object.m_profile);
        ReadObjectBody(input, object.m_position);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOSweptSurface)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSweptSurface)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
