// Archive fields and members of CKAVOGeometrySetModel: its member models as pointers (null
// elements kept).
#include "KAVOGeometrySetModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOGeometrySetModel;

template <>
struct ArchiveFields<CKAVOGeometrySetModel> {
    static constexpr unsigned kId = 57;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOGeometrySetModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WritePtrVector(object.m_models, output);
    }

    static void Read(DataInput* input, CKAVOGeometrySetModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadPtrVector(object.m_models, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOGeometrySetModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOGeometrySetModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
