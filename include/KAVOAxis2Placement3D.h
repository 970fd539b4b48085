// A placement: a location point, an axis direction and a reference direction, plain data (nothing
// normalised, the two directions not checked for being perpendicular).
#ifndef KAVO_AXIS2_PLACEMENT_3D_H
#define KAVO_AXIS2_PLACEMENT_3D_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOAxis2Placement3D {
  public:
    CKAVOAxis2Placement3D() = default;
    // Location, axis and reference direction from the first three arguments; the last three
    // vectors are accepted and not stored.
    CKAVOAxis2Placement3D(const CKAVOPosition& location, const CKAVOVector& axis,
                          const CKAVOVector& ref, const CKAVOVector& unused1,
                          const CKAVOVector& unused2, const CKAVOVector& unused3);
    CKAVOAxis2Placement3D(const CKAVOAxis2Placement3D&) = default;
    CKAVOAxis2Placement3D& operator=(const CKAVOAxis2Placement3D&) = default;
    ~CKAVOAxis2Placement3D() = default;

    // The pointer forms read three doubles; a null pointer changes nothing.
    void SetLocalPlacement(const CKAVOPosition& p);
    void SetLocalPlacement(double* const p);
    void SetLocalPlacement(double x, double y, double z);
    CKAVOPosition GetLocalPlacement() { return m_location; }
    const CKAVOPosition& GetLocalPlacement() const { return m_location; }

    void SetAxisDirection(const CKAVOVector& v);
    void SetAxisDirection(double* const v);
    void SetAxisDirection(double x, double y, double z);
    CKAVOVector GetAxisDirection() { return m_axis; }
    const CKAVOVector& GetAxisDirection() const { return m_axis; }

    void SetRefDirection(const CKAVOVector& v);
    void SetRefDirection(double* const v);
    void SetRefDirection(double x, double y, double z);
    CKAVOVector GetRefDirection() { return m_ref; }
    const CKAVOVector& GetRefDirection() const { return m_ref; }

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOAxis2Placement3D* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOAxis2Placement3D*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOAxis2Placement3D* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOAxis2Placement3D& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOAxis2Placement3D*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOAxis2Placement3D& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOAxis2Placement3D>;

    CKAVOPosition m_location;
    CKAVOVector m_axis;
    CKAVOVector m_ref;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
