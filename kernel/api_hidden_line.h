// Hidden-line views: the edges of bodies projected onto a view plane as segment entities, and an
// occlusion step that keeps only the parts of them that no face of the viewed bodies hides.
//
// The view is a parallel projection along target - eye. Its view-plane frame is fixed once from
// the eye and the target:
//   origin  the target;
//   z       normalise(eye - target), pointing to the viewer;
//   x       normalise(Z x z), Z the world z axis; the world x axis when z is parallel to Z;
//   y       z x x.
// A segment's points are (x, y, depth) in that frame: x and y in the view plane, depth along z
// (larger is nearer the viewer). Seen from above (+Z) x and y are the world's x and y measured
// from the target; seen horizontally, y is the world's up.
//
// Outcomes and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_HIDDEN_LINE_H
#define KAVO_KERNEL_API_HIDDEN_LINE_H

#include <utility>
#include <vector>

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"

// One straight piece of a projected edge: a top-level entity owned by the caller, deleted with
// api_del_entity. It refers to the edge it was computed from, whose owner chain (coedge, loop,
// face, shell, lump, body) leads to its body; that pointer is valid while the body lives and is
// not changed.
class KAVO_API IHL_SEGMENT : public ENTITY {
  public:
    IHL_SEGMENT(EDGE* edge, const SPAposition& start, const SPAposition& end)
        : m_edge(edge), m_start(start), m_end(end) {}
    const char* type_name() const override { return "IHL_SEGMENT"; }
    EDGE* edge() const { return m_edge; }
    // End points in the view frame (x, y, depth).
    const SPAposition& start_pt() const { return m_start; }
    const SPAposition& end_pt() const { return m_end; }
    // The parts of the segment that no face hides, as parameter ranges within [0, 1] from start
    // to end, in order; recorded by api_ihl_compute and applied by api_ihl_occlusion.
    const std::vector<std::pair<double, double>>& visible_parts() const { return m_visible; }
    void set_visible_parts(std::vector<std::pair<double, double>> parts) {
        m_visible = std::move(parts);
    }

  private:
    EDGE* m_edge;
    SPAposition m_start;
    SPAposition m_end;
    std::vector<std::pair<double, double>> m_visible{{0.0, 1.0}};
};

KAVO_API logical is_IHL_SEGMENT(const ENTITY* e);

// Appends to segments one IHL_SEGMENT per straight piece of every edge of the bodies' faces, each
// whole (nothing is hidden yet), with the parts the faces of all listed bodies leave visible
// recorded for api_ihl_occlusion. Edges are polygonised where they are curved; silhouettes of
// curved faces are not segments. token must be 0. perspective must be 0 (parallel projection;
// anything else gives KERNEL_NOT_SUPPORTED); the other four options are accepted and have no
// effect. An eye on the target, a non-finite point, or a listed entity that is not a body gives
// KERNEL_BAD_ARGUMENT; on any error nothing is appended.
KAVO_API outcome api_ihl_compute(ENTITY_LIST& bodies, int token, const SPAposition& eye,
                                 const SPAposition& target, int perspective, int option2,
                                 int option3, int option4, int option5, ENTITY_LIST& segments);

// Replaces every IHL_SEGMENT of the list by its visible parts, in place and in order: a hidden
// segment is deleted, a partly hidden one becomes one new segment per visible part (the old one
// deleted). Parts closer than tol in the view plane are joined, shorter ones dropped. Other
// entities in the list are left alone. A negative or non-finite tol gives KERNEL_BAD_ARGUMENT
// and changes nothing.
KAVO_API outcome api_ihl_occlusion(ENTITY_LIST& segments, double tol);

#endif
