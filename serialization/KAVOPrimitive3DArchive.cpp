// Archive fields and members of CKAVOPrimitive3D: its model body and the position as a pointer.
#include "KAVOPrimitive3D.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOPrimitive3D;

template <>
struct ArchiveFields<CKAVOPrimitive3D> {
    static constexpr unsigned kId = 42;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOPrimitive3D& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectPtr(output, object.m_position);
    }

    static void Read(DataInput* input, CKAVOPrimitive3D& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_position);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOPrimitive3D)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPrimitive3D)

}  // namespace GeometryModelResource
}  // namespace KAVO
