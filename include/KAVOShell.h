// A mesh shell: points and a face stream. Each face record is a signed count n followed by |n|
// 0-based point indices; n > 0 starts a face (its outer loop), n < 0 is a void loop (a hole) of
// the preceding face with a positive count, n = 0 is an empty record. Loops close implicitly.
#ifndef KAVO_SHELL_H
#define KAVO_SHELL_H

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

class KAVO_API CKAVOShell {
  public:
    CKAVOShell() = default;
    CKAVOShell(const CKAVOShell&) = default;
    CKAVOShell& operator=(const CKAVOShell&) = default;
    ~CKAVOShell() = default;

    const std::vector<GeometryPrimitiveResource::CKAVOPosition>& GetPoints() const {
        return m_points;
    }
    const std::vector<int>& GetFacesIndex() const { return m_faces; }

    // Replaces the points; the face stream is not touched.
    void SetPts(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    void AddPts(const GeometryPrimitiveResource::CKAVOPosition& pt);
    void AddFaceIndex(int entry);
    void AddFaceIndex(const std::vector<int>& entries);
    void SetFaceIndex(const std::vector<int>& entries);
    void ClearUp();

    // Whether any record has a negative count. A count that runs past the end ends the walk.
    bool IsExistsVoid() const;
    // Fewer than 2 points: false and the box untouched; otherwise every point is added to the
    // box (which is not emptied first).
    bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) const;
    // Appends one face record (a void loop when isVoid) with fresh copies of the points; fewer
    // than 3 points: false and nothing changes.
    bool AddFacePts(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts, bool isVoid);
    // Appends the other shell's points and its face stream with every index raised by this
    // shell's former point count (wrapping like the 32-bit integers they are). A count that
    // announces more indices than remain throws std::out_of_range after the entries before it
    // were appended. Appending a shell to itself appends a copy of it.
    void AddShell(const CKAVOShell& other);
    // As above; `faces` counts the appended records with a positive count, `points` the
    // appended points.
    void AddShell(const CKAVOShell& other, unsigned int& faces, unsigned int& points);
    // Every point times the transform; true.
    bool TransformBy(const GeometryPrimitiveResource::CKAVOTransf& t);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOShell* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOShell*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOShell* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOShell& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOShell*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOShell& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOShell>;

    std::vector<GeometryPrimitiveResource::CKAVOPosition> m_points;
    std::vector<int> m_faces;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
