// The kernel's parameter interval: a plain [start, end] pair, kept exactly as given (never
// reordered, so a reversed range round-trips).
#ifndef KAVO_KERNEL_SPAINTERVAL_H
#define KAVO_KERNEL_SPAINTERVAL_H

#include "KAVOExport.h"

class KAVO_API SPAinterval {
  public:
    // [0, 0].
    SPAinterval() = default;
    SPAinterval(double start, double end) : m_start(start), m_end(end) {}

    double start_pt() const { return m_start; }
    double end_pt() const { return m_end; }
    // end - start (negative for a reversed interval).
    double length() const { return m_end - m_start; }
    double mid_pt() const { return m_start / 2.0 + m_end / 2.0; }

  private:
    double m_start = 0.0;
    double m_end = 0.0;
};

#endif
