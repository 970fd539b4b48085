// The host's say over a polyline simplification: implemented by hosts, never by the library.
#ifndef KAVO_IKAVO_POLY_SIMPLIFY_CALL_H
#define KAVO_IKAVO_POLY_SIMPLIFY_CALL_H

namespace KAVO {
namespace ALGORITHM {

class IKAVOPolySimplifyCall {
  public:
    // Asked before the point at index is removed as a near duplicate of the point after it;
    // false keeps it.
    virtual bool CanRemovePoint(int index) = 0;
    // Asked before the span starting at point index is merged into the parallel span prevIndex
    // before it; false keeps both.
    virtual bool CanMergeSegment(int index, int prevIndex) = 0;

  protected:
    // The library never deletes a callback: it stays the host's.
    ~IKAVOPolySimplifyCall() = default;
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
