// How far a point found on the supporting line of a line segment may lie beyond the segment. A
// point within the tolerance of an end always passes; for a bound arc any value but
// KAVO_EXTEND_NONE accepts the whole circle.
#ifndef KAVO_INTER_EXTEND_TYPE_H
#define KAVO_INTER_EXTEND_TYPE_H

namespace KAVO {
namespace ALGORITHM {

enum EKAVOInterExtendType : int {
    KAVO_EXTEND_NONE = 0,   // within the segment
    KAVO_EXTEND_BEGIN = 1,  // on the begin side of the end point (between or past begin)
    KAVO_EXTEND_END = 2,    // on the end side of the begin point (between or past end)
    KAVO_EXTEND_BOTH = 3    // anywhere on the supporting line
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
