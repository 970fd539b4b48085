// A circular cone: a height and a bottom ellipse in its own frame.
#ifndef KAVO_CIRCULAR_CONE_H
#define KAVO_CIRCULAR_CONE_H

#include <string>

#include "KAVOEllipse.h"
#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

// The bottom is an embedded ellipse with a kernel ellipse of its own (the kernel's default one
// at first, start and end angles 0).
class KAVO_API CKAVOCircularCone : public CKAVOPrimitive3D {
  public:
    CKAVOCircularCone() = default;
    explicit CKAVOCircularCone(const std::string& id);
    ~CKAVOCircularCone() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Stored as given.
    virtual void SetHeight(double height);
    virtual double GetHeight() const;
    // The embedded bottom ellipse, changeable in place.
    virtual GeometryPrimitiveResource::CKAVOEllipse& GetBottomCone();
    virtual GeometryPrimitiveResource::CKAVOEllipse* GetBottomConePtr();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCircularCone* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCircularCone*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCircularCone* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCircularCone& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCircularCone*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCircularCone& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCircularCone>;

    double m_height = 0.0;
    GeometryPrimitiveResource::CKAVOEllipse m_bottom;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
