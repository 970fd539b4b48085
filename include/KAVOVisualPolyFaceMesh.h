// A display model of visual shells with a material name and a colour assigned per shell. The
// material and colour lists hold no duplicates as far as the setters add them; the maps are keyed
// by shell index and nothing ties a key to an existing shell.
#ifndef KAVO_VISUAL_POLY_FACE_MESH_H
#define KAVO_VISUAL_POLY_FACE_MESH_H

#include <map>
#include <string>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeoColour.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVisualShell.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOTransf;
}

namespace GeometryModelResource {

class KAVO_API CKAVOVisualPolyFaceMesh : public CKAVOGeometryModel {
  public:
    CKAVOVisualPolyFaceMesh() = default;
    explicit CKAVOVisualPolyFaceMesh(const std::string& id);
    // Copies the shells, lists and maps; the copy's ID is empty.
    CKAVOVisualPolyFaceMesh(const CKAVOVisualPolyFaceMesh& other);
    // Replaces the shells, lists and maps by copies of the other's (the own ID stays) and returns
    // a copy of this object.
    CKAVOVisualPolyFaceMesh operator=(const CKAVOVisualPolyFaceMesh& other);
    ~CKAVOVisualPolyFaceMesh() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;
    // A new mesh with the ID "Clone" and copies of the shells, lists and maps.
    CKAVOGeometryModel* Clone() const override;
    // No shells: false. Otherwise the box of every shell with at least 2 points is added; true
    // when at least one shell contributed.
    bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) const override;

    void AddVirtualShell(const CKAVOVisualShell& shell);
    // Replaces the shell list (materials, colours and maps untouched).
    void SetVirtualShells(const std::vector<CKAVOVisualShell>& shells);
    const std::vector<CKAVOVisualShell>* GetFacesIndex() const { return &m_shells; }
    const std::vector<std::wstring>& GetMaterialList() const { return m_materials; }
    const std::vector<SKAVOGeoColour>& GetColourList() const { return m_colours; }

    // Removes the shell at `index` and renumbers both maps (its own entries are dropped, later
    // keys move down by one); the lists stay. An index outside the shell list changes nothing.
    void RemoveVisualShellByIndex(int index);
    // Maps the shell to the first equal name in the list, appending the name when it is new.
    void SetShellMaterial(int shell, const std::wstring& material);
    // Empties `material` first; false when the shell has no entry or its entry is outside the
    // list.
    bool GetShellMaterial(int shell, std::wstring& material) const;
    // As the material pair; GetShellColour leaves `colour` unchanged when it answers false.
    void SetShellColour(int shell, const SKAVOGeoColour& colour);
    bool GetShellColour(int shell, SKAVOGeoColour& colour) const;

    // Empties shells, lists and maps.
    void ClearUp();
    // Every point of every shell times the transform; UVs and normals unchanged; true.
    bool TransformBy(const GeometryPrimitiveResource::CKAVOTransf& t);

    // The lists and maps as held, for the archive, which stores and restores them unchecked.
    const std::map<int, int>& GetShellMaterialMap() const { return m_shellMaterial; }
    const std::map<int, int>& GetShellColourMap() const { return m_shellColour; }
    void SetMaterialList(const std::vector<std::wstring>& materials) { m_materials = materials; }
    void SetColourList(const std::vector<SKAVOGeoColour>& colours) { m_colours = colours; }
    void SetShellMaterialMap(const std::map<int, int>& map) { m_shellMaterial = map; }
    void SetShellColourMap(const std::map<int, int>& map) { m_shellColour = map; }

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOVisualPolyFaceMesh* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOVisualPolyFaceMesh*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOVisualPolyFaceMesh* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOVisualPolyFaceMesh& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOVisualPolyFaceMesh*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOVisualPolyFaceMesh& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOVisualPolyFaceMesh>;

    void CopyContents(const CKAVOVisualPolyFaceMesh& other);

    std::vector<CKAVOVisualShell> m_shells;
    std::vector<std::wstring> m_materials;
    std::vector<SKAVOGeoColour> m_colours;
    std::map<int, int> m_shellMaterial;
    std::map<int, int> m_shellColour;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
