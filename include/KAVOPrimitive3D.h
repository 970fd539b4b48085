// The abstract CSG primitive: a model described in its own frame, with an owned placement.
#ifndef KAVO_PRIMITIVE_3D_H
#define KAVO_PRIMITIVE_3D_H

#include <string>

#include "KAVOAxis2Placement3D.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOPrimitive3D : public CKAVOGeometryModel {
  public:
    CKAVOPrimitive3D() = default;
    // Copies are withheld: the derived primitives own kernel values a copy must not share.
    CKAVOPrimitive3D(const CKAVOPrimitive3D&) = delete;
    CKAVOPrimitive3D& operator=(const CKAVOPrimitive3D&) = delete;
    ~CKAVOPrimitive3D() override;

    // Owned-pointer rule; null is logged. The placement is stored, not applied.
    virtual bool SetCsgPrimitivePosition(
        GeometryPrimitiveResource::CKAVOAxis2Placement3D* position);
    virtual GeometryPrimitiveResource::CKAVOAxis2Placement3D* GetCsgPrimitivePosition() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPrimitive3D* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPrimitive3D*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPrimitive3D* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPrimitive3D& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPrimitive3D*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPrimitive3D& obj, QU_SERIALIZE::DataInput* in);

  protected:
    explicit CKAVOPrimitive3D(const std::string& id);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPrimitive3D>;

    GeometryPrimitiveResource::CKAVOAxis2Placement3D* m_position = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
