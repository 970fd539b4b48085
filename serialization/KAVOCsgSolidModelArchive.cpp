// Archive fields and members of CKAVOCsgSolidModel: its embedded Boolean result as a body.
#include "KAVOCsgSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOCsgSolidModel;
using KAVO::GeometryModelResource::CKAVOGeometryModel;

template <>
struct ArchiveFields<CKAVOCsgSolidModel> {
    static constexpr unsigned kId = 32;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOCsgSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectBody(output, object.m_select);
    }

    static void Read(DataInput* input, CKAVOCsgSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectBody(input, object.m_select);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOCsgSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCsgSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
