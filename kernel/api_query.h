// Geometric queries: boxes, containment, ray tests, distances, mass properties. All answers are
// in world coordinates (the body transform applied).
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_QUERY_H
#define KAVO_KERNEL_API_QUERY_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"

class WCS;

// The box around every entity of the list. wcs must be null and option 0. An empty list, or
// entities without geometry only, give KERNEL_BAD_ARGUMENT with low and high untouched.
KAVO_API outcome api_get_entity_box(const ENTITY_LIST& list, WCS* wcs, SPAposition& low,
                                    SPAposition& high, int option = 0);

enum point_containment {
    point_unknown = 0,
    point_inside = 1,
    point_boundary = 2,
    point_outside = 3
};

// Where the point lies relative to the body's solids (within SPAresabs of the boundary counts as
// boundary). A body without solids reports boundary for points on it and outside otherwise.
// use_boxes is accepted and has no effect on the answer.
KAVO_API outcome api_point_in_body(const SPAposition& point, BODY* body,
                                   point_containment& containment, logical use_boxes = TRUE);

// One hit of a ray test; the hits form a list in increasing ray parameter.
class KAVO_API hit : public ACIS_OBJECT {
  public:
    hit(double param, const SPAposition& p, ENTITY* e) : m_param(param), m_point(p), m_entity(e) {}
    hit* next() const { return m_next; }
    // Distance from the ray's start along its direction.
    double ray_param() const { return m_param; }
    const SPAposition& hit_point() const { return m_point; }
    // The face hit.
    ENTITY* entity_hit() const { return m_entity; }
    void set_next(hit* h) { m_next = h; }

  private:
    double m_param;
    SPAposition m_point;
    ENTITY* m_entity;
    hit* m_next = nullptr;
};

// Frees a hit list (null is fine).
KAVO_API void delete_hit_list(hit* list);

// The faces of the body the ray from point along direction (normalised here; a zero direction
// gives KERNEL_BAD_ARGUMENT) meets at parameters >= 0. Hits closer than SPAresabs along the ray
// are one hit, so a ray through an edge or a vertex is counted once. hits_wanted 0 gives all,
// otherwise the nearest that many. The radius is a picking tolerance for edges and vertices and
// does not change the hits on faces. hits is null when there is none (still success).
KAVO_API outcome api_raytest_body(const SPAposition& point, const SPAunit_vector& direction,
                                  double radius, int hits_wanted, BODY* body, hit*& hits);

// Closest point of the entity to the point and the distance; a point inside a solid has
// distance 0 (and is its own closest point).
KAVO_API outcome api_entity_point_distance(ENTITY* entity, const SPAposition& point,
                                           SPAposition& closest, double& distance);
// Closest points of two entities and their distance; an entity inside a solid gives 0.
KAVO_API outcome api_entity_entity_distance(ENTITY* entity1, ENTITY* entity2, SPAposition& pos1,
                                            SPAposition& pos2, double& distance);

// Volume and centre of gravity of the body's solids to the requested relative accuracy (a value
// at or below 0 asks for 1e-4). selector is accepted for every value (volume and centre are
// always computed). Sheets and wires add nothing (sheet_thickness must be 0); an empty body has
// volume 0 and centre at the origin.
KAVO_API outcome api_body_mass_pr(BODY* body, int selector, double req_rel_accy, double& volume,
                                  SPAposition& cofg, double& est_rel_accy,
                                  double sheet_thickness = 0.0);

#endif
