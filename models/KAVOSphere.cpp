/*
 * Adapts a kernel sphere object to the 3D primitive interface. The constructors allocate it and
 * the destructor deletes it, so the accessors dereference it unchecked. Centre and radius live
 * only there, which leaves no second copy to keep in step; ToSpa and FromSpa convert positions on
 * the way in and out.
 */
#include "KAVOSphere.h"

#include "kernel/sphere.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::FromSpa;
using GeometryPrimitiveResource::ToSpa;

CKAVOSphere::CKAVOSphere() : m_sphere(new sphere) {}

CKAVOSphere::CKAVOSphere(const std::string& id) : CKAVOPrimitive3D(id), m_sphere(new sphere) {}

CKAVOSphere::CKAVOSphere(const std::string& id, const CKAVOPosition& centre, double radius)
    : CKAVOPrimitive3D(id), m_sphere(new sphere(ToSpa(centre), radius)) {}

CKAVOSphere::~CKAVOSphere() {
    delete m_sphere;
}

EKAVO_Geometry_ModelType CKAVOSphere::GetGeoModelType() const {
    return KAVO_MODEL_SPHERE;
}

void CKAVOSphere::SetCenter(const CKAVOPosition& centre) {
    m_sphere->centre = ToSpa(centre);
}

// Needs three readable doubles; null leaves the centre as it was.
void CKAVOSphere::SetCenter(double* const xyz) {
    if (xyz != nullptr) {
        SetCenter(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOSphere::SetCenter(double x, double y, double z) {
    m_sphere->centre = SPAposition(x, y, z);
}

// The value goes to the kernel object as given, with no check on its sign or size.
void CKAVOSphere::SetRadius(double radius) {
    m_sphere->radius = radius;
}

CKAVOPosition CKAVOSphere::GetCenter() const {
    return FromSpa(m_sphere->centre);
}

double CKAVOSphere::GetRadius() const {
    return m_sphere->radius;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
