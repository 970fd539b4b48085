// Booleans, clash detection and lump separation.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_BOOLEAN_H
#define KAVO_KERNEL_API_BOOLEAN_H

#include "KAVOExport.h"
#include "kernel/entity.h"
#include "kernel/outcome.h"

enum BOOL_TYPE { UNION = 0, INTERSECTION = 1, SUBTRACTION = 2 };
enum NDBOOL_KEEP {
    NDBOOL_KEEP_NEITHER = 0,
    NDBOOL_KEEP_TOOL = 1,
    NDBOOL_KEEP_BLANK = 2,
    NDBOOL_KEEP_BOTH = 3
};

// The Boolean of blank and tool; type UNION, INTERSECTION or SUBTRACTION (blank minus tool).
// keep NDBOOL_KEEP_NEITHER: the blank becomes the result in place and the tool is deleted;
//      NDBOOL_KEEP_TOOL: the blank becomes the result in place, the tool survives;
//      NDBOOL_KEEP_BLANK: the result is a new body, the tool is deleted;
//      NDBOOL_KEEP_BOTH: the result is a new body, both operands survive.
// result is the blank (in place) or the new body; null on failure, when both operands stay as
// they were. The result is in the blank's coordinates and carries the blank's transform; the
// tool is placed by its own transform. Solids, sheets and wires may be mixed (a wire against a
// solid keeps the pieces of the wire inside, outside or both); coplanar faces of a result are
// merged with the edges between them, and loose result edges are chained into wires. An empty
// result (e.g. the intersection of apart solids) is an empty body, not an error.
KAVO_API outcome api_boolean(BODY* tool, BODY* blank, int type, int keep, BODY*& result);

enum body_clash_type {
    CLASH_UNKNOWN = 0,
    CLASH_NONE = 1,             // apart
    CLASH_CONTAINED = 2,        // the first body lies strictly inside the second
    CLASH_CONTAINS = 3,         // the second body lies strictly inside the first
    CLASH_CONTAINED_ABUTS = 4,  // one inside the other, their boundaries touching
    CLASH_COINCIDENT = 5,       // the same volume
    CLASH_ABUTS = 6,            // boundaries touch, no common volume
    CLASH_INTERLOCK = 7,        // the volumes overlap partly
    CLASH_UNCLASSIFIED = 8      // they touch or cross, but one of them is no solid
};

class KAVO_API body_clash_result {
  public:
    body_clash_type clash_type() const { return m_type; }
    void set_clash_type(body_clash_type t) { m_type = t; }

  private:
    body_clash_type m_type = CLASH_UNKNOWN;
};

// Classifies how the two bodies (in world coordinates) clash. Mode and behaviour must be 0 (full
// classification); touching counts as a clash (CLASH_ABUTS), only apart bodies give CLASH_NONE.
KAVO_API outcome api_clash_bodies(BODY* body1, BODY* body2, body_clash_result& result, int mode = 0,
                                  int behaviour = 0);

// Splits the body into one body per lump (and per wire). The given body is re-used as the first
// output and the others are new, all with the body's transform; the array is allocated with
// new[] and released by the caller with delete[]. A body with one piece (or none) comes back
// alone, count 1.
KAVO_API outcome api_separate_body(BODY* body, int& n_bodies, BODY**& bodies);

#endif
