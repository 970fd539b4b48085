// A rectangle given by two corner points, stored as given (nothing orders them).
#ifndef KAVO_RECT_H
#define KAVO_RECT_H

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVORect : public CKAVOCurve {
  public:
    CKAVORect() = default;
    CKAVORect(const CKAVOPosition& ptMax, const CKAVOPosition& ptMin);
    CKAVORect(const CKAVORect&) = default;
    CKAVORect& operator=(const CKAVORect&) = default;
    ~CKAVORect() override = default;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    virtual void SetPtMax(const CKAVOPosition& p);
    virtual void SetPtMin(const CKAVOPosition& p);
    virtual const CKAVOPosition& GetPtMax() const;
    virtual const CKAVOPosition& GetPtMin() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVORect* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVORect*& obj, void* data, unsigned int len);
    void serialize_out(CKAVORect* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVORect& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVORect*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVORect& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVORect>;

    CKAVOPosition m_ptMax;
    CKAVOPosition m_ptMin;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
