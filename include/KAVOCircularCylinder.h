// A circular cylinder: height and radius in its own frame.
#ifndef KAVO_CIRCULAR_CYLINDER_H
#define KAVO_CIRCULAR_CYLINDER_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"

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

  private:
    double m_height = 0.0;
    double m_radius = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
