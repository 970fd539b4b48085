/*
 * Groups visual shells and assigns materials and colours to them. Distinct materials and colours
 * sit in two lists, and two maps lead from a shell's position to an entry in the matching list, so
 * shells can share an entry. Because the map keys are positions, removing a shell also renumbers
 * the keys behind it. Copying, cloning and assignment go through CopyContents, which leaves out
 * the ID.
 */
#include "KAVOVisualPolyFaceMesh.h"

#include <algorithm>

#include "KAVOBoundingBox.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOTransf;

namespace {

// Position of `value` in `list`, appended when absent.
template <class T>
int FindOrAppend(std::vector<T>& list, const T& value) {
    // A linear search by equality, so a repeated value reuses its existing entry instead of
    // growing the list.
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        return static_cast<int>(it - list.begin());
    }
    list.push_back(value);
    return static_cast<int>(list.size() - 1);
}

// The list entry the shell maps to, or null when it has none inside the list.
template <class T>
const T* MappedEntry(const std::map<int, int>& map, const std::vector<T>& list, int shell) {
    const auto it = map.find(shell);
    if (it == map.end() || it->second < 0 || static_cast<std::size_t>(it->second) >= list.size()) {
        return nullptr;
    }
    // Points into the list itself, so it must be used before the list next changes.
    return &list[static_cast<std::size_t>(it->second)];
}

// Removing shell 1 from {0:5, 1:6, 2:7} gives {0:5, 1:7}: the removed key is dropped and later
// keys move down by one, while the entries they lead to stay the same.
std::map<int, int> WithoutShell(const std::map<int, int>& map, int index) {
    std::map<int, int> renumbered;
    for (const auto& [shell, entry] : map) {
        if (shell < index) {
            renumbered.emplace(shell, entry);
        } else if (shell > index) {
            renumbered.emplace(shell - 1, entry);
        }
    }
    return renumbered;
}

}  // namespace

CKAVOVisualPolyFaceMesh::CKAVOVisualPolyFaceMesh(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOVisualPolyFaceMesh::CKAVOVisualPolyFaceMesh(const CKAVOVisualPolyFaceMesh& other)
    : CKAVOGeometryModel() {
    CopyContents(other);
}

CKAVOVisualPolyFaceMesh CKAVOVisualPolyFaceMesh::operator=(const CKAVOVisualPolyFaceMesh& other) {
    // Self-assignment skips the copying. The target keeps its own ID either way.
    if (&other != this) {
        CopyContents(other);
    }
    // The copy is made by the copy constructor, so it has the empty ID.
    return *this;
}

CKAVOVisualPolyFaceMesh::~CKAVOVisualPolyFaceMesh() {
    ClearUp();
}

void CKAVOVisualPolyFaceMesh::CopyContents(const CKAVOVisualPolyFaceMesh& other) {
    // Copying a visual shell duplicates its inner shell, so the two meshes share no geometry
    // afterwards.
    m_shells = other.m_shells;
    m_materials = other.m_materials;
    m_colours = other.m_colours;
    m_shellMaterial = other.m_shellMaterial;
    m_shellColour = other.m_shellColour;
}

EKAVO_Geometry_ModelType CKAVOVisualPolyFaceMesh::GetGeoModelType() const {
    return KAVO_MODEL_VISUAL_POLY_FACE_MESH;
}

// The caller must delete the result, which carries the ID "Clone".
CKAVOGeometryModel* CKAVOVisualPolyFaceMesh::Clone() const {
    auto* copy = new CKAVOVisualPolyFaceMesh("Clone");
    copy->CopyContents(*this);
    return copy;
}

bool CKAVOVisualPolyFaceMesh::GetBoundingBox(CKAVOBoundingBox& box) const {
    bool contributed = false;
    for (const CKAVOVisualShell& shell : m_shells) {
        // A fresh box for each shell means only shells that report success reach the caller's box.
        // If none does, that box is untouched and the result is false.
        CKAVOBoundingBox shellBox;
        if (shell.GetShell().GetBoundingBox(shellBox)) {
            box.AddBox(shellBox);
            contributed = true;
        }
    }
    return contributed;
}

void CKAVOVisualPolyFaceMesh::AddVirtualShell(const CKAVOVisualShell& shell) {
    m_shells.push_back(shell);
}

// Replaces the shells alone. Material and colour assignments stay keyed by position and so apply
// to whichever shells now sit there.
void CKAVOVisualPolyFaceMesh::SetVirtualShells(const std::vector<CKAVOVisualShell>& shells) {
    m_shells = shells;
}

void CKAVOVisualPolyFaceMesh::RemoveVisualShellByIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shells.size()) {
        return;
    }
    m_shells.erase(m_shells.begin() + index);
    // The maps must follow the erase, or shells behind the gap would show their neighbour's
    // material and colour. The material and colour lists are not trimmed, which keeps the stored
    // entry numbers correct.
    m_shellMaterial = WithoutShell(m_shellMaterial, index);
    m_shellColour = WithoutShell(m_shellColour, index);
}

// The shell index is not compared with the shell list, so a material can be assigned before its
// shell is added. A second call for the same shell replaces the first.
void CKAVOVisualPolyFaceMesh::SetShellMaterial(int shell, const std::wstring& material) {
    m_shellMaterial[shell] = FindOrAppend(m_materials, material);
}

bool CKAVOVisualPolyFaceMesh::GetShellMaterial(int shell, std::wstring& material) const {
    // Cleared up front, so a failed lookup leaves an empty string and not the caller's old text.
    material.clear();
    const std::wstring* found = MappedEntry(m_shellMaterial, m_materials, shell);
    if (found == nullptr) {
        return false;
    }
    material = *found;
    return true;
}

void CKAVOVisualPolyFaceMesh::SetShellColour(int shell, const SKAVOGeoColour& colour) {
    m_shellColour[shell] = FindOrAppend(m_colours, colour);
}

// Unlike the material getter, a failed lookup leaves the caller's colour as it was.
bool CKAVOVisualPolyFaceMesh::GetShellColour(int shell, SKAVOGeoColour& colour) const {
    const SKAVOGeoColour* found = MappedEntry(m_shellColour, m_colours, shell);
    if (found == nullptr) {
        return false;
    }
    colour = *found;
    return true;
}

// Maps and lists are emptied together because the maps hold positions in those lists.
void CKAVOVisualPolyFaceMesh::ClearUp() {
    m_shells.clear();
    m_materials.clear();
    m_colours.clear();
    m_shellMaterial.clear();
    m_shellColour.clear();
}

bool CKAVOVisualPolyFaceMesh::TransformBy(const CKAVOTransf& t) {
    for (CKAVOVisualShell& shell : m_shells) {
        // Goes through the non-const pointer because the points are changed in place.
        shell.GetShellPtr()->TransformBy(t);
    }
    return true;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
