// A rectangular pyramid: base X and Y lengths and height in its own frame.
#ifndef KAVO_RECTANGULAR_PYRAMID_H
#define KAVO_RECTANGULAR_PYRAMID_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

// The numbers are stored as given, unchecked.
class KAVO_API CKAVORectangularPyramid : public CKAVOPrimitive3D {
  public:
    CKAVORectangularPyramid() = default;
    explicit CKAVORectangularPyramid(const std::string& id);
    ~CKAVORectangularPyramid() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetXLength(double value);
    virtual void SetYLength(double value);
    virtual void SetHeight(double value);
    virtual double GetXLength() const;
    virtual double GetYLength() const;
    virtual double GetHeight() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVORectangularPyramid* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVORectangularPyramid*& obj, void* data, unsigned int len);
    void serialize_out(CKAVORectangularPyramid* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVORectangularPyramid& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVORectangularPyramid*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVORectangularPyramid& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVORectangularPyramid>;

    double m_XLength = 0.0;
    double m_YLength = 0.0;
    double m_Height = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
