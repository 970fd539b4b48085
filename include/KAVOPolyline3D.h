// A polyline of straight spans in space.
#ifndef KAVO_POLYLINE3D_H
#define KAVO_POLYLINE3D_H

#include <vector>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOLineSegment;

// Segment i runs from point i to point i + 1; the closing segment back to point 0 exists only
// when the polyline is closed.
class KAVO_API CKAVOPolyline3D : public CKAVOCurve {
  public:
    CKAVOPolyline3D() = default;
    CKAVOPolyline3D(const CKAVOPolyline3D& other);
    CKAVOPolyline3D& operator=(const CKAVOPolyline3D& other);
    ~CKAVOPolyline3D() override;

    EKAVOCurveType GetCurveType() const override;
    // False (length 0) for fewer than two points.
    bool GetLength(double& length) const override;
    bool GetPointAtLength(double length, CKAVOPosition& point) const override;
    // Every transform is accepted.
    bool TransformBy(const CKAVOTransf& transf) override;
    bool IsPtOnCurve(const CKAVOPosition& point, double tol) const override;
    CKAVOCurve* Clone() const override;

    void AddPoint(const CKAVOPosition& p);
    void AddPoint(double x, double y, double z);
    void InsertPoint(unsigned int i, const CKAVOPosition& p);
    // Replaces the points; the closed flag stays.
    void SetPointVec(const std::vector<CKAVOPosition>& points);
    void Clearup();
    unsigned int CountOfPoint() const;
    CKAVOPosition GetPointAt(unsigned int i) const;
    CKAVOPosition* GetPointPtrAt(unsigned int i);
    const std::vector<CKAVOPosition>& GetPoints() const;
    void SetClosedFlag(bool closed);
    bool GetClosedFlag() const;

    bool GetSegByIndex(unsigned int i, CKAVOLineSegment& seg) const;
    // The point at the length and the segment it lies on; false beyond the end.
    bool GetSegAndPtAtLength(double length, CKAVOPosition& point, CKAVOLineSegment& seg) const;

    static CKAVOPolyline3D* cast(CKAVOCurve* curve);
    static const CKAVOPolyline3D* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPolyline3D* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPolyline3D*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPolyline3D* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPolyline3D& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPolyline3D*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPolyline3D& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPolyline3D>;

    std::vector<CKAVOPosition> m_points;
    bool m_closed = false;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
