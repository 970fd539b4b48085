// An arc that also keeps a bulge, two points and how it was built, for the host. It cannot be
// copied, and it does not clone.
#ifndef KAVO_ARC_H
#define KAVO_ARC_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOVector.h"

class bounded_arc;

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOArc : public CKAVOCurve {
  public:
    enum EKAVOArcType {
        KAVO_ARC_BY_CENTER = 1,       // centre, radius, normal and parameters
        KAVO_ARC_BY_THREE_POINTS = 2  // three points
    };

    // Empty kernel arc, bulge 0, points (0, 0, 0), built by centre.
    CKAVOArc();
    CKAVOArc(const CKAVOPosition& centre, double radius, const CKAVOVector& normal,
             double startParam, double endParam);
    // As above from an empty kernel arc, keeping bulge and points for the host.
    CKAVOArc(const CKAVOPosition& centre, double radius, const CKAVOVector& normal,
             double startParam, double endParam, double bulge, const CKAVOPosition& start,
             const CKAVOPosition& end);
    CKAVOArc(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3, int full);
    CKAVOArc(const CKAVOArc&) = delete;
    CKAVOArc& operator=(const CKAVOArc&) = delete;
    ~CKAVOArc() override;

    EKAVOCurveType GetCurveType() const override;
    bool GetLength(double& length) const override;
    // No upper bound: a length beyond the arc gives a point past its end.
    bool GetPointAtLength(double length, CKAVOPosition& point) const override;

    virtual void SetStartParam(double t);
    virtual double GetStartParam() const;
    virtual void SetEndParam(double t);
    virtual double GetEndParam() const;
    virtual bool IsClockWiseDirection() const;
    virtual void SetBulge(double bulge);
    virtual double GetBulge() const;
    virtual void SetStartPoint(double* const p);
    virtual void SetStartPoint(double x, double y, double z);
    virtual void SetStartPoint(const CKAVOPosition& p);
    virtual void GetStartPoint(CKAVOPosition& p) const;
    virtual void SetEndPoint(double* const p);
    virtual void SetEndPoint(double x, double y, double z);
    virtual void SetEndPoint(const CKAVOPosition& p);
    virtual void GetEndPoint(CKAVOPosition& p) const;
    virtual void SetCreateType(EKAVOArcType type);
    virtual EKAVOArcType GetCreateType() const;

    void SetCenter(double x, double y, double z);
    void SetCenter(double* const p);
    void SetCenter(const CKAVOPosition& p);
    CKAVOPosition GetCenter() const;
    // Normalised here.
    void SetNormal(double x, double y, double z);
    void SetNormal(double* const v);
    void SetNormal(const CKAVOVector& v);
    CKAVOVector GetNormal() const;
    void SetRadius(double radius);
    double GetRadius() const;

  private:
    bounded_arc* m_arc;
    double m_bulge = 0.0;
    CKAVOPosition m_start;
    CKAVOPosition m_end;
    EKAVOArcType m_createType = KAVO_ARC_BY_CENTER;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
