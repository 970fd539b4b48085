// A block: X, Y and Z lengths in its own frame.
#ifndef KAVO_BLOCK_H
#define KAVO_BLOCK_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"

namespace KAVO {
namespace GeometryModelResource {

// The numbers are stored as given, unchecked.
class KAVO_API CKAVOBlock : public CKAVOPrimitive3D {
  public:
    CKAVOBlock() = default;
    explicit CKAVOBlock(const std::string& id);
    ~CKAVOBlock() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetXLength(double value);
    virtual void SetYLength(double value);
    virtual void SetZLength(double value);
    virtual double GetXLength() const;
    virtual double GetYLength() const;
    virtual double GetZLength() const;

  private:
    double m_XLength = 0.0;
    double m_YLength = 0.0;
    double m_ZLength = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
