// A rectangular pyramid: base X and Y lengths and height in its own frame.
#ifndef KAVO_RECTANGULAR_PYRAMID_H
#define KAVO_RECTANGULAR_PYRAMID_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"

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

  private:
    double m_XLength = 0.0;
    double m_YLength = 0.0;
    double m_Height = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
