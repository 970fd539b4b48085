// A sphere, held as a kernel sphere that the model always owns.
#ifndef KAVO_SPHERE_H
#define KAVO_SPHERE_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOPrimitive3D.h"
#include "KAVOSerializeFwd.h"

class sphere;

namespace KAVO {
namespace GeometryModelResource {

// Every constructor creates the kernel sphere (the default one is the kernel's unit sphere at
// the origin), so the accessors always work; they read and write it directly.
class KAVO_API CKAVOSphere : public CKAVOPrimitive3D {
  public:
    CKAVOSphere();
    explicit CKAVOSphere(const std::string& id);
    CKAVOSphere(const std::string& id, const GeometryPrimitiveResource::CKAVOPosition& centre,
                double radius);
    ~CKAVOSphere() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetCenter(const GeometryPrimitiveResource::CKAVOPosition& centre);
    // Three doubles x, y, z; a null pointer changes nothing.
    virtual void SetCenter(double* const xyz);
    virtual void SetCenter(double x, double y, double z);
    virtual void SetRadius(double radius);
    virtual GeometryPrimitiveResource::CKAVOPosition GetCenter() const;
    virtual double GetRadius() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSphere* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSphere*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSphere* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSphere& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSphere*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSphere& obj, QU_SERIALIZE::DataInput* in);

  private:
    sphere* m_sphere;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
