// Three scale factors, 1 by default.
#ifndef KAVO_SCALE_H
#define KAVO_SCALE_H

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOScale {
  public:
    CKAVOScale() = default;
    CKAVOScale(double x, double y, double z) : m_scaleX(x), m_scaleY(y), m_scaleZ(z) {}
    CKAVOScale(const CKAVOScale&) = default;
    CKAVOScale& operator=(const CKAVOScale&) = default;
    ~CKAVOScale() = default;

    void SetScale(double x, double y, double z);
    void SetScaleXYZ(double x, double y, double z) { SetScale(x, y, z); }
    void SetScale(const CKAVOScale& s) { *this = s; }
    void SetScaleX(double x) { m_scaleX = x; }
    void SetScaleY(double y) { m_scaleY = y; }
    void SetScaleZ(double z) { m_scaleZ = z; }
    double GetScaleX() const { return m_scaleX; }
    double GetScaleY() const { return m_scaleY; }
    double GetScaleZ() const { return m_scaleZ; }

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOScale* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOScale*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOScale* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOScale& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOScale*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOScale& obj, QU_SERIALIZE::DataInput* in);

  private:
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_scaleZ = 1.0;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
