// The library's solid handle: owns one kernel body (which may carry a kernel transform) and
// implements every operation of IRealBody on it. Made by the library only; see IRealBody.h.
#ifndef KAVO_REALBODY_CQURL_BODY_H
#define KAVO_REALBODY_CQURL_BODY_H

#include <vector>

#include "IRealBody.h"
#include "kernel/entity.h"

namespace KAVO {
namespace GeometryBodyResource {

class CQURLBody : public IRealBody {
  public:
    // Empty (no body yet).
    CQURLBody() = default;
    // Takes the body.
    explicit CQURLBody(BODY* body) : m_body(body) {}
    CQURLBody(const CQURLBody&) = delete;
    CQURLBody& operator=(const CQURLBody&) = delete;
    ~CQURLBody() override;

    // Deletes the body held before (unless it is the same) and takes the new one.
    void SetBody(BODY* body);
    BODY* GetBody() const { return m_body; }
    // The handle's body when the handle is one of the library's, else null.
    static BODY* BodyOf(const IRealBody* handle);

    void GetShowData(ALGORITHM::SGeoShowData& data) override;
    void GetShell(GeometryModelResource::CKAVOShell& shell) override;
    bool TransformBy(const GeometryPrimitiveResource::CKAVOTransf& transf) override;
    IRealBody* Clone() override;
    bool Subtract(const IRealBody* other) override;
    bool Unite(const IRealBody* other) override;
    bool Intersect(const IRealBody* other) override;
    bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) override;
    bool IsClash(const IRealBody* other) override;
    double GetVolume() override;
    bool GetVertices(std::vector<GeometryPrimitiveResource::CKAVOPosition>& points) override;
    void GetEdges(std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves) override;
    int GetFaceCount() override;
    bool CutByPlane(const GeometryPrimitiveResource::CKAVOPlane& plane) override;
    bool SeparateLumps(std::vector<IRealBody*>& bodies) override;
    int IsPtInBody(const GeometryPrimitiveResource::CKAVOPosition& point) override;

  private:
    // A Boolean with another handle's body as the tool (a copy when it is this handle's own).
    bool Boolean(const IRealBody* other, int type);
    // True when the body holds nothing that a union could lose: no body, or no face and no edge.
    bool IsEmpty() const;

    BODY* m_body = nullptr;
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
