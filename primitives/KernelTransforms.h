// Conversions between the library's matrix and transform and the kernel's. The layouts are
// identical (checked here and in the class sources), so each conversion is one byte copy.
#ifndef KAVO_PRIMITIVES_KERNEL_TRANSFORMS_H
#define KAVO_PRIMITIVES_KERNEL_TRANSFORMS_H

#include <cstring>
#include <type_traits>

#include "KAVOMatrix.h"
#include "KAVOTransf.h"
#include "kernel/SPAmatrix.h"
#include "kernel/SPAtransf.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Each copy below takes its byte count from the destination, so unequal sizes would read or write
// past an object.
static_assert(sizeof(CKAVOMatrix) == sizeof(SPAmatrix), "matrix layout");
// Nine doubles fill the matrix completely, leaving no room for padding or further members.
static_assert(sizeof(CKAVOMatrix) == 9 * sizeof(double), "matrix layout");
static_assert(sizeof(CKAVOTransf) == sizeof(SPAtransf), "transform layout");
// Copying bytes with memcpy is defined only for trivially copyable types, so both sides of each
// conversion are checked.
static_assert(std::is_trivially_copyable<CKAVOMatrix>::value, "matrix copies");
static_assert(std::is_trivially_copyable<SPAmatrix>::value, "kernel matrix copies");
static_assert(std::is_trivially_copyable<CKAVOTransf>::value, "transform copies");
static_assert(std::is_trivially_copyable<SPAtransf>::value, "kernel transform copies");
// Equal sizes and standard layout do not prove that the members come in the same order; whoever
// reorders or adds members must keep both classes in step.
static_assert(std::is_standard_layout<CKAVOTransf>::value, "transform layout");
static_assert(std::is_standard_layout<SPAtransf>::value, "kernel transform layout");
// The copy carries the flag bits over untranslated, so each bit must mean the same on both sides.
static_assert(CKAVOTransf::kRotate == SPAtransf::kRotate &&
                  CKAVOTransf::kReflect == SPAtransf::kReflect &&
                  CKAVOTransf::kShear == SPAtransf::kShear &&
                  CKAVOTransf::kIdentity == SPAtransf::kIdentity,
              "flag bits");

inline SPAmatrix ToSpa(const CKAVOMatrix& m) {
    SPAmatrix r;
    // The cast to void* marks the raw write into a class object as intended. All of r is
    // overwritten, so nothing from its default construction remains.
    std::memcpy(static_cast<void*>(&r), &m, sizeof r);
    return r;
}
inline CKAVOMatrix FromSpa(const SPAmatrix& m) {
    CKAVOMatrix r;
    std::memcpy(static_cast<void*>(&r), &m, sizeof r);
    return r;
}
// The flags travel with the numbers, so nothing is recomputed or checked on the way.
inline SPAtransf ToSpa(const CKAVOTransf& t) {
    SPAtransf r;
    std::memcpy(static_cast<void*>(&r), &t, sizeof r);
    return r;
}
inline CKAVOTransf FromSpa(const SPAtransf& t) {
    CKAVOTransf r;
    std::memcpy(static_cast<void*>(&r), &t, sizeof r);
    return r;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
