// A display mesh of points and faces. Each face lists its corners as (point index, edge-visible)
// pairs; the flag belongs to the edge from that corner to the next (the last closes the face),
// false marking an edge not to be drawn. Faces have no holes.
#ifndef KAVO_POLY_FACE_MESH_H
#define KAVO_POLY_FACE_MESH_H

#include <string>
#include <utility>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOTransf;
}

namespace GeometryModelResource {

class KAVO_API CKAVOPolyFaceMesh : public CKAVOGeometryModel {
  public:
    using Face = std::vector<std::pair<int, bool>>;

    CKAVOPolyFaceMesh() = default;
    explicit CKAVOPolyFaceMesh(const std::string& id);
    ~CKAVOPolyFaceMesh() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;
    // A new mesh with the ID "Clone" and copies of the points and faces; the caller owns it.
    CKAVOGeometryModel* Clone() const override;
    // Fewer than 2 points: false and the box untouched; otherwise every point is added.
    bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) const override;

    virtual void AddPts(const GeometryPrimitiveResource::CKAVOPosition& pt);
    virtual void SetPts(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    virtual const std::vector<GeometryPrimitiveResource::CKAVOPosition>& GetPoints() const;
    virtual void SetFaceIndex(const std::vector<Face>& faces);
    virtual const std::vector<Face>& GetFacesIndex() const;
    virtual void ClearUp();

    // Every point times the transform; true.
    bool TransformBy(const GeometryPrimitiveResource::CKAVOTransf& t);
    // Appends the other mesh's points and faces, each appended index raised by this mesh's
    // former point count (wrapping like the 32-bit integers they are); the flags are kept.
    // Appending a mesh to itself appends a copy of it.
    void AddPolyFaceMesh(const CKAVOPolyFaceMesh& other);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPolyFaceMesh* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPolyFaceMesh*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPolyFaceMesh* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPolyFaceMesh& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPolyFaceMesh*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPolyFaceMesh& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPolyFaceMesh>;

    // Copied only through Clone.
    CKAVOPolyFaceMesh(const CKAVOPolyFaceMesh&) = default;
    CKAVOPolyFaceMesh& operator=(const CKAVOPolyFaceMesh&) = default;

    std::vector<GeometryPrimitiveResource::CKAVOPosition> m_points;
    std::vector<Face> m_faces;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
