// Archive fields and members of CKAVOHelix: its curve body and the kernel helix's axis root,
// axis direction, start displacement, pitch, handedness, range, taper and parameter scaling.
#include "KAVOHelix.h"

#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOHelix;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

// Saves a helix through its getters and restores it with one setData call. Read gathers every
// value into locals first, so the helix's own parameters are set together, after the last field
// has been read. The base body comes first, then three geometric bodies, then the scalars.
template <>
struct ArchiveFields<CKAVOHelix> {
    static constexpr unsigned kId = 15;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOHelix& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteObjectBody(output, object.GetAxisRoot());
        WriteObjectBody(output, object.GetAxisDir());
        WriteObjectBody(output, object.GetStartDisp());
        WriteBigEndianDouble(object.GetPitch(), output);
        WriteBigEndianInt32(object.GetHandedness(), output);
        double start = 0.0;
        double end = 0.0;
        // The range comes back through two output arguments, so it needs locals before its ends
        // can be written as separate doubles.
        object.GetHelixRange(start, end);
        WriteBigEndianDouble(start, output);
        WriteBigEndianDouble(end, output);
        WriteBigEndianDouble(object.GetTaper(), output);
        WriteBigEndianDouble(object.GetParScaling(), output);
    }

    static void Read(DataInput* input, CKAVOHelix& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOCurve>(input, object);
        CKAVOPosition root;
        ReadObjectBody(input, root);
        // The older layout held the axis direction as a unit vector.
        CKAVOVector axis;
        // The version passed on here selects the stored form of the axis; the root before it and
        // the displacement after it are read the same way for both layouts.
        ReadDirectionBody(input, axis, loadedVersion);
        CKAVOVector startDisp;
        ReadObjectBody(input, startDisp);
        double pitch = 0.0;
        std::int32_t handedness = 0;
        double start = 0.0;
        double end = 0.0;
        double taper = 0.0;
        double scaling = 0.0;
        ReadBigEndianDouble(pitch, input);
        // Handedness is the one integer among the scalars. With the 8-byte pitch before it and 4
        // bytes of its own, the range start lies 12 bytes after the pitch begins; reading it as a
        // double would shift every later value.
        ReadBigEndianInt32(handedness, input);
        ReadBigEndianDouble(start, input);
        ReadBigEndianDouble(end, input);
        ReadBigEndianDouble(taper, input);
        ReadBigEndianDouble(scaling, input);
        object.setData(root, axis, startDisp, pitch, handedness, start, end, taper, scaling);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOHelix)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOHelix)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
