// The abstract surface and the surface type codes.
#ifndef KAVO_SURFACE_H
#define KAVO_SURFACE_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSurfaceType.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

class KAVO_API CKAVOSurface {
  public:
    CKAVOSurface() = default;
    virtual ~CKAVOSurface();
    virtual EKAVOSurfaceType GetSurfaceType() const;
    // False and nothing changes, unless a surface knows how to transform itself.
    virtual bool TransformBy(const CKAVOTransf& transf);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSurface* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSurface*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSurface* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSurface& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSurface*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSurface& obj, QU_SERIALIZE::DataInput* in);

  protected:
    // No data, so copies are trivial; only derived classes copy.
    CKAVOSurface(const CKAVOSurface&) = default;
    CKAVOSurface& operator=(const CKAVOSurface&) = default;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
