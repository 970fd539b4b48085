/*
 * Keeps the three edge lengths of a block and reports its model type. Each setter stores its value
 * as given, with no check, so a zero or negative length is read back unchanged.
 */
#include "KAVOBlock.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOBlock::CKAVOBlock(const std::string& id) : CKAVOPrimitive3D(id) {}

CKAVOBlock::~CKAVOBlock() = default;

EKAVO_Geometry_ModelType CKAVOBlock::GetGeoModelType() const {
    return KAVO_MODEL_BLOCK;
}

void CKAVOBlock::SetXLength(double value) {
    m_XLength = value;
}
void CKAVOBlock::SetYLength(double value) {
    m_YLength = value;
}
void CKAVOBlock::SetZLength(double value) {
    m_ZLength = value;
}
double CKAVOBlock::GetXLength() const {
    return m_XLength;
}
double CKAVOBlock::GetYLength() const {
    return m_YLength;
}
double CKAVOBlock::GetZLength() const {
    return m_ZLength;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
