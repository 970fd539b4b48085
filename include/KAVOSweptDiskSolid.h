// A disk (or ring, with an inner radius) swept along a directrix curve (owned).
#ifndef KAVO_SWEPT_DISK_SOLID_H
#define KAVO_SWEPT_DISK_SOLID_H

#include <string>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOSweptDiskSolid : public CKAVOGeometryModel {
  public:
    CKAVOSweptDiskSolid() = default;
    explicit CKAVOSweptDiskSolid(const std::string& id);
    CKAVOSweptDiskSolid(const CKAVOSweptDiskSolid&) = delete;
    CKAVOSweptDiskSolid& operator=(const CKAVOSweptDiskSolid&) = delete;
    ~CKAVOSweptDiskSolid() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule; null is logged.
    virtual bool SetDirectrix(GeometryPrimitiveResource::CKAVOCurve* directrix);
    // Stores both unless radius - innerRadius < 1e-6 (a fixed margin, not the configured
    // tolerance); a negative inner radius is not refused.
    virtual bool SetRadius(double radius, double innerRadius);
    virtual GeometryPrimitiveResource::CKAVOCurve* GetDirectrix() const;
    virtual double GetRadius() const;
    virtual double GetInnerRadius() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSweptDiskSolid* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSweptDiskSolid*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSweptDiskSolid* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSweptDiskSolid& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSweptDiskSolid*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSweptDiskSolid& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSweptDiskSolid>;

    GeometryPrimitiveResource::CKAVOCurve* m_directrix = nullptr;
    double m_radius = 0.0;
    double m_innerRadius = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
