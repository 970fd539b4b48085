/*
 * Stores points together with a flat integer stream of faces. A face record is a count followed by
 * that many point indices, and a negative count marks a void. AddFacePts writes points and record
 * together, and AddShell merges another shell by copying its stream with shifted indices.
 * AddFaceIndex and SetFaceIndex take raw entries, so their callers must keep to the record layout.
 */
#include "KAVOShell.h"

#include <climits>

#include "models/FaceStream.h"
#include "models/MeshPoints.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOTransf;

void CKAVOShell::SetPts(const std::vector<CKAVOPosition>& pts) {
    m_points = pts;
}

void CKAVOShell::AddPts(const CKAVOPosition& pt) {
    m_points.push_back(pt);
}

// The entry may be a count or an index; the stream is well formed only once the last index of a
// record has been added.
void CKAVOShell::AddFaceIndex(int entry) {
    m_faces.push_back(entry);
}

void CKAVOShell::AddFaceIndex(const std::vector<int>& entries) {
    m_faces.insert(m_faces.end(), entries.begin(), entries.end());
}

void CKAVOShell::SetFaceIndex(const std::vector<int>& entries) {
    m_faces = entries;
}

void CKAVOShell::ClearUp() {
    m_points.clear();
    m_faces.clear();
}

// Jumps from count to count without looking at indices. For 4,0,1,2,3,-3,4,5,6 it reads 4 at
// position 0, jumps to position 5, finds -3 and returns true.
bool CKAVOShell::IsExistsVoid() const {
    std::size_t i = 0;
    while (i < m_faces.size()) {
        const int n = m_faces[i];
        if (n < 0) {
            return true;
        }
        // The extra 1 steps over the count itself, so even a count of 0 moves forward and the loop
        // ends.
        i += static_cast<std::size_t>(n) + 1;
    }
    return false;
}

bool CKAVOShell::GetBoundingBox(CKAVOBoundingBox& box) const {
    return AddPointsToBox(m_points, box);
}

bool CKAVOShell::AddFacePts(const std::vector<CKAVOPosition>& pts, bool isVoid) {
    // The upper limit makes both the cast to int and the negated count fit. A refused call changes
    // nothing.
    if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    // Must be read before points are added. With 4 points present, a void triangle starts its
    // record with -3 and its points land at 4, 5 and 6.
    const std::size_t base = m_points.size();
    const int n = static_cast<int>(pts.size());
    m_faces.push_back(isVoid ? -n : n);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        m_points.push_back(pts[i]);
        m_faces.push_back(RaiseIndex(static_cast<int>(i), base));
    }
    return true;
}

void CKAVOShell::AddShell(const CKAVOShell& other) {
    unsigned int faces = 0;
    unsigned int points = 0;
    AddShell(other, faces, points);
}

void CKAVOShell::AddShell(const CKAVOShell& other, unsigned int& faces, unsigned int& points) {
    // Both totals are reset first, so they describe this call alone and not a running sum.
    faces = 0;
    points = 0;
    if (&other == this) {
        // Walking the own vectors while they grow would read freed storage.
        const CKAVOShell copy(other);
        AddShell(copy, faces, points);
        return;
    }
    const std::size_t base = m_points.size();
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    points = static_cast<unsigned int>(other.m_points.size());

    const std::vector<int>& stream = other.m_faces;
    std::size_t i = 0;
    while (i < stream.size()) {
        const int n = stream[i++];
        m_faces.push_back(n);
        // Only positive counts are reported as faces; void records are copied but not counted.
        if (n > 0) {
            ++faces;
        }
        // If the stream ends too early, at() throws std::out_of_range with the points and earlier
        // entries already appended. A caller that needs all or nothing has to check the stream
        // beforehand, as AddVisualShell does.
        for (std::size_t k = RecordLength(n); k > 0; --k) {
            // Checked access: a count past the end of the stream stops here.
            m_faces.push_back(RaiseIndex(stream.at(i++), base));
        }
    }
}

bool CKAVOShell::TransformBy(const CKAVOTransf& t) {
    TransformPoints(m_points, t);
    return true;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
