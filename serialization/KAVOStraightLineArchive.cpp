// Archive fields and members of CKAVOStraightLine: its curve body, the base position, the
// direction (not normalised) and the kernel line's parameter scale.
#include "KAVOStraightLine.h"

#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOStraightLine;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOStraightLine> {
    static constexpr unsigned kId = 19;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOStraightLine& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteObjectBody(output, object.GetBasePosition());
        WriteObjectBody(output, object.GetDirection());
        WriteBigEndianDouble(object.GetParamScaleFactor(), output);
    }

    static void Read(DataInput* input, CKAVOStraightLine& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOCurve>(input, object);
        CKAVOPosition root = object.GetBasePosition();
        ReadObjectBody(input, root);
        object.SetBasePosition(root);
        // The older layout held the direction as a unit vector; either way it is kept as read.
        CKAVOVector direction;
        ReadDirectionBody(input, direction, loadedVersion);
        object.SetDirection(direction);
        double scale = 0.0;
        ReadBigEndianDouble(scale, input);
        object.SetParamScaleFactor(scale);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOStraightLine)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOStraightLine)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
