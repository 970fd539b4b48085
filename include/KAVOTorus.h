// A torus, held as a kernel torus that the model always owns.
#ifndef KAVO_TORUS_H
#define KAVO_TORUS_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOPrimitive3D.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

class torus;

namespace KAVO {
namespace GeometryModelResource {

// Every constructor creates the kernel torus (the default one: centre at the origin, normal +z,
// radii 2 and 1), so the accessors always work; they read and write it directly. The data
// constructor normalises the normal; SetNormal stores it as given.
class KAVO_API CKAVOTorus : public CKAVOPrimitive3D {
  public:
    CKAVOTorus();
    explicit CKAVOTorus(const std::string& id);
    CKAVOTorus(const std::string& id, const GeometryPrimitiveResource::CKAVOPosition& centre,
               const GeometryPrimitiveResource::CKAVOVector& normal, double majorRadius,
               double minorRadius);
    ~CKAVOTorus() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetCenter(const GeometryPrimitiveResource::CKAVOPosition& centre);
    // Three doubles x, y, z; a null pointer changes nothing.
    virtual void SetCenter(double* const xyz);
    virtual void SetCenter(double x, double y, double z);
    virtual GeometryPrimitiveResource::CKAVOPosition GetCenter() const;
    virtual void SetNormal(const GeometryPrimitiveResource::CKAVOVector& normal);
    // Three doubles x, y, z; a null pointer changes nothing.
    virtual void SetNormal(double* const xyz);
    virtual void SetNormal(double x, double y, double z);
    virtual GeometryPrimitiveResource::CKAVOVector GetNormal() const;
    virtual void SetMajorRadius(double radius);
    virtual double GetMajorRadius() const;
    virtual void SetMinorRadius(double radius);
    virtual double GetMinorRadius() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOTorus* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOTorus*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOTorus* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOTorus& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOTorus*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOTorus& obj, QU_SERIALIZE::DataInput* in);

  private:
    torus* m_torus;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
