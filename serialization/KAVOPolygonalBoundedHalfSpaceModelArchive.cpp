// Archive fields and members of CKAVOPolygonalBoundedHalfSpaceModel: its half-space body, the
// position and the polygonal boundary as pointers.
#include "KAVOPolygonalBoundedHalfSpaceModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOHalfSpaceSolidModel;
using KAVO::GeometryModelResource::CKAVOPolygonalBoundedHalfSpaceModel;

// Stores the half-space base part first and then two objects held by pointer, and Read makes the
// matching calls in the same order. Neither function branches on what it finds, so a field added,
// dropped or moved in Write needs the same change in Read.
template <>
struct ArchiveFields<CKAVOPolygonalBoundedHalfSpaceModel> {
    static constexpr unsigned kId = 30;
    using Base = CKAVOHalfSpaceSolidModel;

    static void Write(DataOutput* output, const CKAVOPolygonalBoundedHalfSpaceModel& object) {
        WriteObjectBody<CKAVOHalfSpaceSolidModel>(output, object);
        WriteObjectPtr(output, object.m_position);
        WriteObjectPtr(output, object.m_boundary);
    }

    // The version argument is left unnamed because one layout serves whatever version is passed
    // in.
    static void Read(DataInput* input, CKAVOPolygonalBoundedHalfSpaceModel& object, unsigned) {
        ReadObjectBody<CKAVOHalfSpaceSolidModel>(input, object);
        // The members themselves are handed to the reader, so the position is already dealt with
        // when the boundary read starts.
        ReadObjectPtr(input, object.m_position);
        ReadObjectPtr(input, object.m_boundary);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOPolygonalBoundedHalfSpaceModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPolygonalBoundedHalfSpaceModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
