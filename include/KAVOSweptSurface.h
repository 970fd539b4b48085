// A swept surface: a profile curve (owned) and a placement, described and not computed.
#ifndef KAVO_SWEPT_SURFACE_H
#define KAVO_SWEPT_SURFACE_H

#include "KAVOAxis2Placement3D.h"
#include "KAVOCurve.h"
#include "KAVOExport.h"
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

  protected:
    // Takes ownership of `profile` as given; copies the position.
    CKAVOSweptSurface(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position);

  private:
    CKAVOCurve* m_profile = nullptr;
    CKAVOAxis2Placement3D m_position;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
