/*
 * Joins two operand models under a Boolean operator and owns both. Each public operand setter
 * refuses null, then passes its own slot and the opposite one to SetOperand, which tests the model
 * before storing it. A model that fails those tests leaves the slot as it was and stays with the
 * caller. An operand's type reads as KAVO_MODEL_UNKNOWN while its slot is null.
 */
#include "KAVOBooleanResult.h"

#include "models/KAVOLogger.h"
#include "models/ModelTree.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOBooleanResult::CKAVOBooleanResult(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOBooleanResult::~CKAVOBooleanResult() {
    delete m_second;
    delete m_first;
}

EKAVO_Geometry_ModelType CKAVOBooleanResult::GetGeoModelType() const {
    return KAVO_MODEL_BOOLEAN_RESULT;
}

void CKAVOBooleanResult::SetBooleanOperator(EKAVOBooleanOperator op) {
    m_operator = op;
}

EKAVOBooleanOperator CKAVOBooleanResult::GetBooleanOperator() const {
    return m_operator;
}

bool CKAVOBooleanResult::SetOperand(CKAVOGeometryModel*& operand, const CKAVOGeometryModel* other,
                                    CKAVOGeometryModel* model) {
    // Equal ids are refused, which also keeps one object out of both slots, where the destructor
    // would delete it twice. Two distinct models that share an id, even an empty one, cannot be
    // paired either.
    if (other != nullptr && other->GetGeometryModelID() == model->GetGeometryModelID()) {
        return false;
    }
    if (!CheckGeoModeTypeMatching(model->GetGeoModelType())) {
        return false;
    }
    // A result must not come to own itself: deleting it would never end.
    if (model != operand && ModelTreeContains(model, this)) {
        return false;
    }
    // Setting the model the slot already holds also gets here, because the ownership walk is
    // skipped for it.
    return ReplaceOwned(operand, model);
}

bool CKAVOBooleanResult::SetFirstBoolOperand(CKAVOGeometryModel* model) {
    if (model == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOBooleanResult::SetFirstBoolOperand",
                      "KAVOBooleanResult", 56);
        return false;
    }
    return SetOperand(m_first, m_second, model);
}

CKAVOGeometryModel* CKAVOBooleanResult::GetFirstBoolOperand() const {
    return m_first;
}

bool CKAVOBooleanResult::SetSecondBoolOperand(CKAVOGeometryModel* model) {
    if (model == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOBooleanResult::SetSecondBoolOperand",
                      "KAVOBooleanResult", 95);
        return false;
    }
    return SetOperand(m_second, m_first, model);
}

CKAVOGeometryModel* CKAVOBooleanResult::GetSecondBoolOperand() const {
    return m_second;
}

EKAVO_Geometry_ModelType CKAVOBooleanResult::GetFirstBoolOperandType() const {
    return m_first != nullptr ? m_first->GetGeoModelType() : KAVO_MODEL_UNKNOWN;
}

EKAVO_Geometry_ModelType CKAVOBooleanResult::GetSecondBoolOperandType() const {
    return m_second != nullptr ? m_second->GetGeoModelType() : KAVO_MODEL_UNKNOWN;
}

bool CKAVOBooleanResult::CheckGeoModeTypeMatching(EKAVO_Geometry_ModelType type) const {
    // Accepted codes are 36 to 41, 43, 46 to 49, 51 to 57 and 62; 42 and 50, for example, fall to
    // the default. SetOperand and OnCreateOperand both rely on this list, so a change here affects
    // both.
    switch (static_cast<int>(type)) {
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 41:
        case 43:
        case 46:
        case 47:
        case 48:
        case 49:
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
        case 62:
            return true;
        default:
            return false;
    }
}

}  // namespace GeometryModelResource
}  // namespace KAVO
