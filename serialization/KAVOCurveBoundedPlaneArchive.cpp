// Archive fields and members of CKAVOCurveBoundedPlane: its surface body, the basic plane, the
// outer boundary and the inner boundaries, all as pointers.
#include "KAVOCurveBoundedPlane.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane;
using KAVO::GeometryPrimitiveResource::CKAVOSurface;

template <>
struct ArchiveFields<CKAVOCurveBoundedPlane> {
    static constexpr unsigned kId = 23;
    using Base = CKAVOSurface;

    static void Write(DataOutput* output, const CKAVOCurveBoundedPlane& object) {
        WriteObjectBody<CKAVOSurface>(output, object);
        WriteObjectPtr(output, object.m_plane);
        WriteObjectPtr(output, object.m_outer);
        WritePtrVector(object.m_inner, output);
    }

    static void Read(DataInput* input, CKAVOCurveBoundedPlane& object, unsigned) {
        ReadObjectBody<CKAVOSurface>(input, object);
        ReadObjectPtr(input, object.m_plane);
        ReadObjectPtr(input, object.m_outer);
        ReadPtrVector(object.m_inner, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCurveBoundedPlane)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
