// A swept surface: a profile curve (owned) and a placement, described and not computed.
#ifndef KAVO_SWEPT_SURFACE_H
#define KAVO_SWEPT_SURFACE_H

#include "KAVOAxis2Placement3D.h"
#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// The position is not applied to the profile.
class KAVO_API CKAVOSweptSurface : public CKAVOSurface {
  public:
    // No profile, position all zero.
    CKAVOSweptSurface() = default;
    // Copies are withheld: not every profile curve can be cloned, and a copy must not share it.
    CKAVOSweptSurface(const CKAVOSweptSurface&) = delete;
    CKAVOSweptSurface& operator=(const CKAVOSweptSurface&) = delete;
    ~CKAVOSweptSurface() override;

    // Owned-pointer rule; null is logged.
    virtual bool SetSweptProfile(CKAVOCurve* profile);
    virtual CKAVOCurve* GetSweptProfile() const;
    // The stored position, changeable in place.
    virtual CKAVOAxis2Placement3D& GetPosition();
    virtual CKAVOAxis2Placement3D* GetPositionPtr();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSweptSurface* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSweptSurface*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSweptSurface* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSweptSurface& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSweptSurface*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSweptSurface& obj, QU_SERIALIZE::DataInput* in);

  protected:
    // Takes ownership of `profile` as given; copies the position.
    CKAVOSweptSurface(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSweptSurface>;

    CKAVOCurve* m_profile = nullptr;
    CKAVOAxis2Placement3D m_position;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
