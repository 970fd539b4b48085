/*
 * Adapts a kernel torus object to the 3D primitive interface. The constructors allocate it and the
 * destructor deletes it, so the accessors use the pointer without a check. Centre, normal and
 * radii are read from and written to that object directly, with conversion between this library's
 * types and the kernel's at the boundary.
 */
#include "KAVOTorus.h"

#include "KAVOVectorFunctions.h"
#include "kernel/torus.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using GeometryPrimitiveResource::FromSpa;
using GeometryPrimitiveResource::ToSpa;
using GeometryPrimitiveResource::ToSpaUnit;

CKAVOTorus::CKAVOTorus() : m_torus(new torus) {}

CKAVOTorus::CKAVOTorus(const std::string& id) : CKAVOPrimitive3D(id), m_torus(new torus) {}

// The normal is passed through normalise before it becomes a kernel unit vector, so the caller
// need not supply one of length 1.
CKAVOTorus::CKAVOTorus(const std::string& id, const CKAVOPosition& centre,
                       const CKAVOVector& normal, double majorRadius, double minorRadius)
    : CKAVOPrimitive3D(id),
      m_torus(new torus(ToSpa(centre), ToSpaUnit(GeometryPrimitiveResource::normalise(normal)),
                        majorRadius, minorRadius)) {}

CKAVOTorus::~CKAVOTorus() {
    delete m_torus;
}

EKAVO_Geometry_ModelType CKAVOTorus::GetGeoModelType() const {
    return KAVO_MODEL_TORUS;
}

void CKAVOTorus::SetCenter(const CKAVOPosition& centre) {
    m_torus->centre = ToSpa(centre);
}

// Expects three consecutive doubles; with null the centre stays unchanged.
void CKAVOTorus::SetCenter(double* const xyz) {
    if (xyz != nullptr) {
        SetCenter(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOTorus::SetCenter(double x, double y, double z) {
    m_torus->centre = SPAposition(x, y, z);
}

CKAVOPosition CKAVOTorus::GetCenter() const {
    return FromSpa(m_torus->centre);
}

void CKAVOTorus::SetNormal(const CKAVOVector& normal) {
    m_torus->normal = ToSpaUnit(normal);
}

// Same array contract as the SetCenter overload: three doubles, or null to keep the present
// normal.
void CKAVOTorus::SetNormal(double* const xyz) {
    if (xyz != nullptr) {
        SetNormal(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOTorus::SetNormal(double x, double y, double z) {
    m_torus->normal = SPAunit_vector(x, y, z);
}

CKAVOVector CKAVOTorus::GetNormal() const {
    return FromSpa(m_torus->normal);
}

// The two radii are stored separately and not compared with each other, so they can be set in
// either order.
void CKAVOTorus::SetMajorRadius(double radius) {
    m_torus->major_radius = radius;
}

double CKAVOTorus::GetMajorRadius() const {
    return m_torus->major_radius;
}

void CKAVOTorus::SetMinorRadius(double radius) {
    m_torus->minor_radius = radius;
}

double CKAVOTorus::GetMinorRadius() const {
    return m_torus->minor_radius;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
