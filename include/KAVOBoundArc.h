// A circular arc held as a kernel arc; the arc the rest of the library uses.
#ifndef KAVO_BOUND_ARC_H
#define KAVO_BOUND_ARC_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

class bounded_arc;

namespace KAVO {
namespace GeometryPrimitiveResource {

// Owns its kernel arc from construction to destruction. The arc runs counter-clockwise about
// its normal from the start to the end parameter (radians).
class KAVO_API CKAVOBoundArc : public CKAVOCurve {
  public:
    // The empty kernel arc (radius 0 at the origin).
    CKAVOBoundArc();
    // About centre from start to end, counter-clockwise about the normal (normalised here).
    CKAVOBoundArc(const CKAVOPosition& centre, const CKAVOPosition& start, const CKAVOPosition& end,
                  const CKAVOVector& normal);
    // From p1 through p2 to p3; with full the whole circle through the three points.
    CKAVOBoundArc(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3,
                  bool full);
    // The bulge span from start to end about the normal (normalised here); a chord or bulge
    // below the distance tolerance gives the empty kernel arc.
    CKAVOBoundArc(const CKAVOPosition& start, const CKAVOPosition& end, double bulge,
                  const CKAVOVector& normal, bool full);
    CKAVOBoundArc(const CKAVOBoundArc& other);
    CKAVOBoundArc& operator=(const CKAVOBoundArc& other);
    ~CKAVOBoundArc() override;

    EKAVOCurveType GetCurveType() const override;
    bool GetLength(double& length) const override;
    bool GetPointAtLength(double length, CKAVOPosition& point) const override;
    bool GetLengthAtPoint(const CKAVOPosition& point, double& length) const override;
    // A transform with the shear flag is refused (false, arc unchanged).
    bool TransformBy(const CKAVOTransf& transf) override;
    bool IsPtOnCurve(const CKAVOPosition& point, double tol) const override;
    CKAVOCurve* Clone() const override;
    bool GetBoundingBox(CKAVOBoundingBox& box) const override;

    void SetThreePt(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3,
                    bool full);
    CKAVOPosition getCenter() const;
    void setCenter(const CKAVOPosition& centre);
    CKAVOVector getNormal() const;
    void setNormal(const CKAVOVector& normal);
    double getRadius() const;
    void setRadius(double radius);
    double getSubtend() const;
    double getStartparam() const;
    double getEndparam() const;
    double getRange() const;
    CKAVOPosition getStartpt() const;
    CKAVOPosition getEndpt() const;
    bool set_startpt(const CKAVOPosition& p);
    bool set_endpt(const CKAVOPosition& p);
    // The point at half the length; (0, 0, 0) when that cannot be found.
    CKAVOPosition getMidPt() const;
    CKAVOVector get_major_axis() const;
    double param(const CKAVOPosition& p) const;
    bool IsParamOnCurve(double t) const;
    CKAVOPosition eval_position(double t) const;
    // Unit tangent in the direction of travel.
    CKAVOVector eval_direction(double t) const;
    CKAVOVector GetTangentPtDir(const CKAVOPosition& p) const;
    CKAVOVector get_startdir() const;
    CKAVOVector get_enddir() const;
    // Parameter of the arc point nearest the ray from p along dir (normalised here).
    double eval_t(const CKAVOPosition& p, const CKAVOVector& dir) const;
    // The arc point met along the ray from p towards the centre.
    CKAVOPosition closestPoint(const CKAVOPosition& p);
    // The kernel arc itself, still owned by this curve.
    bounded_arc* GetBoundArcImp() const { return m_arc; }

    static CKAVOBoundArc* cast(CKAVOCurve* curve);
    static const CKAVOBoundArc* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOBoundArc* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOBoundArc*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOBoundArc* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOBoundArc& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOBoundArc*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOBoundArc& obj, QU_SERIALIZE::DataInput* in);

  private:
    void Replace(bounded_arc* arc);

    bounded_arc* m_arc;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
