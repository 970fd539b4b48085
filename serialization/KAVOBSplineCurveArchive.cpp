// Archive fields and members of CKAVOBSplineCurve: its curve body, the degree, the control
// points and the form.
#include "KAVOBSplineCurve.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOBSplineCurve;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::EKAVOBSplineCurveForm;
using KAVO::GeometryPrimitiveResource::KAVO_BSPLINE_FORM_UNSPECIFIED;

template <>
struct ArchiveFields<CKAVOBSplineCurve> {
    static constexpr unsigned kId = 11;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOBSplineCurve& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteBigEndianDouble(object.m_degree, output);
        WriteBodyVector(object.m_controlPoints, output);
        WriteBigEndianInt32(object.m_form, output);
    }

    static void Read(DataInput* input, CKAVOBSplineCurve& object, unsigned) {
        ReadObjectBody<CKAVOCurve>(input, object);
        ReadBigEndianDouble(object.m_degree, input);
        ReadBodyVector(object.m_controlPoints, input, kThreeDoublesBytes);
        std::int32_t form = 0;
        ReadBigEndianInt32(form, input);
        // The form enumeration holds the values 0 to 127 (the smallest bit field that holds its
        // one value, 82); a value beyond them has no defined enumeration value, so it reads as
        // the unspecified form.
        object.m_form = form >= 0 && form <= 127 ? static_cast<EKAVOBSplineCurveForm>(form)
                                                 : KAVO_BSPLINE_FORM_UNSPECIFIED;
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOBSplineCurve)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOBSplineCurve)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
