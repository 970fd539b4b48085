// Archive fields and members of CKAVOHalfSpaceSolidModel: its basic surface as a pointer.
#include "KAVOHalfSpaceSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOHalfSpaceSolidModel;

// Adds the surface pointer to the geometry-model base. CKAVOBoxedHalfSpaceModel names this class
// as its Base and puts this whole body ahead of its box, so a field added or moved here also
// changes the layout of boxed half-spaces. Write and Read must therefore change together, with
// older data in mind.
template <>
struct ArchiveFields<CKAVOHalfSpaceSolidModel> {
    static constexpr unsigned kId = 29;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOHalfSpaceSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectPtr(output, object.m_surface);
    }

    static void Read(DataInput* input, CKAVOHalfSpaceSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_surface);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOHalfSpaceSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOHalfSpaceSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
