// A circular cylinder: height and radius in its own frame.
#ifndef KAVO_CIRCULAR_CYLINDER_H
#define KAVO_CIRCULAR_CYLINDER_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

// The numbers are stored as given, unchecked.
class KAVO_API CKAVOCircularCylinder : public CKAVOPrimitive3D {
  public:
    CKAVOCircularCylinder() = default;
    explicit CKAVOCircularCylinder(const std::string& id);
    ~CKAVOCircularCylinder() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetHeight(double height);
    virtual void SetRadius(double radius);
    virtual double GetHeight() const;
    virtual double GetRadius() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCircularCylinder* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCircularCylinder*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCircularCylinder* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCircularCylinder& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCircularCylinder*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCircularCylinder& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCircularCylinder>;

    double m_height = 0.0;
    double m_radius = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
