// The hidden-line operation: a view of a mesh shell as 2D line segments, the parts of the faces'
// edges that no face hides. Reached from the director; it lives there and is never deleted by
// hosts (hence no public destructor).
#ifndef KAVO_IHIDDEN_LINE_OPER_H
#define KAVO_IHIDDEN_LINE_OPER_H

#include <list>

#include "KAVOExport.h"
#include "KAVOLineSegment.h"
#include "KAVOPosition.h"
#include "KAVOShell.h"

class KAVO_API IHiddenLineOper {
  public:
    // Appends the visible segments of the shell's faces seen from eye towards target (parallel
    // projection), each from (x1, y1, 0) to (x2, y2, 0) in the view-plane frame:
    //   origin  the target;
    //   z       normalise(eye - target), pointing to the viewer;
    //   x       normalise(Z x z), Z the world z axis; the world x axis when z is parallel to Z;
    //   y       z x x.
    // Seen from above, x and y are the world's measured from the target; seen horizontally, y
    // is the world's up. An edge shared by several faces is drawn once. Lines already in the
    // list stay in front of the new ones. Each face of the stream is n followed by |n| point
    // indices (the sign of n is ignored); a stream with an index outside the point list, a
    // count running past its end or a count of INT_MIN is rejected whole: nothing appended.
    virtual void ComputeHiddenLines(
        const KAVO::GeometryModelResource::CKAVOShell& shell,
        const KAVO::GeometryPrimitiveResource::CKAVOPosition& eye,
        const KAVO::GeometryPrimitiveResource::CKAVOPosition& target,
        std::list<KAVO::GeometryPrimitiveResource::CKAVOLineSegment>& lines) = 0;

  protected:
    IHiddenLineOper() = default;
    IHiddenLineOper(const IHiddenLineOper&) = default;
    IHiddenLineOper& operator=(const IHiddenLineOper&) = default;
    ~IHiddenLineOper() = default;
};

#endif
