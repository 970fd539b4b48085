// The straight span of the library: from a begin point to an end point.
#ifndef KAVO_LINE_SEGMENT_H
#define KAVO_LINE_SEGMENT_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOLineSegment : public CKAVOCurve {
  public:
    CKAVOLineSegment() = default;
    CKAVOLineSegment(const CKAVOPosition& begin, const CKAVOPosition& end);
    CKAVOLineSegment(const CKAVOLineSegment&) = default;
    CKAVOLineSegment& operator=(const CKAVOLineSegment&) = default;
    ~CKAVOLineSegment() override = default;

    EKAVOCurveType GetCurveType() const override;
    bool GetLength(double& length) const override;
    // Every length is accepted: one below 0 or beyond the end gives a point on the line outside.
    bool GetPointAtLength(double length, CKAVOPosition& point) const override;
    bool GetLengthAtPoint(const CKAVOPosition& point, double& length) const override;
    bool TransformBy(const CKAVOTransf& transf) override;
    bool IsPtOnCurve(const CKAVOPosition& point, double tol) const override;
    CKAVOCurve* Clone() const override;
    bool GetBoundingBox(CKAVOBoundingBox& box) const override;

    virtual void SetBeginPoint(const CKAVOPosition& p);
    virtual void SetBeginPoint(double* const p);
    virtual void SetBeginPoint(double x, double y, double z);
    virtual const CKAVOPosition& GetBeginPoint() const;
    virtual void SetEndPoint(const CKAVOPosition& p);
    virtual void SetEndPoint(double* const p);
    virtual void SetEndPoint(double x, double y, double z);
    virtual const CKAVOPosition& GetEndPoint() const;

    CKAVOPosition getMidPt() const;

    static CKAVOLineSegment* cast(CKAVOCurve* curve);
    static const CKAVOLineSegment* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOLineSegment* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOLineSegment*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOLineSegment* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOLineSegment& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOLineSegment*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOLineSegment& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOLineSegment>;

    CKAVOPosition m_begin;
    CKAVOPosition m_end;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
