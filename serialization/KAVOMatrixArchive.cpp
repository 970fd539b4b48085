// Archive fields and members of CKAVOMatrix: the nine elements, row by row.
#include "KAVOMatrix.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOMatrix;

// Stores a 3 by 3 matrix as nine doubles with no base part and no count, so the fixed loop bounds
// on both sides define the size: 9 times 8 is 72 bytes. The column index varies fastest; element
// (1, 2) is number 1 * 3 + 2 = 5 counting from zero, 40 bytes in.
template <>
struct ArchiveFields<CKAVOMatrix> {
    static constexpr unsigned kId = 5;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOMatrix& m) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                WriteBigEndianDouble(m.element(r, c), output);
            }
        }
    }

    static void Read(DataInput* input, CKAVOMatrix& m, unsigned) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                double value = 0.0;
                ReadBigEndianDouble(value, input);
                m.set_element(r, c, value);
            }
        }
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOMatrix)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOMatrix)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
