// A B-spline curve description: degree, control points and form, kept for the host.
#ifndef KAVO_BSPLINE_CURVE_H
#define KAVO_BSPLINE_CURVE_H

#include <vector>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Stored and passed on as given; 82 is the default and the only form the library uses.
enum EKAVOBSplineCurveForm { KAVO_BSPLINE_FORM_UNSPECIFIED = 82 };

class KAVO_API CKAVOBSplineCurve : public CKAVOCurve {
  public:
    CKAVOBSplineCurve() = default;
    CKAVOBSplineCurve(double degree, EKAVOBSplineCurveForm form);
    CKAVOBSplineCurve(const CKAVOBSplineCurve&) = default;
    CKAVOBSplineCurve& operator=(const CKAVOBSplineCurve&) = default;
    ~CKAVOBSplineCurve() override = default;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    void SetDegree(double degree);
    double GetDegree() const;
    // Appends; always true.
    bool AddControlPoint(const CKAVOPosition& p);
    int CountOfControlPoint() const;
    const std::vector<CKAVOPosition>& GetControlPoints() const;
    void SetSplineCurveForm(EKAVOBSplineCurveForm form);
    EKAVOBSplineCurveForm GetSplineCurveForm() const;
    // Empties the control points; degree and form stay.
    void Clearup();

    static CKAVOBSplineCurve* cast(CKAVOCurve* curve);
    static const CKAVOBSplineCurve* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOBSplineCurve* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOBSplineCurve*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOBSplineCurve* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOBSplineCurve& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOBSplineCurve*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOBSplineCurve& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOBSplineCurve>;

    double m_degree = 0.0;
    std::vector<CKAVOPosition> m_controlPoints;
    EKAVOBSplineCurveForm m_form = KAVO_BSPLINE_FORM_UNSPECIFIED;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
