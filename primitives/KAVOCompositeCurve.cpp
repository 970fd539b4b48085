/*
 * Keeps an ordered list of owned curves, which may be composites themselves, and deletes them with
 * the composite. A hash set beside the list answers whether a curve is already a member;
 * m_heldValid tells whether the set matches the list, and Holds rebuilds it when it does not.
 * AddCurve and SetCurves refuse duplicates and curves that contain this composite, since deletion
 * would otherwise reach the same object more than once. Copying clones the members, so the copy
 * and its source share none.
 */
#include "KAVOCompositeCurve.h"

#include <unordered_set>
#include <utility>

#include "models/KAVOLogger.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOCompositeCurve::CKAVOCompositeCurve(const CKAVOCompositeCurve& other) : CKAVOCurve(other) {
    CopyFrom(other);
}

CKAVOCompositeCurve& CKAVOCompositeCurve::operator=(const CKAVOCompositeCurve& other) {
    if (this != &other) {
        // Clone first: other may be one of the members about to be deleted.
        CKAVOCompositeCurve copy(other);
        OnClearup();
        m_curves.swap(copy.m_curves);
        m_held.swap(copy.m_held);
        m_heldValid = copy.m_heldValid;
        m_closed = copy.m_closed;
    }
    return *this;
}

CKAVOCompositeCurve::~CKAVOCompositeCurve() {
    OnClearup();
}

void CKAVOCompositeCurve::CopyFrom(const CKAVOCompositeCurve& other) {
    m_curves.reserve(other.m_curves.size());
    for (const CKAVOCurve* curve : other.m_curves) {
        // Null entries are kept, so positions and the count match the source.
        m_curves.push_back(curve != nullptr ? curve->Clone() : nullptr);
    }
    m_closed = other.m_closed;
    m_heldValid = false;
}

bool CKAVOCompositeCurve::Holds(const CKAVOCurve* curve) {
    if (!m_heldValid) {
        m_held.clear();
        m_held.reserve(m_curves.size());
        for (const CKAVOCurve* member : m_curves) {
            if (member != nullptr) {
                m_held.insert(member);
            }
        }
        m_heldValid = true;
    }
    return m_held.count(curve) != 0;
}

namespace {

// Whether target is the composite itself or one of the composites it owns, at any depth.
bool Reaches(const CKAVOCurve* from, const CKAVOCurve* target) {
    // Searches depth first through nested composites. It ends because AddCurve and SetCurves
    // refuse a curve through which a composite would own itself.
    if (from == target) {
        return true;
    }
    const CKAVOCompositeCurve* composite = CKAVOCompositeCurve::cast(from);
    if (composite == nullptr) {
        return false;
    }
    for (const CKAVOCurve* member : composite->GetCurves()) {
        if (member != nullptr && Reaches(member, target)) {
            return true;
        }
    }
    return false;
}

}  // namespace

EKAVOCurveType CKAVOCompositeCurve::GetCurveType() const {
    return KAVO_CURVE_COMPOSITE;
}

CKAVOCurve* CKAVOCompositeCurve::Clone() const {
    return new CKAVOCompositeCurve(*this);
}

bool CKAVOCompositeCurve::AddCurve(CKAVOCurve* curve) {
    if (curve == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryPrimitiveResource::CKAVOCompositeCurve::AddCurve",
                      "KAVOCompositeCurve", 68);
        return false;
    }
    // If A holds B, then B.AddCurve(A) finds B inside A and is refused. A refused curve stays with
    // the caller.
    if (Holds(curve) || Reaches(curve, this)) {
        return false;
    }
    // Should either insertion throw, the flag stays false and the next Holds rebuilds the index
    // from the list.
    m_heldValid = false;  // until both the list and the index hold the curve
    m_curves.push_back(curve);
    m_held.insert(curve);
    m_heldValid = true;
    return true;
}

// With members a and b, the list b, b, c leaves b and c: the second b is skipped, a is deleted,
// and b survives because it is in held. Null entries are kept, even repeated ones.
void CKAVOCompositeCurve::SetCurves(const std::vector<CKAVOCurve*>& curves) {
    // Copy first: the argument may be this composite's own list.
    const std::vector<CKAVOCurve*> incoming = curves;
    std::vector<CKAVOCurve*> taken;
    taken.reserve(incoming.size());
    std::unordered_set<const CKAVOCurve*> held;
    held.reserve(incoming.size());
    for (CKAVOCurve* curve : incoming) {
        if (curve == nullptr) {
            taken.push_back(nullptr);
        } else if (!Reaches(curve, this) && held.insert(curve).second) {
            taken.push_back(curve);
        }
    }
    for (CKAVOCurve* old : m_curves) {
        if (old != nullptr && held.count(old) == 0) {
            delete old;
        }
    }
    m_curves = std::move(taken);
    m_held = std::move(held);
    m_heldValid = true;
}

const std::vector<CKAVOCurve*>& CKAVOCompositeCurve::GetCurves() const {
    return m_curves;
}

int CKAVOCompositeCurve::CountOfCurve() const {
    return static_cast<int>(m_curves.size());
}

void CKAVOCompositeCurve::OnClearup() {
    std::vector<CKAVOCurve*> doomed;
    // The list is emptied before the deletions, so the composite never shows a member that is
    // already deleted.
    doomed.swap(m_curves);
    m_held.clear();
    m_heldValid = true;
    for (CKAVOCurve* curve : doomed) {
        delete curve;
    }
}

void CKAVOCompositeCurve::SetClosedFlag(bool closed) {
    m_closed = closed;
}

bool CKAVOCompositeCurve::GetClosedFlag() const {
    return m_closed;
}

CKAVOCompositeCurve* CKAVOCompositeCurve::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOCompositeCurve*>(curve);
}

const CKAVOCompositeCurve* CKAVOCompositeCurve::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOCompositeCurve*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
