// Archive fields and members of CKAVOMeshSolidModel: its shells as pointers.
#include "KAVOMeshSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOMeshSolidModel;

// Stores the geometry-model base and then the shells as one vector of pointers. The vector calls
// deal with the number of elements, so no separate count appears here.
template <>
struct ArchiveFields<CKAVOMeshSolidModel> {
    static constexpr unsigned kId = 50;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOMeshSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WritePtrVector(object.m_shells, output);
    }

    static void Read(DataInput* input, CKAVOMeshSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        // The base body has to be consumed before this call, since the vector's data begins where
        // the base ends. ReadPtrVector is the counterpart of WritePtrVector and cannot be
        // exchanged for ReadBodyVector, which the mesh uses for its points.
        ReadPtrVector(object.m_shells, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOMeshSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOMeshSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
