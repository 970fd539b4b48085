// Archive fields and members of CKAVOCurveSolidModel: its model body, the curve as a pointer and
// the width.
#include "KAVOCurveSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOCurveSolidModel;
using KAVO::GeometryModelResource::CKAVOGeometryModel;

template <>
struct ArchiveFields<CKAVOCurveSolidModel> {
    static constexpr unsigned kId = 38;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOCurveSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectPtr(output, object.m_curve);
        WriteBigEndianDouble(object.m_width, output);
    }

    static void Read(DataInput* input, CKAVOCurveSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_curve);
        ReadBigEndianDouble(object.m_width, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOCurveSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCurveSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
