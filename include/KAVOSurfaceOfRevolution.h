// A profile curve revolved about an axis.
#ifndef KAVO_SURFACE_OF_REVOLUTION_H
#define KAVO_SURFACE_OF_REVOLUTION_H

#include "KAVOAxis1Placement.h"
#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSweptSurface.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOSurfaceOfRevolution : public CKAVOSweptSurface {
  public:
    CKAVOSurfaceOfRevolution() = default;
    // Takes ownership of `profile` as given; copies the axis.
    CKAVOSurfaceOfRevolution(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position,
                             const CKAVOAxis1Placement& axis);
    ~CKAVOSurfaceOfRevolution() override;

    EKAVOSurfaceType GetSurfaceType() const override;

    // The stored axis, changeable in place.
    virtual CKAVOAxis1Placement& GetAxisPosition();
    virtual CKAVOAxis1Placement* GetAxisPositionPtr();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSurfaceOfRevolution* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSurfaceOfRevolution*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSurfaceOfRevolution* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSurfaceOfRevolution& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSurfaceOfRevolution*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSurfaceOfRevolution& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSurfaceOfRevolution>;

    CKAVOAxis1Placement m_axis;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
