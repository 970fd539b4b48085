// Archive fields and members of CKAVOSurfaceOfLinearExtrusion: its swept-surface body, the
// extruded direction and depth.
#include "KAVOSurfaceOfLinearExtrusion.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOSurfaceOfLinearExtrusion;
using KAVO::GeometryPrimitiveResource::CKAVOSweptSurface;

// Appends a direction and a depth to what the swept-surface base archives, and reads them back in
// that order into the members.
template <>
struct ArchiveFields<CKAVOSurfaceOfLinearExtrusion> {
    static constexpr unsigned kId = 25;
    using Base = CKAVOSweptSurface;

    static void Write(DataOutput* output, const CKAVOSurfaceOfLinearExtrusion& object) {
        // The base body brings its own surface part, profile pointer and position, so the
        // direction comes after all of these.
        WriteObjectBody<CKAVOSweptSurface>(output, object);
        WriteObjectBody(output, object.m_direction);
        WriteBigEndianDouble(object.m_depth, output);
    }

    // The version is ignored here. The direction is read as a plain body, without the
    // version-dependent ReadDirectionBody used for a polyline's normal.
    static void Read(DataInput* input, CKAVOSurfaceOfLinearExtrusion& object, unsigned) {
        ReadObjectBody<CKAVOSweptSurface>(input, object);
        ReadObjectBody(input, object.m_direction);
        ReadBigEndianDouble(object.m_depth, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOSurfaceOfLinearExtrusion)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSurfaceOfLinearExtrusion)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
