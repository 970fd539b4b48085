/*
 * Wraps a kernel SPAbox behind the library's own position and transform types. Each constructor
 * allocates a box of its own and the destructor frees it, so no two objects share one. Points go
 * into the kernel through ToSpa and come back through FromSpa. The box grows by being united with
 * boxes made from single points, so adding or expanding does not shrink it.
 */
#include "KAVOBoundingBox.h"

#include <cmath>

#include "KAVOTransf.h"
#include "kernel/SPAbox.h"
#include "kernel/SPAtransf.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOBoundingBox::CKAVOBoundingBox() : m_box(ACIS_NEW SPAbox()) {}

CKAVOBoundingBox::CKAVOBoundingBox(const CKAVOPosition& p1, const CKAVOPosition& p2)
    : m_box(ACIS_NEW SPAbox(ToSpa(p1), ToSpa(p2))) {}

// Each array must hold three doubles. If either is null, the result is the same default box that
// the constructor without arguments makes.
CKAVOBoundingBox::CKAVOBoundingBox(double* const p1, double* const p2)
    : m_box(p1 != nullptr && p2 != nullptr ? ACIS_NEW SPAbox(SPAposition(p1[0], p1[1], p1[2]),
                                                             SPAposition(p2[0], p2[1], p2[2]))
                                           : ACIS_NEW SPAbox()) {}

CKAVOBoundingBox::CKAVOBoundingBox(const CKAVOBoundingBox& b)
    : m_box(ACIS_NEW SPAbox(b.m_box->low(), b.m_box->high())) {}

// Copies the box value into the kernel box already held, so no pointer changes hands.
CKAVOBoundingBox& CKAVOBoundingBox::operator=(const CKAVOBoundingBox& b) {
    *m_box = *b.m_box;
    return *this;
}

CKAVOBoundingBox::~CKAVOBoundingBox() {
    ACIS_DELETE m_box;
}

CKAVOPosition CKAVOBoundingBox::LowPt() const {
    return FromSpa(m_box->low());
}

CKAVOPosition CKAVOBoundingBox::HighPt() const {
    return FromSpa(m_box->high());
}

CKAVOPosition CKAVOBoundingBox::MiddlePt() const {
    return FromSpa(m_box->mid());
}

bool CKAVOBoundingBox::IsEmpty() const {
    return m_box->empty() == 1;
}

void CKAVOBoundingBox::AddPosition(const CKAVOPosition& p) {
    *m_box = *m_box | SPAbox(ToSpa(p));
}

void CKAVOBoundingBox::AddBox(const CKAVOBoundingBox& b) {
    if (b.IsEmpty()) {
        return;
    }
    // Read both corners first: b may be this box.
    const SPAposition low = b.m_box->low();
    const SPAposition high = b.m_box->high();
    *m_box = *m_box | SPAbox(low);
    *m_box = *m_box | SPAbox(high);
}

// The sign of d is dropped, so -2 grows the box just as 2 does: corners (0,0,0) and (1,1,1) become
// (-2,-2,-2) and (3,3,3). An empty box stays empty.
void CKAVOBoundingBox::ExpandByOfst(double d) {
    if (IsEmpty()) {
        return;
    }
    const double a = std::fabs(d);
    const SPAvector out(a, a, a);
    const SPAposition low = m_box->low();
    const SPAposition high = m_box->high();
    *m_box = *m_box | SPAbox(high + out);
    *m_box = *m_box | SPAbox(low - out);
}

bool CKAVOBoundingBox::IsOverlap(const CKAVOBoundingBox& b) const {
    // Here && is the kernel's overloaded overlap test on two boxes, not a check of the pointers.
    return (*m_box && *b.m_box) != 0;
}

CKAVOBoundingBox& CKAVOBoundingBox::operator*=(const CKAVOTransf& t) {
    *m_box *= ToSpa(t);
    return *this;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
