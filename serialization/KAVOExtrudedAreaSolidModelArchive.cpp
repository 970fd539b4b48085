// Archive fields and members of CKAVOExtrudedAreaSolidModel: its swept-area body, the extruded
// direction and height.
#include "KAVOExtrudedAreaSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOExtrudedAreaSolidModel;
using KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel;

// Stores an extrusion as the swept-area base, a direction body and one double, and reads them back
// in that order straight into the object's members.
template <>
struct ArchiveFields<CKAVOExtrudedAreaSolidModel> {
    static constexpr unsigned kId = 35;
    using Base = CKAVOSweptAreaSolidModel;

    static void Write(DataOutput* output, const CKAVOExtrudedAreaSolidModel& object) {
        WriteObjectBody<CKAVOSweptAreaSolidModel>(output, object);
        WriteObjectBody(output, object.m_direction);
        WriteBigEndianDouble(object.m_height, output);
    }

    static void Read(DataInput* input, CKAVOExtrudedAreaSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOSweptAreaSolidModel>(input, object);
        // The direction is read as an ordinary body whatever the loaded version, unlike the helix
        // axis or plane normal, which go through ReadDirectionBody. Nothing at this level
        // normalises it, so its length is kept separate from the height read next.
        ReadObjectBody(input, object.m_direction);
        ReadBigEndianDouble(object.m_height, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOExtrudedAreaSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOExtrudedAreaSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
