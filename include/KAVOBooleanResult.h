// A Boolean combination of two geometry models, both owned by the result.
#ifndef KAVO_BOOLEAN_RESULT_H
#define KAVO_BOOLEAN_RESULT_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

// Any other value is stored as given.
enum EKAVOBooleanOperator : int {
    KAVO_BOOLEAN_INTERSECTION = 63,
    KAVO_BOOLEAN_DIFFERENCE = 64,  // first operand minus second
    KAVO_BOOLEAN_UNION = 65
};

class KAVO_API CKAVOBooleanResult : public CKAVOGeometryModel {
  public:
    // Union, no operands.
    CKAVOBooleanResult() = default;
    explicit CKAVOBooleanResult(const std::string& id);
    CKAVOBooleanResult(const CKAVOBooleanResult&) = delete;
    CKAVOBooleanResult& operator=(const CKAVOBooleanResult&) = delete;
    ~CKAVOBooleanResult() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetBooleanOperator(EKAVOBooleanOperator op);
    virtual EKAVOBooleanOperator GetBooleanOperator() const;
    // Refuses null (logged), a model with the other operand's ID (so the other operand itself
    // too), a type CheckGeoModeTypeMatching rejects, a model that holds this result (directly or
    // deeper) and the operand held; otherwise deletes the operand held and owns `model`.
    virtual bool SetFirstBoolOperand(CKAVOGeometryModel* model);
    virtual CKAVOGeometryModel* GetFirstBoolOperand() const;
    virtual bool SetSecondBoolOperand(CKAVOGeometryModel* model);
    virtual CKAVOGeometryModel* GetSecondBoolOperand() const;
    // The operand's type, KAVO_MODEL_UNKNOWN when it is not set.
    virtual EKAVO_Geometry_ModelType GetFirstBoolOperandType() const;
    virtual EKAVO_Geometry_ModelType GetSecondBoolOperandType() const;
    // Whether a model of this type can be an operand.
    virtual bool CheckGeoModeTypeMatching(EKAVO_Geometry_ModelType type) const;
    // A new, empty model of an operand type, made by the model factory and handed to the caller
    // (not stored here); null for an empty ID (logged), a type that cannot be an operand and the
    // operand codes no class reports (37, 38, 41).
    virtual CKAVOGeometryModel* OnCreateOperand(const std::string& id,
                                                EKAVO_Geometry_ModelType type);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOBooleanResult* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOBooleanResult*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOBooleanResult* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOBooleanResult& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOBooleanResult*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOBooleanResult& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOBooleanResult>;

    bool SetOperand(CKAVOGeometryModel*& operand, const CKAVOGeometryModel* other,
                    CKAVOGeometryModel* model);

    EKAVOBooleanOperator m_operator = KAVO_BOOLEAN_UNION;
    CKAVOGeometryModel* m_first = nullptr;
    CKAVOGeometryModel* m_second = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
