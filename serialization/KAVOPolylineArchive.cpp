// Archive fields and members of CKAVOPolyline: its curve body, the points, the bulges as stored,
// the normal and the closed flag. The older layout held the points as pointers and the normal as
// a unit vector.
#include "KAVOPolyline.h"

#include <vector>

#include "KAVOUnitVector.h"
#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

namespace {

// Each point read through a pointer takes its place (a null one leaves (0, 0, 0)); the pointed
// objects are deleted whatever happens. When the list is cut short the polyline keeps the points
// read completely, as a list read in place would.
void ReadPointsFromPointers(DataInput* input, std::vector<CKAVOPosition>& points) {
    std::vector<CKAVOPosition*> pointers;
    struct DeleteAll {
        std::vector<CKAVOPosition*>& held;
        ~DeleteAll() {
            for (CKAVOPosition* p : held) {
                delete p;
            }
        }
    } deleteAll{pointers};
    const auto takePoints = [&pointers, &points] {
        points.assign(pointers.size(), CKAVOPosition());
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            if (pointers[i] != nullptr) {
                points[i] = *pointers[i];
            }
        }
    };
    try {
        ReadPtrVector(pointers, input);
    } catch (...) {
        takePoints();
        throw;
    }
    takePoints();
}

}  // namespace

template <>
struct ArchiveFields<CKAVOPolyline> {
    static constexpr unsigned kId = 10;
    using Base = CKAVOCurve;

    static void Write(DataOutput* output, const CKAVOPolyline& object) {
        WriteObjectBody<CKAVOCurve>(output, object);
        WriteBodyVector(object.m_points, output);
        WriteDoubleVector(object.m_bulges, output);
        WriteObjectBody(output, object.m_normal);
        WriteBool(object.m_closed, output);
    }

    static void Read(DataInput* input, CKAVOPolyline& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOCurve>(input, object);
        if (loadedVersion == 0) {
            ReadPointsFromPointers(input, object.m_points);
        } else {
            ReadBodyVector(object.m_points, input, kThreeDoublesBytes);
        }
        ReadDoubleVector(object.m_bulges, input);
        ReadDirectionBody(input, object.m_normal, loadedVersion);  // kept as read, not normalised
        ReadBool(object.m_closed, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOPolyline)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPolyline)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
