// Laws: vector-valued functions of the surface parameters u and v, parsed from text, and free
// faces on the surface a law describes.
//
// The grammar: numbers (fixed or exponent notation, C locale), the parameters u and v,
// vec(a, b, c) of three scalar terms, parentheses, unary minus (also right after a binary
// operator, as in "u--1.5" or "+-2*"), binary + and - of like terms and * of a scalar with a
// scalar or a vector. The whole text must be a vector. Spaces are allowed between tokens.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_LAW_H
#define KAVO_KERNEL_LAW_H

#include <memory>

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"
#include "kernel/entity.h"
#include "kernel/outcome.h"

struct law_node;

// A reference-counted law: made with one reference by api_str_to_law; add() takes another,
// remove() drops one and deletes the law with the last.
class KAVO_API law : public ACIS_OBJECT {
  public:
    law(const law&) = delete;
    law& operator=(const law&) = delete;

    void add();
    void remove();
    // The law's value at (u, v).
    SPAposition evaluate(double u, double v) const;

  private:
    friend outcome api_str_to_law(const char* text, law** out);
    explicit law(std::unique_ptr<law_node> root);
    ~law();

    std::unique_ptr<law_node> m_root;
    int m_refs = 1;
};

// Parses the text into a new law (one reference, the caller's). A null text or out, or a text
// outside the grammar, gives KERNEL_BAD_ARGUMENT with *out set to null.
KAVO_API outcome api_str_to_law(const char* text, law** out);

// A free face on the surface of the law over the parameter box [umin, umax] x [vmin, vmax]; the
// surface's own parameters are the law's u and v. Only affine laws (a point plus u and v times
// fixed vectors) make faces: other laws give KERNEL_NOT_SUPPORTED, a box without width or a law
// whose u and v directions are parallel KERNEL_BAD_ARGUMENT. The law is not consumed.
KAVO_API outcome api_face_law(law* l, double umin, double umax, double vmin, double vmax,
                              FACE*& face);

#endif
