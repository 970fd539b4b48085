// A helix held as a kernel helix, for the converter and the archive.
#ifndef KAVO_HELIX_H
#define KAVO_HELIX_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

class helix;

namespace KAVO {
namespace GeometryPrimitiveResource {

// The parameter is the axial distance times the parameter scaling; handedness 0 is
// left-handed, any other value right-handed; the taper is the growth of the radius per unit
// of axial distance.
class KAVO_API CKAVOHelix : public CKAVOCurve {
  public:
    CKAVOHelix();
    CKAVOHelix(const CKAVOPosition& root, const CKAVOVector& axis, const CKAVOVector& startDisp,
               double pitch, int handedness, double rangeStart, double rangeEnd, double taper,
               double parScaling);
    CKAVOHelix(const CKAVOHelix& other);
    CKAVOHelix& operator=(const CKAVOHelix& other);
    ~CKAVOHelix() override;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    // Replaces the kernel helix; the axis is normalised here.
    void setData(const CKAVOPosition& root, const CKAVOVector& axis, const CKAVOVector& startDisp,
                 double pitch, int handedness, double rangeStart, double rangeEnd, double taper,
                 double parScaling);
    const CKAVOPosition& GetAxisRoot() const;
    const CKAVOVector& GetAxisDir() const;
    const CKAVOVector& GetStartDisp() const;
    double GetPitch() const;
    int GetHandedness() const;
    double GetTaper() const;
    double GetParScaling() const;
    void GetHelixRange(double& start, double& end) const;
    double GetRadius() const;
    CKAVOVector GetMajDir() const;

    void eval(double t, CKAVOPosition& p) const;
    void param_range(double& start, double& end) const;
    double length(double a, double b) const;
    double length_param(double base, double len) const;
    double param(const CKAVOPosition& p) const;
    CKAVOVector point_direction(const CKAVOPosition& p);

    static CKAVOHelix* cast(CKAVOCurve* curve);
    static const CKAVOHelix* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOHelix* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOHelix*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOHelix* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOHelix& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOHelix*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOHelix& obj, QU_SERIALIZE::DataInput* in);

  private:
    helix* m_helix;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
