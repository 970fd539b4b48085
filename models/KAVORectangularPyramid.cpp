/*
 * Stores the three dimensions of a pyramid and inherits its placement handling from the 3D
 * primitive base. It computes no geometry; readers take the numbers through the getters.
 */
#include "KAVORectangularPyramid.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVORectangularPyramid::CKAVORectangularPyramid(const std::string& id) : CKAVOPrimitive3D(id) {}

CKAVORectangularPyramid::~CKAVORectangularPyramid() = default;

EKAVO_Geometry_ModelType CKAVORectangularPyramid::GetGeoModelType() const {
    return KAVO_MODEL_RECTANGULAR_PYRAMID;
}

// Each dimension is stored as given, zero and negative values included, and independently of the
// others, so the setters can run in any order.
void CKAVORectangularPyramid::SetXLength(double value) {
    m_XLength = value;
}
void CKAVORectangularPyramid::SetYLength(double value) {
    m_YLength = value;
}
void CKAVORectangularPyramid::SetHeight(double value) {
    m_Height = value;
}
double CKAVORectangularPyramid::GetXLength() const {
    return m_XLength;
}
double CKAVORectangularPyramid::GetYLength() const {
    return m_YLength;
}
double CKAVORectangularPyramid::GetHeight() const {
    return m_Height;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
