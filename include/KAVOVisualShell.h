// A shell for display: the shell, one (u, v) pair per shell point when present, and normals
// stored as the producer gave them.
#ifndef KAVO_VISUAL_SHELL_H
#define KAVO_VISUAL_SHELL_H

#include <memory>
#include <utility>
#include <vector>

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOShell.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOVisualShell {
  public:
    CKAVOVisualShell();
    CKAVOVisualShell(const CKAVOVisualShell& other);
    // Copies the other's shell, UVs and normals and returns a copy of this object.
    CKAVOVisualShell operator=(const CKAVOVisualShell& other);
    ~CKAVOVisualShell();

    const CKAVOShell& GetShell() const { return *m_shell; }
    // The own shell, still owned by this object; callers may fill it through the pointer.
    CKAVOShell* GetShellPtr() const { return m_shell.get(); }
    // Copies the other shell's points and stream into the own shell.
    void SetShell(const CKAVOShell& shell);

    void SetUVs(const std::vector<std::pair<double, double>>& uvs);
    const std::vector<std::pair<double, double>>& GetUVs() const { return m_uvs; }
    void SetNormals(const std::vector<GeometryPrimitiveResource::CKAVOVector>& normals);
    const std::vector<GeometryPrimitiveResource::CKAVOVector>& GetNormals() const {
        return m_normals;
    }

    // Appends the other's shell (indices re-based). Its UVs follow only when the own UVs match
    // the own points before the call and the other's UVs match its points; normals are never
    // merged. A face stream whose counts run past its end is refused: nothing changes.
    void AddVisualShell(const CKAVOVisualShell& other);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOVisualShell* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOVisualShell*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOVisualShell* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOVisualShell& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOVisualShell*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOVisualShell& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOVisualShell>;

    std::unique_ptr<CKAVOShell> m_shell;
    std::vector<std::pair<double, double>> m_uvs;
    std::vector<GeometryPrimitiveResource::CKAVOVector> m_normals;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
