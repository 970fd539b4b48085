// Archive fields and members of CKAVOCompositeCurve: its curve body, the member curves as
// pointers (a member the archive cannot write, such as a CKAVOArc, as a null one) and the closed
// flag.
#include "KAVOCompositeCurve.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCompositeCurve;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;

template <>
struct ArchiveFields<CKAVOCompositeCurve> {
    static constexpr unsigned kId = 14;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOCompositeCurve& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WritePtrVector(object.m_curves, output);
        WriteBool(object.m_closed, output);
    }

    static void Read(DataInput* input, CKAVOCompositeCurve& object, unsigned) {
        ReadObjectBody<CKAVOCurve>(input, object);
        object.m_heldValid = false;  // the list is replaced behind the composite's index
        ReadPtrVector(object.m_curves, input);
        ReadBool(object.m_closed, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOCompositeCurve)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCompositeCurve)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
