// Creates value objects on the library's heap; every object returned is new and the caller's.
#ifndef KAVO_PRIMITIVE_OBJ_FAC_H
#define KAVO_PRIMITIVE_OBJ_FAC_H

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBoundingBox.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOPrimitiveObjFac {
  public:
    ~CKAVOPrimitiveObjFac() {}
    // The factory holds nothing, so assigning changes nothing.
    CKAVOPrimitiveObjFac& operator=(const CKAVOPrimitiveObjFac&) { return *this; }

    static CKAVOPrimitiveObjFac& GetInstance();
    static CKAVOPrimitiveObjFac* GetInstancePtr();

    // The array forms read three doubles; a null array gives null.
    CKAVOPosition* OnCreatePosition();
    CKAVOPosition* OnCreatePosition(double x, double y, double z);
    CKAVOPosition* OnCreatePosition(double* const xyz);
    CKAVOVector* OnCreateVector();
    CKAVOVector* OnCreateVector(double x, double y, double z);
    CKAVOVector* OnCreateVector(double* const xyz);
    // Plain vectors with the values as given, not normalised.
    CKAVOVector* OnCreateUnitVector();
    CKAVOVector* OnCreateUnitVector(double x, double y, double z);
    CKAVOVector* OnCreateUnitVector(double* const xyz);

    CKAVOAxis1Placement* OnCreateAxis1Placement();
    CKAVOAxis1Placement* OnCreateAxis1Placement(const CKAVOPosition& location,
                                                const CKAVOVector& axis);
    CKAVOAxis2Placement3D* OnCreateAxis2Placement3D();
    // The last three vectors are accepted and not used.
    CKAVOAxis2Placement3D* OnCreateAxis2Placement3D(
        const CKAVOPosition& location, const CKAVOVector& axis, const CKAVOVector& refDirection,
        const CKAVOVector& unused1, const CKAVOVector& unused2, const CKAVOVector& unused3);

    // The box spanned by the two corners (a null array gives an empty box).
    CKAVOBoundingBox* OnCreateBoundingBox(const CKAVOPosition& low, const CKAVOPosition& high);
    CKAVOBoundingBox* OnCreateBoundingBox(double* const low, double* const high);

  private:
    CKAVOPrimitiveObjFac() {}
    CKAVOPrimitiveObjFac(const CKAVOPrimitiveObjFac&) = delete;

    static CKAVOPrimitiveObjFac m_sPrimitiveObjFace;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
