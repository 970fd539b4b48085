// The kernel's bounded straight line (a segment) and its nearest point to a pick ray.
#ifndef KAVO_KERNEL_BOUNDED_LINE_H
#define KAVO_KERNEL_BOUNDED_LINE_H

#include "kernel/SPAposition.h"
#include "kernel/bounded_arc.h"

// The segment from start to end: the point at parameter t is start + t (end - start), over the
// parameter range [0, 1]. A segment of zero length is allowed (every parameter gives start).
class bounded_line : public bounded_curve {
  public:
    bounded_line(const SPAposition& start, const SPAposition& end)
        : bounded_curve(0.0, 1.0), m_start(start), m_end(end) {}

    SPAposition eval_position(double t) const override { return m_start + t * (m_end - m_start); }
    // Parameter in [0, 1] of the segment point nearest the ray (a half-line: points behind its
    // root do not count). Defined for every input: a segment shorter than SPAresabs gives 0; a
    // zero ray direction measures from the root point alone; a ray parallel to the segment gives
    // the segment point nearest the root.
    double eval_t(const pick_ray& ray) const;

  private:
    SPAposition m_start;
    SPAposition m_end;
};

#endif
