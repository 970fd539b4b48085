// A rectangle given by two corner points, stored as given (nothing orders them).
#ifndef KAVO_RECT_H
#define KAVO_RECT_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVORect : public CKAVOCurve {
  public:
    CKAVORect() = default;
    CKAVORect(const CKAVOPosition& ptMax, const CKAVOPosition& ptMin);
    CKAVORect(const CKAVORect&) = default;
    CKAVORect& operator=(const CKAVORect&) = default;
    ~CKAVORect() override = default;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    virtual void SetPtMax(const CKAVOPosition& p);
    virtual void SetPtMin(const CKAVOPosition& p);
    virtual const CKAVOPosition& GetPtMax() const;
    virtual const CKAVOPosition& GetPtMin() const;

  private:
    CKAVOPosition m_ptMax;
    CKAVOPosition m_ptMin;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
