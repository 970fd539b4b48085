// An ordered list of curves that the composite owns.
#ifndef KAVO_COMPOSITE_CURVE_H
#define KAVO_COMPOSITE_CURVE_H

#include <unordered_set>
#include <vector>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Copies hold a clone of every member; a member that does not clone becomes a null entry.
class KAVO_API CKAVOCompositeCurve : public CKAVOCurve {
  public:
    CKAVOCompositeCurve() = default;
    CKAVOCompositeCurve(const CKAVOCompositeCurve& other);
    CKAVOCompositeCurve& operator=(const CKAVOCompositeCurve& other);
    ~CKAVOCompositeCurve() override;

    EKAVOCurveType GetCurveType() const override;
    CKAVOCurve* Clone() const override;

    // Takes ownership and appends. Refused (false): null (logged), a curve already held, and
    // a composite that holds this one (which would make the ownership circular).
    virtual bool AddCurve(CKAVOCurve* curve);
    // Deletes the held curves and takes ownership of the given ones. Curves already held are
    // kept rather than deleted, and a curve listed twice is taken once.
    virtual void SetCurves(const std::vector<CKAVOCurve*>& curves);
    virtual const std::vector<CKAVOCurve*>& GetCurves() const;
    virtual int CountOfCurve() const;
    // Deletes every member and empties the list; the closed flag stays.
    virtual void OnClearup();
    virtual void SetClosedFlag(bool closed);
    virtual bool GetClosedFlag() const;

    static CKAVOCompositeCurve* cast(CKAVOCurve* curve);
    static const CKAVOCompositeCurve* cast(const CKAVOCurve* curve);

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCompositeCurve* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCompositeCurve*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCompositeCurve* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCompositeCurve& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCompositeCurve*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCompositeCurve& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCompositeCurve>;

    void CopyFrom(const CKAVOCompositeCurve& other);
    bool Holds(const CKAVOCurve* curve);

    std::vector<CKAVOCurve*> m_curves;
    bool m_closed = false;
    // The non-null members, so that AddCurve finds a curve held already without walking the
    // list. Built on the first AddCurve after the list was changed otherwise (copies, the archive
    // reader), and kept up to date by AddCurve, SetCurves and OnClearup.
    std::unordered_set<const CKAVOCurve*> m_held;
    bool m_heldValid = true;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
