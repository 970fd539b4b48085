// Archive fields and members of CKAVOCurveSweptAreaSolidModel: its swept-area body and the
// directrix as a pointer.
#include "KAVOCurveSweptAreaSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOCurveSweptAreaSolidModel;
using KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel;

// Adds a single pointer to what the swept-area base stores. Both methods handle the base part
// first, on the same object, and then the directrix, so the two sequences must change together.
// The loaded version is left unnamed because the layout at this level does not depend on it.
template <>
struct ArchiveFields<CKAVOCurveSweptAreaSolidModel> {
    static constexpr unsigned kId = 34;
    using Base = CKAVOSweptAreaSolidModel;

    static void Write(DataOutput* output, const CKAVOCurveSweptAreaSolidModel& object) {
        WriteObjectBody<CKAVOSweptAreaSolidModel>(output, object);
        WriteObjectPtr(output, object.m_directrix);
    }

    static void Read(DataInput* input, CKAVOCurveSweptAreaSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOSweptAreaSolidModel>(input, object);
        // The pointer calls are used here, not the body calls, and must stay paired with
        // WriteObjectPtr.
        ReadObjectPtr(input, object.m_directrix);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOCurveSweptAreaSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCurveSweptAreaSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
