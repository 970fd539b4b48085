// A planar polyline whose spans are straight or circular by their bulges.
#ifndef KAVO_POLYLINE_H
#define KAVO_POLYLINE_H

#include <vector>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// One bulge per point: bulge i belongs to the span from point i to point i + 1, the last one
// to the closing span (which exists only when the polyline is closed). A bulge is the tangent of
// a quarter of the span's included angle; |bulge| below the distance tolerance is a straight
// span; a positive bulge turns counter-clockwise about the normal.
class KAVO_API CKAVOPolyline : public CKAVOCurve {
  public:
    CKAVOPolyline();
    CKAVOPolyline(const CKAVOPolyline& other);
    CKAVOPolyline& operator=(const CKAVOPolyline& other);
    ~CKAVOPolyline() override;

    EKAVOCurveType GetCurveType() const override;
    // The sum of the span lengths; always true (fewer than two points give 0).
    bool GetLength(double& length) const override;
    bool GetPointAtLength(double length, CKAVOPosition& point) const override;
    bool GetLengthAtPoint(const CKAVOPosition& point, double& length) const override;
    // A transform with the shear flag is refused; a reflection negates every bulge.
    bool TransformBy(const CKAVOTransf& transf) override;
    bool IsPtOnCurve(const CKAVOPosition& point, double tol) const override;
    CKAVOCurve* Clone() const override;
    bool GetBoundingBox(CKAVOBoundingBox& box) const override;

    void AddPoint(const CKAVOPosition& p, double bulge);
    void AddPoint(double x, double y, double z, double bulge);
    // Before index i when i < count, else appended.
    void InsertPoint(unsigned int i, const CKAVOPosition& p, double bulge);
    void RemovePointByIndex(unsigned int i);
    // Clearup (open, normal +z), then the points with every bulge 0.
    void SetPointVec(const std::vector<CKAVOPosition>& points);
    // Empties points and bulges; open; normal +z.
    void Clearup();
    unsigned int CountOfPoint() const;
    // The origin when i is past the end.
    CKAVOPosition GetPointAt(unsigned int i) const;
    // Null when i is past the end.
    CKAVOPosition* GetPointPtrAt(unsigned int i);
    const std::vector<CKAVOPosition>& GetPoints() const;
    const std::vector<double>& GetBulges() const;
    // Nothing when i is past the end.
    void SetBulgeAt(unsigned int i, double bulge);
    // 0 when i is past the end.
    double GetBulgeAt(unsigned int i) const;
    bool HasBulges() const;
    void SetClosedFlag(bool closed);
    bool GetClosedFlag() const;
    // Stored normalised.
    void SetNormal(const CKAVOVector& normal);
    void SetNormal(double x, double y, double z);
    CKAVOVector GetNormal() const;

    // Span i as a new curve the caller owns: a line segment, or a bound arc for a bulge. Null
    // past the end, for fewer than two points, and for the closing span of an open polyline.
    CKAVOCurve* GetCurveByIndex(unsigned int i) const;
    // The span on which the length falls (the caller owns it), with point set; null when the
    // length is beyond the end.
    CKAVOCurve* GetCurveAndPtAtLength(double length, CKAVOPosition& point) const;

    static CKAVOPolyline* cast(CKAVOCurve* curve);
    static const CKAVOPolyline* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPolyline* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPolyline*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPolyline* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPolyline& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPolyline*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPolyline& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPolyline>;

    void CopyFrom(const CKAVOPolyline& other);
    unsigned int CountOfSpan() const;

    std::vector<CKAVOPosition> m_points;
    std::vector<double> m_bulges;
    CKAVOVector m_normal;
    bool m_closed = false;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
