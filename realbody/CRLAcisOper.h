// The kernel file operations and curve clipping of the director; see IAcisOper.h.
#ifndef KAVO_REALBODY_CRL_ACIS_OPER_H
#define KAVO_REALBODY_CRL_ACIS_OPER_H

#include <string>
#include <vector>

#include "IAcisOper.h"
#include "kernel/entity_list.h"

namespace KAVO {
namespace GeometryBodyResource {

class CRLAcisOper : public IAcisOper {
  public:
    using CKAVOCurve = GeometryPrimitiveResource::CKAVOCurve;
    using CKAVOLineSegment = GeometryPrimitiveResource::CKAVOLineSegment;
    using CKAVOPlane = GeometryPrimitiveResource::CKAVOPlane;

    CRLAcisOper() = default;
    CRLAcisOper(const CRLAcisOper&) = delete;
    CRLAcisOper& operator=(const CRLAcisOper&) = delete;
    ~CRLAcisOper() override = default;

    bool SaveToBinaryFile(const std::vector<IRealBody*>& bodies, const char* path) override;
    void LoadFromBinaryFile(const char* path, std::vector<IRealBody*>& output) override;
    void LoadFromBuffer(const char* data, int length, std::vector<IRealBody*>& output) override;
    bool SaveToBuffer(const std::vector<IRealBody*>& bodies, char*& data, int& length) override;
    bool SaveToTextFile(const std::vector<IRealBody*>& bodies, const char* path) override;
    void LoadFromTextFile(const char* path, std::vector<IRealBody*>& output) override;
    bool ClipSegmentByBody(const CKAVOLineSegment* segment, const IRealBody* body,
                           std::vector<CKAVOLineSegment>& output, bool keepInside,
                           double minLength) override;
    bool SplitCurveByBody(const CKAVOCurve* curve, const IRealBody* body,
                          std::vector<CKAVOCurve*>& inside,
                          std::vector<CKAVOCurve*>& outside) override;
    bool SplitCurveByPlane(const CKAVOCurve* curve, const CKAVOPlane* plane,
                           std::vector<CKAVOCurve*>& front,
                           std::vector<CKAVOCurve*>& back) override;
    void Reserved1(void*, void*, void*) override {}
    void Reserved2() override {}

    // The file a save with a null path writes: "VekSave<y>-<m>-<d>-<h>-<min>-<s>.sab" of the
    // local time, in the current working directory.
    static std::string DefaultSavePath();

  private:
    // The bodies of the library's handles among bodies (handles without a body are skipped).
    static ENTITY_LIST CollectBodies(const std::vector<IRealBody*>& bodies);
    // Appends one new handle per body of the list.
    static void AppendHandles(const ENTITY_LIST& list, std::vector<IRealBody*>& output);
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
