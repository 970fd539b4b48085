// Entity life cycle, topology queries, the body transform and the entity check.
//
// Every api_* call here and in the other api_*.h headers returns an outcome and never throws.
// While the modeller is not started (modeller_started() false; a start counts for the whole
// process, see kernel/modeller.h) each call refuses with
// KERNEL_NOT_STARTED and changes nothing, except the deletions (api_del_entity,
// api_del_entity_list, delete_hit_list), which always work so that nothing leaks at shut-down.
#ifndef KAVO_KERNEL_API_TOPOLOGY_H
#define KAVO_KERNEL_API_TOPOLOGY_H

#include <cstdio>

#include "KAVOExport.h"
#include "kernel/SPAtransf.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"

// Deletes a top-level entity and everything it owns. A null entity gives KERNEL_NULL_ARGUMENT;
// an entity owned by another (a face of a body, a body transform) gives KERNEL_BAD_ARGUMENT and
// is not deleted.
KAVO_API outcome api_del_entity(ENTITY* entity);
// Deletes every top-level entity of the list (owned entities listed with their owner go with
// it; other owned ones are left) and empties the list.
KAVO_API outcome api_del_entity_list(ENTITY_LIST& list);

// An independent copy of the body, its transform included.
KAVO_API outcome api_copy_body(BODY* body, BODY*& new_body);
// An independent copy: a body gives a body, a face or an edge (free or in a body) a free face or
// edge in the body's own coordinates. Other entities give KERNEL_NOT_SUPPORTED.
KAVO_API outcome api_deep_down_copy_entity(ENTITY* entity, ENTITY*& copy);

// Append the distinct faces, edges, vertices or wires at or below the entity to the list, in the
// kernel's order (lumps, shells, faces, loops, coedges in turn). The pattern argument must be 0.
KAVO_API outcome api_get_faces(ENTITY* entity, ENTITY_LIST& list, int pattern = 0);
KAVO_API outcome api_get_edges(ENTITY* entity, ENTITY_LIST& list, int pattern = 0);
KAVO_API outcome api_get_vertices(ENTITY* entity, ENTITY_LIST& list, int pattern = 0);
KAVO_API outcome api_get_wires(ENTITY* entity, ENTITY_LIST& list, int pattern = 0);
// The top-level entity above the entity (a body gives itself).
KAVO_API outcome api_get_owner(ENTITY* entity, ENTITY*& owner);

// A body: its transform becomes old * t (t applied after the transform it had); the shape and
// the sub-entities stay. A free face or edge: t is applied to its geometry. An entity owned by a
// body gives KERNEL_BAD_ARGUMENT. A singular transform or one with a non-finite value gives
// KERNEL_BAD_ARGUMENT and changes nothing (the entity stays usable).
KAVO_API outcome api_transform_entity(ENTITY* entity, const SPAtransf& t);
// With a null new transform: bakes the body transform into the geometry, so the body carries no
// transform afterwards (its sub-entities are rebuilt). A body without transform is left as it
// is. A non-null new transform gives KERNEL_NOT_SUPPORTED; a singular or non-finite body
// transform KERNEL_BAD_ARGUMENT, the body unchanged.
KAVO_API outcome api_change_body_trans(BODY* body, TRANSFORM* new_transform,
                                       logical negate = FALSE);

// Marks a planar wire body as two-dimensional before a sweep; nothing else changes. A body that
// is not a wire body, or whose wires do not lie in one plane (within SPAresabs), gives
// KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_body_to_2d(BODY* body);

// Moves every lump and wire of from_body into to_body (placed where they are in the world; to_body
// keeps its transform) and deletes from_body. In to_body solids come first, then sheets, then
// wires. The same body twice, a null or an owned body gives an error and changes nothing.
KAVO_API outcome api_combine_body(BODY* from_body, BODY* to_body);

// Checks the entity's geometry and topology and writes a one-line report to the output (the
// standard output by default; null writes nothing). Problems give KERNEL_OPERATION_FAILED. The
// list, when given, receives the entity when it has problems.
KAVO_API outcome api_check_entity(const ENTITY* entity, ENTITY_LIST* insanities = nullptr,
                                  FILE* output = stdout);

#endif
