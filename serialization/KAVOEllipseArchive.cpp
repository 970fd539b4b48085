// Archive fields and members of CKAVOEllipse: its curve body, the centre, normal and major axis,
// the radius ratio and the start and end angles.
#include "KAVOEllipse.h"

#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOEllipse;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOEllipse> {
    static constexpr unsigned kId = 13;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOEllipse& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteObjectBody(output, object.GetCenter());
        WriteObjectBody(output, object.GetNormal());
        WriteObjectBody(output, object.GetMajAxis());
        WriteBigEndianDouble(object.GetMajMinAxisRatio(), output);
        WriteBigEndianDouble(object.GetStartAng(), output);
        WriteBigEndianDouble(object.GetEndAng(), output);
    }

    static void Read(DataInput* input, CKAVOEllipse& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOCurve>(input, object);
        CKAVOPosition centre;
        ReadObjectBody(input, centre);
        // The older layout held the normal as a unit vector.
        CKAVOVector normal;
        ReadDirectionBody(input, normal, loadedVersion);
        CKAVOVector major;
        ReadObjectBody(input, major);
        double ratio = 0.0;
        double start = 0.0;
        double end = 0.0;
        ReadBigEndianDouble(ratio, input);
        ReadBigEndianDouble(start, input);
        ReadBigEndianDouble(end, input);
        // The kernel ellipse takes the values of one made through the normalising constructor.
        object = CKAVOEllipse(centre, normal, major, ratio);
        object.SetStartAng(start);
        object.SetEndAng(end);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOEllipse)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOEllipse)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
