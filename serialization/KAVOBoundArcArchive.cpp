// Archive fields and members of CKAVOBoundArc: its curve body, the centre, start and end points
// and the normal; the reader rebuilds the kernel arc from them.
#include "KAVOBoundArc.h"

#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOBoundArc;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOBoundArc> {
    static constexpr unsigned kId = 9;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOBoundArc& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteObjectBody(output, object.getCenter());
        WriteObjectBody(output, object.getStartpt());
        WriteObjectBody(output, object.getEndpt());
        WriteObjectBody(output, object.getNormal());
    }

    static void Read(DataInput* input, CKAVOBoundArc& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOCurve>(input, object);
        CKAVOPosition centre;
        CKAVOPosition start;
        CKAVOPosition end;
        ReadObjectBody(input, centre);
        ReadObjectBody(input, start);
        ReadObjectBody(input, end);
        // The older layout held the normal as a unit vector.
        CKAVOVector normal;
        ReadDirectionBody(input, normal, loadedVersion);
        // A new kernel arc through the constructor that normalises the normal replaces the old one.
        object = CKAVOBoundArc(centre, start, end, normal);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOBoundArc)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOBoundArc)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
