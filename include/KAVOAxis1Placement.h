// An axis placement: a location point and an axis direction, plain data (nothing normalised).
#ifndef KAVO_AXIS1_PLACEMENT_H
#define KAVO_AXIS1_PLACEMENT_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOAxis1Placement {
  public:
    CKAVOAxis1Placement() = default;
    CKAVOAxis1Placement(const CKAVOPosition& location, const CKAVOVector& direction);
    CKAVOAxis1Placement(const CKAVOAxis1Placement&) = default;
    CKAVOAxis1Placement& operator=(const CKAVOAxis1Placement&) = default;
    ~CKAVOAxis1Placement() = default;

    // The pointer forms read three doubles; a null pointer changes nothing.
    void SetLocationPoint(const CKAVOPosition& p);
    void SetLocationPoint(double* const p);
    void SetLocationPoint(double x, double y, double z);
    CKAVOPosition GetLocationPoint() { return m_location; }
    const CKAVOPosition& GetLocationPoint() const { return m_location; }

    // Stored as given, not normalised.
    void SetAxisDirection(const CKAVOVector& v);
    void SetAxisDirection(double* const v);
    void SetAxisDirection(double x, double y, double z);
    CKAVOVector GetAxisDirection() { return m_axis; }
    const CKAVOVector& GetAxisDirection() const { return m_axis; }

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOAxis1Placement* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOAxis1Placement*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOAxis1Placement* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOAxis1Placement& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOAxis1Placement*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOAxis1Placement& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOAxis1Placement>;

    CKAVOPosition m_location;
    CKAVOVector m_axis;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
