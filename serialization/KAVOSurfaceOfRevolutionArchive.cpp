// Archive fields and members of CKAVOSurfaceOfRevolution: its swept-surface body and the axis as a
// placement body.
#include "KAVOSurfaceOfRevolution.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOSurfaceOfRevolution;
using KAVO::GeometryPrimitiveResource::CKAVOSweptSurface;

template <>
struct ArchiveFields<CKAVOSurfaceOfRevolution> {
    static constexpr unsigned kId = 26;
    using Base = CKAVOSweptSurface;

    static void Write(DataOutput* output, const CKAVOSurfaceOfRevolution& object) {
        WriteObjectBody<CKAVOSweptSurface>(output, object);
        WriteObjectBody(output, object.m_axis);
    }

    static void Read(DataInput* input, CKAVOSurfaceOfRevolution& object, unsigned) {
        ReadObjectBody<CKAVOSweptSurface>(input, object);
        ReadObjectBody(input, object.m_axis);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOSurfaceOfRevolution)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSurfaceOfRevolution)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
