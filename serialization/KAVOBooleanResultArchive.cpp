// Archive fields and members of CKAVOBooleanResult: the operator and the two operands, read
// straight into the result (no operand checks, nothing deleted).
#include "KAVOBooleanResult.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOBooleanResult;
using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::EKAVOBooleanOperator;

template <>
struct ArchiveFields<CKAVOBooleanResult> {
    static constexpr unsigned kId = 28;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOBooleanResult& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteBigEndianInt32(object.m_operator, output);
        WriteObjectPtr(output, object.m_first);
        WriteObjectPtr(output, object.m_second);
    }

    static void Read(DataInput* input, CKAVOBooleanResult& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        std::int32_t op = 0;
        ReadBigEndianInt32(op, input);
        object.m_operator = static_cast<EKAVOBooleanOperator>(op);
        ReadObjectPtr(input, object.m_first);
        ReadObjectPtr(input, object.m_second);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOBooleanResult)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOBooleanResult)

}  // namespace GeometryModelResource
}  // namespace KAVO
