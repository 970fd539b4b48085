// A profile curve extruded along a direction by a depth.
#ifndef KAVO_SURFACE_OF_LINEAR_EXTRUSION_H
#define KAVO_SURFACE_OF_LINEAR_EXTRUSION_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSweptSurface.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Direction and depth are stored as given (the direction is not normalised).
class KAVO_API CKAVOSurfaceOfLinearExtrusion : public CKAVOSweptSurface {
  public:
    CKAVOSurfaceOfLinearExtrusion() = default;
    // Takes ownership of `profile` as given.
    CKAVOSurfaceOfLinearExtrusion(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position,
                                  const CKAVOVector& direction, double depth);
    ~CKAVOSurfaceOfLinearExtrusion() override;

    EKAVOSurfaceType GetSurfaceType() const override;

    virtual void SetExtrudedDirection(const CKAVOVector& direction);
    // Three doubles x, y, z; a null pointer changes nothing.
    virtual void SetExtrudedDirection(double* const xyz);
    virtual void SetExtrudedDirection(double x, double y, double z);
    virtual CKAVOVector GetExtrudedDirection();
    virtual const CKAVOVector& GetExtrudedDirection() const;
    virtual void SetExtrudedDepth(double depth);
    virtual double GetExtrudedDepth() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSurfaceOfLinearExtrusion* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSurfaceOfLinearExtrusion*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSurfaceOfLinearExtrusion* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSurfaceOfLinearExtrusion& obj,
                       QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSurfaceOfLinearExtrusion*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSurfaceOfLinearExtrusion& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSurfaceOfLinearExtrusion>;

    CKAVOVector m_direction;
    double m_depth = 0.0;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
