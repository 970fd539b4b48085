// Archive fields and members of CKAVOSectionedSpineModel: its model body, the spine curve, the
// cross sections and their positions, all as pointers.
#include "KAVOSectionedSpineModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOSectionedSpineModel;

template <>
struct ArchiveFields<CKAVOSectionedSpineModel> {
    static constexpr unsigned kId = 40;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOSectionedSpineModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectPtr(output, object.m_spine);
        WritePtrVector(object.m_sections, output);
        WritePtrVector(object.m_positions, output);
    }

    static void Read(DataInput* input, CKAVOSectionedSpineModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_spine);
        ReadPtrVector(object.m_sections, input);
        ReadPtrVector(object.m_positions, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOSectionedSpineModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSectionedSpineModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
