/*
 * Owns a list of heap-allocated shells and deletes them in ClearUp, which the destructor also
 * runs. CreateAddShell lists its new shell at once, while CreateShell hands out one that the
 * caller owns until AddShell takes it over.
 */
#include "KAVOMeshSolidModel.h"

#include <algorithm>
#include <memory>

namespace KAVO {
namespace GeometryModelResource {

CKAVOMeshSolidModel::CKAVOMeshSolidModel(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOMeshSolidModel::~CKAVOMeshSolidModel() {
    ClearUp();
}

EKAVO_Geometry_ModelType CKAVOMeshSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_MESH_SOLID;
}

CKAVOShell* CKAVOMeshSolidModel::CreateAddShell() {
    auto shell = std::make_unique<CKAVOShell>();
    // The unique_ptr still holds the shell here, so nothing leaks if push_back throws.
    m_shells.push_back(shell.get());
    return shell.release();
}

CKAVOShell* CKAVOMeshSolidModel::CreateShell() {
    return new CKAVOShell();
}

void CKAVOMeshSolidModel::AddShell(CKAVOShell* shell) {
    // A shell held twice would be deleted twice.
    if (shell == nullptr || std::find(m_shells.begin(), m_shells.end(), shell) != m_shells.end()) {
        return;
    }
    m_shells.push_back(shell);
}

int CKAVOMeshSolidModel::GetShellCount() {
    return static_cast<int>(m_shells.size());
}

// The shell stays owned by the model, so the caller must not delete it, and the pointer dangles
// after ClearUp.
CKAVOShell* CKAVOMeshSolidModel::GetShell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shells.size()) {
        return nullptr;
    }
    return m_shells[static_cast<std::size_t>(index)];
}

void CKAVOMeshSolidModel::ClearUp() {
    for (CKAVOShell* shell : m_shells) {
        delete shell;
    }
    // Emptying the list stops the destructor from deleting the same shells again after an explicit
    // ClearUp.
    m_shells.clear();
}

}  // namespace GeometryModelResource
}  // namespace KAVO
