// Archive fields and members of CKAVOTransf: the affine part as a matrix body, the translation
// as a vector body, the scaling, and the four flags as int32 0 or 1.
#include "KAVOTransf.h"

#include <cstdint>

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOMatrix;
using KAVO::GeometryPrimitiveResource::CKAVOTransf;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOTransf> {
    static constexpr unsigned kId = 4;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOTransf& t) {
        t.m_affine.serialize_out(t.m_affine, output);
        t.m_translation.serialize_out(t.m_translation, output);
        WriteBigEndianDouble(t.m_scaling, output);
        WriteFlagInt32(t.rotate(), output);
        WriteFlagInt32(t.reflect(), output);
        WriteFlagInt32(t.shear(), output);
        WriteFlagInt32(t.identity(), output);
    }

    // Each flag sets or clears its bit of the flag word from its int32's lowest bit; the word's
    // other bits stay.
    static void Read(DataInput* input, CKAVOTransf& t, unsigned) {
        t.m_affine.serialize_in(t.m_affine, input);
        t.m_translation.serialize_in(t.m_translation, input);
        ReadBigEndianDouble(t.m_scaling, input);
        for (const std::uint32_t bit : {CKAVOTransf::kRotate, CKAVOTransf::kReflect,
                                        CKAVOTransf::kShear, CKAVOTransf::kIdentity}) {
            bool on = false;
            ReadFlagInt32(on, input);
            t.SetFlag(bit, on);
        }
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOTransf)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOTransf)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
