// A grid of points, row by row: the point of row r and column c is at r * columns + c.
#ifndef KAVO_MESH_H
#define KAVO_MESH_H

#include <vector>

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOBoundingBox;
class CKAVOTransf;
}  // namespace GeometryPrimitiveResource

namespace GeometryModelResource {

class KAVO_API CKAVOMesh {
  public:
    CKAVOMesh() = default;
    CKAVOMesh(const CKAVOMesh&) = default;
    CKAVOMesh& operator=(const CKAVOMesh&) = default;
    ~CKAVOMesh() = default;

    const std::vector<GeometryPrimitiveResource::CKAVOPosition>& GetPtAry() const {
        return m_points;
    }
    // Rows and columns are not touched by these two.
    void SetPts(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    void AddPt(const GeometryPrimitiveResource::CKAVOPosition& pt);

    // The counts are stored unchecked.
    void SetRow(int row) { m_row = row; }
    void SetColumn(int column) { m_column = column; }
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

    // Appends one row. An empty row, or one whose size differs from the column count once that
    // is set, is refused (false, nothing changes); the first row sets the column count.
    bool AddColPts(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    // More than 2 points and exactly rows * columns of them.
    bool IsValidMesh() const;
    // Fewer than 2 points: false and the box untouched; otherwise every point is added.
    bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) const;
    // No points, 0 rows, 0 columns.
    void ClearUp();
    // Every point times the transform; true.
    bool TransformBy(const GeometryPrimitiveResource::CKAVOTransf& t);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOMesh* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOMesh*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOMesh* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOMesh& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOMesh*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOMesh& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOMesh>;

    std::vector<GeometryPrimitiveResource::CKAVOPosition> m_points;
    int m_row = 0;
    int m_column = 0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
