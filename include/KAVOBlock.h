// A block: X, Y and Z lengths in its own frame.
#ifndef KAVO_BLOCK_H
#define KAVO_BLOCK_H

#include <string>

#include "KAVOExport.h"
#include "KAVOPrimitive3D.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

// The numbers are stored as given, unchecked.
class KAVO_API CKAVOBlock : public CKAVOPrimitive3D {
  public:
    CKAVOBlock() = default;
    explicit CKAVOBlock(const std::string& id);
    ~CKAVOBlock() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetXLength(double value);
    virtual void SetYLength(double value);
    virtual void SetZLength(double value);
    virtual double GetXLength() const;
    virtual double GetYLength() const;
    virtual double GetZLength() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOBlock* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOBlock*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOBlock* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOBlock& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOBlock*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOBlock& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOBlock>;

    double m_XLength = 0.0;
    double m_YLength = 0.0;
    double m_ZLength = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
