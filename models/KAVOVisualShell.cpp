/*
 * Combines an owned shell with UV pairs and normals. The constructors create the shell, so m_shell
 * is used without a null check, and copying duplicates it, so two visual shells do not share
 * points. AddVisualShell merges another shell's geometry and takes over its UVs only when both
 * sides have one per point.
 */
#include "KAVOVisualShell.h"

#include "models/FaceStream.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOVector;

CKAVOVisualShell::CKAVOVisualShell() : m_shell(std::make_unique<CKAVOShell>()) {}

CKAVOVisualShell::CKAVOVisualShell(const CKAVOVisualShell& other)
    : m_shell(std::make_unique<CKAVOShell>(*other.m_shell)),
      m_uvs(other.m_uvs),
      m_normals(other.m_normals) {}

CKAVOVisualShell CKAVOVisualShell::operator=(const CKAVOVisualShell& other) {
    *m_shell = *other.m_shell;
    m_uvs = other.m_uvs;
    m_normals = other.m_normals;
    return *this;
}

CKAVOVisualShell::~CKAVOVisualShell() = default;

void CKAVOVisualShell::SetShell(const CKAVOShell& shell) {
    *m_shell = shell;
}

void CKAVOVisualShell::SetUVs(const std::vector<std::pair<double, double>>& uvs) {
    m_uvs = uvs;
}

void CKAVOVisualShell::SetNormals(const std::vector<CKAVOVector>& normals) {
    m_normals = normals;
}

void CKAVOVisualShell::AddVisualShell(const CKAVOVisualShell& other) {
    if (&other == this) {
        // The copy's vectors stay still while this object's grow, and its different address ends
        // the recursion.
        const CKAVOVisualShell copy(other);
        AddVisualShell(copy);
        return;
    }
    const CKAVOShell& otherShell = *other.m_shell;
    // A half-appended shell would leave the UVs out of step with the points.
    if (!IsWalkableFaceStream(otherShell.GetFacesIndex())) {
        return;
    }
    // Must be read before AddShell, which enlarges the point list that the UV count is compared
    // with.
    const std::size_t old = m_shell->GetPoints().size();
    m_shell->AddShell(otherShell);
    // With 4 points and 4 UVs here, adding 3 points with 3 UVs gives 7 of each. If the other side
    // has no UVs, the 4 present ones stay and only the points grow.
    const bool uvsMatch = m_uvs.size() == old && !other.m_uvs.empty() &&
                          other.m_uvs.size() == otherShell.GetPoints().size();
    if (uvsMatch) {
        m_uvs.insert(m_uvs.end(), other.m_uvs.begin(), other.m_uvs.end());
    }
}

}  // namespace GeometryModelResource
}  // namespace KAVO
