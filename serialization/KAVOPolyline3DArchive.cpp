// Archive fields and members of CKAVOPolyline3D: its curve body, the points and the closed flag.
#include "KAVOPolyline3D.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline3D;

template <>
struct ArchiveFields<CKAVOPolyline3D> {
    static constexpr unsigned kId = 17;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOPolyline3D& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteBodyVector(object.m_points, output);
        WriteBool(object.m_closed, output);
    }

    static void Read(DataInput* input, CKAVOPolyline3D& object, unsigned) {
        ReadObjectBody<CKAVOCurve>(input, object);
        ReadBodyVector(object.m_points, input, kThreeDoublesBytes);
        ReadBool(object.m_closed, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOPolyline3D)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPolyline3D)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
