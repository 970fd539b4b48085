// An infinite straight line held as a kernel line, for the converter and the archive.
#ifndef KAVO_STRAIGHT_LINE_H
#define KAVO_STRAIGHT_LINE_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"
#include "KAVOVector.h"

class straight;

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOStraightLine : public CKAVOCurve {
  public:
    CKAVOStraightLine();
    // dir is normalised here.
    CKAVOStraightLine(const CKAVOPosition& root, const CKAVOVector& dir, double scale);
    CKAVOStraightLine(const CKAVOStraightLine& other);
    CKAVOStraightLine& operator=(const CKAVOStraightLine& other);
    ~CKAVOStraightLine() override;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    void SetBasePosition(double x, double y, double z);
    void SetBasePosition(double* const p);
    void SetBasePosition(const CKAVOPosition& p);
    CKAVOPosition GetBasePosition() const;
    // Written as given (not normalised).
    void SetDirection(double x, double y, double z);
    void SetDirection(double* const v);
    void SetDirection(const CKAVOVector& v);
    CKAVOVector GetDirection() const;
    void SetParamScaleFactor(double scale);
    double GetParamScaleFactor() const;

    static CKAVOStraightLine* cast(CKAVOCurve* curve);
    static const CKAVOStraightLine* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOStraightLine* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOStraightLine*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOStraightLine* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOStraightLine& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOStraightLine*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOStraightLine& obj, QU_SERIALIZE::DataInput* in);

  private:
    straight* m_line;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
