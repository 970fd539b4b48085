// Sweeping, skinning, covering and stitching.
//
// Profiles and paths are used as they lie in the world: a body transform is applied first. A
// body that a call changes "in place" keeps its address, loses its transform (the result is in
// world coordinates) and gets new sub-entities.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_SWEEP_H
#define KAVO_KERNEL_API_SWEEP_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"
#include "kernel/surface.h"

class KAVO_API sweep_options : public ACIS_OBJECT {
  public:
    sweep_options() = default;

    // How draft gaps are filled: 0 extends naturally, 1 rounds, 2 extends linearly. Only drafts
    // use it.
    void set_gap_type(int type) { m_gap_type = type; }
    int get_gap_type() const { return m_gap_type; }
    // Draft angle in radians; sweeps here support only 0 (any other value gives
    // KERNEL_NOT_SUPPORTED).
    void set_draft_angle(double angle) { m_draft_angle = angle; }
    double get_draft_angle() const { return m_draft_angle; }
    // Angle of a sweep about an axis, in radians, counter-clockwise about the axis direction; a
    // negative angle turns the other way, magnitudes of 2 pi and more give a full turn, 0 gives
    // KERNEL_BAD_ARGUMENT. The default is a full turn.
    void set_sweep_angle(double angle) { m_sweep_angle = angle; }
    double get_sweep_angle() const { return m_sweep_angle; }
    // TRUE (the default): a closed planar wire profile is covered first, giving a capped solid;
    // FALSE: a wire profile sweeps into a sheet.
    void set_solid(logical solid) { m_solid = solid; }
    logical get_solid() const { return m_solid; }
    // Whether to test the result for self-intersection; recorded only.
    void set_self_int_test(int test) { m_self_int_test = test; }
    int get_self_int_test() const { return m_self_int_test; }

  private:
    int m_gap_type = 0;
    double m_draft_angle = 0.0;
    double m_sweep_angle = 6.283185307179586;
    logical m_solid = TRUE;
    int m_self_int_test = 1;
};

// Sweeps along the vector (an extrusion), about the axis through root along axis (a
// revolution), or along the path (a wire body or a free edge; the profile keeps its place
// relative to the path and stays perpendicular to it where the path turns, sharp corners
// mitred). The profile is a face body or a wire body, changed in place into the result
// (new_body is null then), or a free face, which stays as it is while the result comes back as
// a new body in new_body. A zero vector, a zero axis or a null path give KERNEL_BAD_ARGUMENT;
// opts may be null (the defaults).
KAVO_API outcome api_sweep_with_options(ENTITY* profile, const SPAvector& vec, sweep_options* opts,
                                        BODY*& new_body);
KAVO_API outcome api_sweep_with_options(ENTITY* profile, const SPAposition& root,
                                        const SPAvector& axis, sweep_options* opts,
                                        BODY*& new_body);
KAVO_API outcome api_sweep_with_options(ENTITY* profile, ENTITY* path, sweep_options* opts,
                                        BODY*& new_body);
// The same sweeps without the new-body output, for body profiles (changed in place); a face
// profile gives KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_sweep_with_options(ENTITY* profile, const SPAvector& vec, sweep_options* opts);
KAVO_API outcome api_sweep_with_options(ENTITY* profile, ENTITY* path, sweep_options* opts);

class KAVO_API skin_options : public ACIS_OBJECT {
  public:
    skin_options() = default;

    // The twenty settings in the kernel's order. solid asks for end caps (a closed solid through
    // the sections); closed for a skin that returns to the first section; the fit tolerance
    // bounds the surface approximation. The others (arc length, twist, alignment, vertex
    // matching, ...) are recorded: sections are always aligned to avoid twist and their vertices
    // matched.
    void set_defaults(int arc_length, int no_twist, int align, int perpendicular, int simplify,
                      int closed, int solid, int periodic, int virtual_guides,
                      int merge_wirecoedges, int estimate_loft_tanfacs, int match_vertices,
                      int no_new_twist_vertices, int guide_curve_preference, int allow_same_uv,
                      int arc_length_u, int postprocess_stitch, int self_int_test, int gap_type,
                      double fit_tolerance);

    logical get_solid() const { return m_solid; }
    logical get_closed() const { return m_closed; }
    double get_fit_tolerance() const { return m_fit_tolerance; }

  private:
    logical m_solid = TRUE;
    logical m_closed = FALSE;
    double m_fit_tolerance = 1e-3;
    int m_recorded[17] = {};
};

// A body skinned through the section wires (wire bodies, in order), or along the path (a wire
// body) through them. The sections are used, not changed or deleted. Fewer than two sections,
// null or non-wire entries give KERNEL_BAD_ARGUMENT. A skin the engine cannot build as a sound
// body (a solid that does not close or encloses nothing) gives KERNEL_OPERATION_FAILED; along a
// path that includes sections it cannot carry along the path: the call never falls back to a
// loft that ignores the path.
KAVO_API outcome api_skin_wires(int num_wires, BODY* wires[], BODY*& body,
                                skin_options* opts = nullptr);
KAVO_API outcome api_skin_wires(int num_wires, BODY* wires[], BODY* path, BODY*& body,
                                skin_options* opts = nullptr);
// The same, the sections taken from a list of wire bodies.
KAVO_API outcome api_skin_wires(int num_wires, const ENTITY_LIST& wires, BODY*& body,
                                skin_options* opts = nullptr);
KAVO_API outcome api_skin_wires(int num_wires, const ENTITY_LIST& wires, BODY* path, BODY*& body,
                                skin_options* opts = nullptr);

// Covers every wire of the wire body with a face, in place: the body becomes a sheet body (an
// open or non-planar wire gives KERNEL_OPERATION_FAILED and leaves the body as it was). With the
// null surface the face lies on the plane through the wire (a wire within
// max(SPAresabs, SPAresfit) of a plane counts as planar; its tolerances grow to the deviation)
// and the body keeps its transform; otherwise the face lies on the given surface (world
// coordinates: a body transform is baked in first), bounding the patch the wire encloses whichever
// way it runs (a wire that bounds no valid face there gives KERNEL_OPERATION_FAILED). The new
// faces are appended to new_faces.
KAVO_API outcome api_cover_wires(BODY* wire_body, const surface& surf, ENTITY_LIST& new_faces);
// One new sheet body with one planar face bounded by the wires of the list (wire bodies, used
// and left as they are): the loop enclosing the largest area is the outer boundary, the others
// holes.
KAVO_API outcome api_cover_wire_loops(ENTITY_LIST& wires, BODY*& body);

// The area enclosed by the closed planar wire of the wire body (its arcs included), as a cover
// of it would have: never negative, whichever way the wire runs. An open or non-planar wire, or
// a body holding other than one wire, gives KERNEL_BAD_ARGUMENT with area untouched.
KAVO_API outcome api_wire_area(BODY* wire_body, double& area);

class KAVO_API tolerant_stitch_options : public ACIS_OBJECT {
  public:
    tolerant_stitch_options() = default;
    // Edges closer than this are joined.
    void set_max_stitch_tol(double tol) { m_max_tol = tol; }
    double get_max_stitch_tol() const { return m_max_tol; }
    // How coincident faces are handled; recorded only.
    void set_stch_coincident_face_handling_mode(int mode) { m_coincident_mode = mode; }
    int get_stch_coincident_face_handling_mode() const { return m_coincident_mode; }

  private:
    double m_max_tol = 1e-3;
    int m_coincident_mode = 0;
};

// Stitches the faces of the sheet bodies and free faces of the list along edges that lie within
// the stitch tolerance. One new body per connected piece, appended to output_bodies and to
// new_bodies; a piece that closes becomes a solid. Solids come first, then the other pieces, each
// group the pieces of more faces first (input order among equals). The listed bodies and faces
// are consumed (deleted). An empty list, or entries owned by a body, give KERNEL_BAD_ARGUMENT and
// change nothing.
KAVO_API outcome api_stitch(const ENTITY_LIST& to_be_stitched, ENTITY_LIST& output_bodies,
                            ENTITY_LIST& new_bodies, tolerant_stitch_options* opts = nullptr);

#endif
