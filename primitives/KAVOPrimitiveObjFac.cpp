/*
 * Creates positions, vectors, placements and bounding boxes on the heap through one shared factory
 * object. Each creation method is a thin wrapper over a constructor and hands the new object to
 * the caller, who has to delete it. Memory is requested with the non-throwing form of new, so a
 * failed allocation shows up as a null result that callers must test for.
 */
#include "KAVOPrimitiveObjFac.h"

#include <new>

namespace KAVO {
namespace GeometryPrimitiveResource {

// The single instance that both accessors below expose; it has static storage, so callers must not
// delete it.
CKAVOPrimitiveObjFac CKAVOPrimitiveObjFac::m_sPrimitiveObjFace;

CKAVOPrimitiveObjFac& CKAVOPrimitiveObjFac::GetInstance() {
    return m_sPrimitiveObjFace;
}

CKAVOPrimitiveObjFac* CKAVOPrimitiveObjFac::GetInstancePtr() {
    return &m_sPrimitiveObjFace;
}

CKAVOPosition* CKAVOPrimitiveObjFac::OnCreatePosition() {
    return new (std::nothrow) CKAVOPosition();
}

CKAVOPosition* CKAVOPrimitiveObjFac::OnCreatePosition(double x, double y, double z) {
    return new (std::nothrow) CKAVOPosition(x, y, z);
}

CKAVOPosition* CKAVOPrimitiveObjFac::OnCreatePosition(double* const xyz) {
    // A null array gives null without calling the constructor, so here null can mean missing input
    // as well as lack of memory.
    return xyz != nullptr ? new (std::nothrow) CKAVOPosition(xyz) : nullptr;
}

CKAVOVector* CKAVOPrimitiveObjFac::OnCreateVector() {
    return new (std::nothrow) CKAVOVector();
}

CKAVOVector* CKAVOPrimitiveObjFac::OnCreateVector(double x, double y, double z) {
    return new (std::nothrow) CKAVOVector(x, y, z);
}

CKAVOVector* CKAVOPrimitiveObjFac::OnCreateVector(double* const xyz) {
    return xyz != nullptr ? new (std::nothrow) CKAVOVector(xyz) : nullptr;
}

// The three unit vector methods forward to the plain vector ones and leave the components as
// given: (3,4,0) is passed on unchanged, so the caller supplies a vector of length 1 where one is
// needed.
CKAVOVector* CKAVOPrimitiveObjFac::OnCreateUnitVector() {
    return OnCreateVector();
}

CKAVOVector* CKAVOPrimitiveObjFac::OnCreateUnitVector(double x, double y, double z) {
    return OnCreateVector(x, y, z);
}

CKAVOVector* CKAVOPrimitiveObjFac::OnCreateUnitVector(double* const xyz) {
    return OnCreateVector(xyz);
}

CKAVOAxis1Placement* CKAVOPrimitiveObjFac::OnCreateAxis1Placement() {
    return new (std::nothrow) CKAVOAxis1Placement();
}

CKAVOAxis1Placement* CKAVOPrimitiveObjFac::OnCreateAxis1Placement(const CKAVOPosition& location,
                                                                  const CKAVOVector& axis) {
    return new (std::nothrow) CKAVOAxis1Placement(location, axis);
}

CKAVOAxis2Placement3D* CKAVOPrimitiveObjFac::OnCreateAxis2Placement3D() {
    return new (std::nothrow) CKAVOAxis2Placement3D();
}

CKAVOAxis2Placement3D* CKAVOPrimitiveObjFac::OnCreateAxis2Placement3D(
    const CKAVOPosition& location, const CKAVOVector& axis, const CKAVOVector& refDirection,
    const CKAVOVector& unused1, const CKAVOVector& unused2, const CKAVOVector& unused3) {
    // All six arguments are forwarded in order, including the last three.
    return new (std::nothrow)
        CKAVOAxis2Placement3D(location, axis, refDirection, unused1, unused2, unused3);
}

CKAVOBoundingBox* CKAVOPrimitiveObjFac::OnCreateBoundingBox(const CKAVOPosition& low,
                                                            const CKAVOPosition& high) {
    return new (std::nothrow) CKAVOBoundingBox(low, high);
}

// Both pointers go to the constructor as they are, so its requirements on them apply to callers of
// this method.
CKAVOBoundingBox* CKAVOPrimitiveObjFac::OnCreateBoundingBox(double* const low, double* const high) {
    return new (std::nothrow) CKAVOBoundingBox(low, high);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
