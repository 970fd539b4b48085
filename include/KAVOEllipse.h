// An ellipse held as a kernel ellipse, with a start and an end angle kept for the host.
#ifndef KAVO_ELLIPSE_H
#define KAVO_ELLIPSE_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

class ellipse;

namespace KAVO {
namespace GeometryPrimitiveResource {

// The setters write the kernel ellipse's members one by one; none of them updates the others.
class KAVO_API CKAVOEllipse : public CKAVOCurve {
  public:
    CKAVOEllipse();
    // The normal is normalised here; the minor axis and the axis length are derived.
    CKAVOEllipse(const CKAVOPosition& centre, const CKAVOVector& normal,
                 const CKAVOVector& majorAxis, double ratio);
    CKAVOEllipse(const CKAVOEllipse& other);
    CKAVOEllipse& operator=(const CKAVOEllipse& other);
    ~CKAVOEllipse() override;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    virtual void SetStartAng(double angle);
    virtual double GetStartAng() const;
    virtual void SetEndAng(double angle);
    virtual double GetEndAng() const;

    void SetCenter(double x, double y, double z);
    void SetCenter(double* const p);
    void SetCenter(const CKAVOPosition& p);
    CKAVOPosition GetCenter() const;
    // Written as given (not normalised).
    void SetNormal(double x, double y, double z);
    void SetNormal(double* const v);
    void SetNormal(const CKAVOVector& v);
    CKAVOVector GetNormal() const;
    void SetMajAxis(double x, double y, double z);
    void SetMajAxis(double* const v);
    void SetMajAxis(const CKAVOVector& v);
    CKAVOVector GetMajAxis() const;
    void SetMinAxis(double x, double y, double z);
    void SetMinAxis(double* const v);
    void SetMinAxis(const CKAVOVector& v);
    CKAVOVector GetMinAxis() const;
    void SetMajAxisLength(double length);
    double GetMajAxisLength() const;
    void SetMajMinAxisRatio(double ratio);
    double GetMajMinAxisRatio() const;

    void eval(double t, CKAVOPosition& p) const;
    void param_range(double& start, double& end) const;
    double length(double a, double b) const;
    double length_param(double base, double len) const;
    double param(const CKAVOPosition& p) const;
    CKAVOVector point_direction(const CKAVOPosition& p);
    // The kernel ellipse itself, still owned by this curve.
    ellipse* getAcisCurve() const { return m_ellipse; }

    static CKAVOEllipse* cast(CKAVOCurve* curve);
    static const CKAVOEllipse* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOEllipse* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOEllipse*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOEllipse* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOEllipse& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOEllipse*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOEllipse& obj, QU_SERIALIZE::DataInput* in);

  private:
    ellipse* m_ellipse;
    double m_startAng = 0.0;
    double m_endAng = 0.0;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
