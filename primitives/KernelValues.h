// Conversions between the library's value types and the kernel's. The layouts are identical
// (checked below), so each conversion copies three doubles and compiles to plain moves.
#ifndef KAVO_PRIMITIVES_KERNEL_VALUES_H
#define KAVO_PRIMITIVES_KERNEL_VALUES_H

#include <type_traits>

#include "KAVOPosition.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "kernel/SPAposition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// These checks stop the build when either side's types change size or layout.
static_assert(sizeof(CKAVOPosition) == sizeof(SPAposition), "point layout");
static_assert(sizeof(CKAVOVector) == sizeof(SPAvector), "vector layout");
static_assert(sizeof(CKAVOUnitVector) == sizeof(SPAunit_vector), "unit vector layout");
// Three doubles fill the point exactly, so it has no room for a virtual table pointer or an extra
// member.
static_assert(sizeof(CKAVOPosition) == 3 * sizeof(double), "no padding");
static_assert(std::is_standard_layout<CKAVOPosition>::value, "point layout");
static_assert(std::is_standard_layout<CKAVOVector>::value, "vector layout");
static_assert(std::is_standard_layout<CKAVOUnitVector>::value, "unit vector layout");
static_assert(std::is_standard_layout<SPAposition>::value, "kernel point layout");
static_assert(std::is_standard_layout<SPAunit_vector>::value, "kernel unit vector layout");
// Trivially copyable also rules out virtual functions and a destructor that does work.
static_assert(std::is_trivially_copyable<CKAVOPosition>::value, "point copies");
static_assert(std::is_trivially_copyable<CKAVOUnitVector>::value, "unit vector copies");

inline SPAposition ToSpa(const CKAVOPosition& p) {
    return SPAposition(p.GetX(), p.GetY(), p.GetZ());
}
// Unit vectors passed here become plain kernel vectors, so the kernel then picks its plain vector
// operators for them.
inline SPAvector ToSpa(const CKAVOVector& v) {
    return SPAvector(v.GetX(), v.GetY(), v.GetZ());
}
// Takes any vector and does not normalise it, so a caller without a unit length must normalise
// first, as coordinate_transf and compute_axes_from_z do.
inline SPAunit_vector ToSpaUnit(const CKAVOVector& v) {
    return SPAunit_vector(v.GetX(), v.GetY(), v.GetZ());
}
inline CKAVOPosition FromSpa(const SPAposition& p) {
    return CKAVOPosition(p.x(), p.y(), p.z());
}
inline CKAVOVector FromSpa(const SPAvector& v) {
    return CKAVOVector(v.x(), v.y(), v.z());
}
// Needs its own name because FromSpa takes the same parameter type, and C++ cannot overload on the
// return type alone. The length is not checked: the caller must pass a vector of unit length.
inline CKAVOUnitVector FromSpaUnit(const SPAvector& v) {
    return CKAVOUnitVector(v.x(), v.y(), v.z());
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
