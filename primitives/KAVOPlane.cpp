/*
 * Represents an infinite plane by a kernel plane that each object owns, defined by a root point
 * and a unit normal. Normals set through the constructors or setters are normalised on the way in,
 * so callers may pass other lengths. Projection and point tests are handed to the kernel. The free
 * function at the end derives a coordinate system from a plane, using its root as origin and its
 * normal as the local z axis.
 */
#include "KAVOPlane.h"

#include <cmath>

#include "KAVOComAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "kernel/geom_utils.h"
#include "kernel/plane.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOPlane::CKAVOPlane() : m_plane(new plane) {}

CKAVOPlane::CKAVOPlane(const CKAVOPosition& point, const CKAVOVector& normal)
    : m_plane(
          new plane(ToSpa(point), ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(normal)))) {}

// The cross product of the two edges gives the normal, so the order of the points sets its side:
// (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping the last two flips it. The points must not
// lie on one line, or the product is zero and has no direction.
CKAVOPlane::CKAVOPlane(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3)
    : CKAVOPlane(p1, (p2 - p1) * (p3 - p1)) {}

CKAVOPlane::CKAVOPlane(const CKAVOPlane& other)
    : CKAVOSurface(other), m_plane(new plane(*other.m_plane)) {
    SetPlaneNormal(other.GetPlaneNormal());
}

// Writes the root and normal into the kernel plane already held, so no pointer is replaced.
CKAVOPlane& CKAVOPlane::operator=(const CKAVOPlane& other) {
    if (this != &other) {
        SetPlanePosition(other.GetPlanePosition());
        SetPlaneNormal(other.GetPlaneNormal());
    }
    return *this;
}

CKAVOPlane::~CKAVOPlane() {
    delete m_plane;
}

EKAVOSurfaceType CKAVOPlane::GetSurfaceType() const {
    return KAVO_SURFACE_PLANE;
}

bool CKAVOPlane::TransformBy(const CKAVOTransf& transf) {
    *m_plane *= ToSpa(transf);
    return true;
}

CKAVOPosition CKAVOPlane::GetPlanePosition() const {
    return FromSpa(m_plane->root_point);
}

void CKAVOPlane::SetPlanePosition(double x, double y, double z) {
    m_plane->root_point = SPAposition(x, y, z);
}

void CKAVOPlane::SetPlanePosition(const CKAVOPosition& point) {
    m_plane->root_point = ToSpa(point);
}

void CKAVOPlane::SetPlanePosition(double* const xyz) {
    if (xyz != nullptr) {
        SetPlanePosition(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOPlane::SetPlaneNormal(double x, double y, double z) {
    SetPlaneNormal(CKAVOVector(x, y, z));
}

void CKAVOPlane::SetPlaneNormal(double* const xyz) {
    if (xyz != nullptr) {
        SetPlaneNormal(xyz[0], xyz[1], xyz[2]);
    }
}

// The other normal setters end up here, which makes this the one place where they are normalised.
void CKAVOPlane::SetPlaneNormal(const CKAVOVector& normal) {
    m_plane->normal = ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(normal));
}

CKAVOVector CKAVOPlane::GetPlaneNormal() const {
    return FromSpa(m_plane->normal);
}

bool CKAVOPlane::GetProjPoint(const CKAVOPosition& point, const CKAVOVector& direction,
                              CKAVOPosition& result) const {
    double param = 0.0;
    SPAposition hit;
    // A count below 1 means there is no single meeting point, as when the direction runs parallel
    // to the plane; result is then left untouched.
    if (intersect_line_plane(ToSpa(point), ToSpa(direction), m_plane->root_point, m_plane->normal,
                             param, hit) < 1) {
        return false;
    }
    result = FromSpa(hit);
    return true;
}

bool CKAVOPlane::IsPtOnPlane(const CKAVOPosition& point, double tol) const {
    return m_plane->test_point_tol(ToSpa(point), tol) != 0;
}

CKAVOTransf plane_to_world_transf(const CKAVOPlane& pl) {
    const CKAVOVector n = pl.GetPlaneNormal();
    const CKAVOPosition root = pl.GetPlanePosition();
    const double tol = KAVO::CKAVOGeoModelConfig::getabs();
    // With the normal along world z, the z direction projects to a single point and gives no local
    // y axis, so this case is handled separately.
    if (std::fabs(n.GetX()) < tol && std::fabs(n.GetY()) < tol) {
        if (n.GetZ() > tol) {
            return translate_transf(CKAVOVector(root.GetX(), root.GetY(), root.GetZ()));
        }
        // For a normal pointing down, x is reversed and y kept: (-1,0,0) cross (0,1,0) is
        // (0,0,-1), which matches the normal.
        return coordinate_transf(root, CKAVOVector(-1, 0, 0), CKAVOVector(0, 1, 0));
    }
    // The world z direction laid into the plane is the local y axis.
    const CKAVOPosition yTip = KAVO::ALGORITHM::CKAVOComAlgorithm::Proj_pt_to_plane(
        CKAVOPosition(0, 0, 1), CKAVOPosition(0, 0, 0), n);
    const CKAVOVector y(yTip.GetX(), yTip.GetY(), yTip.GetZ());
    // Taking y cross n in this order keeps the system right-handed. For n = (1,0,0), y is (0,0,1)
    // and x becomes (0,1,0), and x cross y gives n again.
    const CKAVOVector x = KAVO::GeometryPrimitiveResource::normalise(y * n);
    return coordinate_transf(root, x, y);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
