// Archive fields and members of CKAVOSurfaceSolidModel: its surface as a pointer.
#include "KAVOSurfaceSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOSurfaceSolidModel;

// Archives a model that adds a single surface, held by pointer, to the geometry model base, with
// Read following the order of Write.
template <>
struct ArchiveFields<CKAVOSurfaceSolidModel> {
    static constexpr unsigned kId = 39;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOSurfaceSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        // The surface goes through the pointer helper, not as an inline body like the base part.
        // Read has to use the pointer form too, or the two sides would disagree on the layout.
        WriteObjectPtr(output, object.m_surface);
    }

    static void Read(DataInput* input, CKAVOSurfaceSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_surface);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOSurfaceSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSurfaceSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
