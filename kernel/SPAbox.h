// The kernel's axis-aligned box, held by resource objects through the kernel allocator.
#ifndef KAVO_KERNEL_SPABOX_H
#define KAVO_KERNEL_SPABOX_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

class SPAtransf;

// An empty box is stored as low (+inf, +inf, +inf) and high (-inf, -inf, -inf), and low() and
// high() return exactly those, so rebuilding a box from its corners keeps it empty.
class KAVO_API SPAbox : public ACIS_OBJECT {
  public:
    // Empty.
    SPAbox();
    // The box of the single point p; a point with a NaN coordinate gives an empty box.
    explicit SPAbox(const SPAposition& p);
    // The box spanned by two corners, ordered per axis (the corners may come in any order). The
    // corners of an empty box (an axis given as +inf, -inf) or a NaN coordinate give an empty box.
    SPAbox(const SPAposition& p1, const SPAposition& p2);
    SPAbox(const SPAbox&) = default;
    SPAbox& operator=(const SPAbox&) = default;
    ~SPAbox() = default;

    // 1 for an empty box, else 0.
    logical empty() const;
    const SPAposition& low() const { return m_low; }
    const SPAposition& high() const { return m_high; }
    // The centre; (0, 0, 0) for an empty box.
    SPAposition mid() const;

    // Union with b.
    SPAbox& operator|=(const SPAbox& b);
    // The box of the eight transformed corners (not tight under rotation); empty stays empty.
    SPAbox& operator*=(const SPAtransf& t);

  private:
    void make_empty();

    SPAposition m_low;
    SPAposition m_high;
};

// The smallest box holding both; an empty operand gives the other.
SPAbox operator|(const SPAbox& a, const SPAbox& b);
// True when the closed boxes share a point (touching counts, no tolerance); an empty box
// overlaps nothing.
logical operator&&(const SPAbox& a, const SPAbox& b);
SPAbox operator*(const SPAbox& b, const SPAtransf& t);

#endif
