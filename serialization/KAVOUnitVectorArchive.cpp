// Archive fields and members of CKAVOUnitVector: nothing but its CKAVOVector body, stored as
// read (not normalised).
#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOUnitVector;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOUnitVector> {
    static constexpr unsigned kId = 3;
    using Base = CKAVOVector;

    static void Write(DataOutput* output, const CKAVOUnitVector& u) {
        u.CKAVOVector::serialize_out(static_cast<const CKAVOVector&>(u), output);
    }

    static void Read(DataInput* input, CKAVOUnitVector& u, unsigned) {
        u.CKAVOVector::serialize_in(static_cast<CKAVOVector&>(u), input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOUnitVector)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOUnitVector)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
