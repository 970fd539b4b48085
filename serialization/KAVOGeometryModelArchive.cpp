// Archive fields and members of CKAVOGeometryModel, the model base: the wide ID.
#include "KAVOGeometryModel.h"

#include <cstdint>
#include <string>

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;

template <>
struct ArchiveFields<CKAVOGeometryModel> {
    static constexpr unsigned kId = 27;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOGeometryModel& object) {
        WriteWString(object.GetWideModelID(), output);
    }

    static void Read(DataInput* input, CKAVOGeometryModel& object, unsigned loadedVersion) {
        // The older layout began with one int32, read and dropped.
        if (loadedVersion == 0) {
            std::int32_t dropped = 0;
            ReadBigEndianInt32(dropped, input);
        }
        std::wstring id;
        ReadWString(id, input);
        object.SetWideModelID(id);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOGeometryModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOGeometryModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
