// An axis-aligned box held as a kernel box; empty until a point or box is added. An empty box's
// LowPt() is (+inf, +inf, +inf) and its HighPt() (-inf, -inf, -inf), so a box rebuilt from those
// corners (a copy, an archive) stays empty; its MiddlePt() is (0, 0, 0).
#ifndef KAVO_BOUNDING_BOX_H
#define KAVO_BOUNDING_BOX_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

class SPAbox;

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

class KAVO_API CKAVOBoundingBox {
  public:
    // Empty.
    CKAVOBoundingBox();
    // The box spanned by the two corners, in any order (sorted per axis). A null pointer or a NaN
    // coordinate gives an empty box.
    CKAVOBoundingBox(const CKAVOPosition& p1, const CKAVOPosition& p2);
    CKAVOBoundingBox(double* const p1, double* const p2);
    // A new kernel box from the source's low and high corners.
    CKAVOBoundingBox(const CKAVOBoundingBox& b);
    // Copies the source's kernel box into this one (an empty source empties this box).
    CKAVOBoundingBox& operator=(const CKAVOBoundingBox& b);
    ~CKAVOBoundingBox();

    CKAVOPosition LowPt() const;
    CKAVOPosition HighPt() const;
    CKAVOPosition MiddlePt() const;
    bool IsEmpty() const;

    // Grows the box to hold the point.
    void AddPosition(const CKAVOPosition& p);
    // Grows the box to hold the other box's corners; an empty other box changes nothing.
    void AddBox(const CKAVOBoundingBox& b);
    // Moves every side out by |d| (whatever the sign of d); an empty box stays empty.
    void ExpandByOfst(double d);
    // True when the closed boxes share a point; an empty box overlaps nothing.
    bool IsOverlap(const CKAVOBoundingBox& b) const;
    // The box of the eight transformed corners; an empty box stays empty.
    CKAVOBoundingBox& operator*=(const CKAVOTransf& t);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOBoundingBox* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOBoundingBox*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOBoundingBox* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOBoundingBox& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOBoundingBox*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOBoundingBox& obj, QU_SERIALIZE::DataInput* in);

  private:
    SPAbox* m_box;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
