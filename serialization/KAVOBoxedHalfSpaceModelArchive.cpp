// Archive fields and members of CKAVOBoxedHalfSpaceModel: its half-space body and the box as a
// body.
#include "KAVOBoxedHalfSpaceModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOBoxedHalfSpaceModel;
using KAVO::GeometryModelResource::CKAVOHalfSpaceSolidModel;

template <>
struct ArchiveFields<CKAVOBoxedHalfSpaceModel> {
    static constexpr unsigned kId = 31;
    using Base = CKAVOHalfSpaceSolidModel;

    static void Write(DataOutput* output, const CKAVOBoxedHalfSpaceModel& object) {
        WriteObjectBody<CKAVOHalfSpaceSolidModel>(output, object);
        WriteObjectBody(output, object.m_box);
    }

    static void Read(DataInput* input, CKAVOBoxedHalfSpaceModel& object, unsigned) {
        ReadObjectBody<CKAVOHalfSpaceSolidModel>(input, object);
        ReadObjectBody(input, object.m_box);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOBoxedHalfSpaceModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOBoxedHalfSpaceModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
