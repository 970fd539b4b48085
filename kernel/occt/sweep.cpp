// Sweeping, skinning, covering and stitching.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Precision.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax1.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/occt/construct_bridge.h"

namespace {

// Builds sheets and solids from wires and faces with the OCCT engine: sweeps, skins, covers and
// stitched bodies. The three sweeps share one path: read_profile gathers faces and wires in world
// coordinates, each is swept into a piece, and compound_of and deliver write the pieces into the
// profile body or a new one. Skinning goes from section_wires to loft, or to skin_along when a
// path is given, and sound_skin judges the result. The work runs inside kernel_call, so an engine
// exception becomes an error outcome. Bodies are written after the pieces have been built, so a
// failed sweep leaves its profile as it was.
constexpr double two_pi = 6.283185307179586;

// Taking the largest keeps the tolerance at or above the engine's own confusion distance, however
// small the kernel's two tolerances are.
double cover_tol() {
    return std::max(
        {static_cast<double>(SPAresabs), static_cast<double>(SPAresfit), Precision::Confusion()});
}

// The explorer visits uses, not distinct faces: a face shared by two solids of the shape comes out
// twice.
std::vector<TopoDS_Face> faces_of(const TopoDS_Shape& s) {
    std::vector<TopoDS_Face> out;
    for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) {
        out.push_back(TopoDS::Face(ex.Current()));
    }
    return out;
}

// The wires directly under a body compound (a wire body's wires), not those of its faces.
std::vector<TopoDS_Wire> body_wires(const TopoDS_Shape& s) {
    std::vector<TopoDS_Wire> out;
    // The iterator goes down one level only and applies the location and orientation of s, so the
    // wires come out in the coordinates of s itself.
    for (TopoDS_Iterator it(s); it.More(); it.Next()) {
        if (it.Value().ShapeType() == TopAbs_WIRE) {
            out.push_back(TopoDS::Wire(it.Value()));
        }
    }
    return out;
}

// What a sweep starts from: faces and wires in world coordinates.
struct profile_shapes {
    std::vector<TopoDS_Face> faces;
    std::vector<TopoDS_Wire> wires;  // open or uncovered wires (swept into sheets)
    BODY* in_place = nullptr;        // the body that receives the result, or null
};

// Sorts a face or a body into what is swept into solids and what is swept into sheets. Other
// entity types are refused, and so is a body with neither faces nor wires directly under its
// compound.
outcome read_profile(ENTITY* profile, const sweep_options& opts, profile_shapes& out) {
    if (!profile) {
        return outcome(KERNEL_NULL_ARGUMENT);
    }
    if (is_FACE(profile)) {
        const TopoDS_Shape s = world_shape(profile);
        // The face belongs to some other owner or to the caller, so in_place stays null and
        // deliver makes a new body.
        out.faces.push_back(TopoDS::Face(s));
        return outcome();
    }
    BODY* body = dynamic_cast<BODY*>(profile);
    if (!body) {
        return outcome(KERNEL_BAD_ARGUMENT);
    }
    const TopoDS_Shape s = world_shape(body);
    out.faces = faces_of(s);
    for (const TopoDS_Wire& w : body_wires(s)) {
        TopoDS_Face f;
        // Without the solid option even a closed wire stays a wire and gives a sheet. With it, a
        // closed wire is filled first so that its sweep is a solid.
        if (opts.get_solid() && BRep_Tool::IsClosed(w)) {
            f = planar_face(w, {}, cover_tol());
        }
        // A closed wire for which no planar face can be made is not an error: it joins the open
        // wires and is swept into a sheet.
        if (!f.IsNull()) {
            out.faces.push_back(f);
        } else {
            out.wires.push_back(w);
        }
    }
    if (out.faces.empty() && out.wires.empty()) {
        return outcome(KERNEL_BAD_ARGUMENT);
    }
    out.in_place = body;
    return outcome();
}

// Puts the swept result where the call says: into the profile body, or into a new body.
outcome deliver(const profile_shapes& p, const TopoDS_Shape& result, BODY*& new_body) {
    // Stays null when the result goes into the profile body, which is how a caller tells the two
    // cases apart.
    new_body = nullptr;
    if (p.in_place) {
        set_body_shape(p.in_place, result);
        // The result is already in world coordinates, so the old transform must go. With a move of
        // 10 along x, a point at x = 1 in the body was swept at x = 11; keeping the transform
        // would put it at 21.
        set_body_transf(p.in_place, nullptr);
        return outcome();
    }
    new_body = make_body(result);
    return outcome();
}

// Even a single piece is wrapped, so callers hand on a compound in each case.
TopoDS_Compound compound_of(const std::vector<TopoDS_Shape>& shapes) {
    BRep_Builder b;
    TopoDS_Compound c;
    b.MakeCompound(c);
    for (const TopoDS_Shape& s : shapes) {
        b.Add(c, s);
    }
    return c;
}

// A draft angle is refused rather than ignored, since none of the sweeps here applies one. Angles
// up to 1e-12 either way count as zero.
outcome check_draft(const sweep_options& opts) {
    return std::fabs(opts.get_draft_angle()) > 1e-12 ? outcome(KERNEL_NOT_SUPPORTED) : outcome();
}

// A solid whose shell came out inward is turned outward.
TopoDS_Shape outward(const TopoDS_Shape& solid) {
    // Shells and other sheets pass through unchanged, so loft can call this without knowing
    // whether the engine gave it a solid.
    if (solid.ShapeType() != TopAbs_SOLID) {
        return solid;
    }
    TopoDS_Solid s = TopoDS::Solid(solid);
    BRepLib::OrientClosedSolid(s);
    return s;
}

// The spine of a path entity in world coordinates: one connected wire.
bool path_wire(ENTITY* path, TopoDS_Wire& spine) {
    if (!path) {
        return false;
    }
    const TopoDS_Shape s = world_shape(path);
    if (is_EDGE(path)) {
        BRepBuilderAPI_MakeWire mk(TopoDS::Edge(s));
        if (!mk.IsDone()) {
            return false;
        }
        spine = mk.Wire();
        return true;
    }
    if (!is_BODY(path) && !is_WIRE(path)) {
        return false;
    }
    // A wire entity's shape is the wire itself. body_wires looks for wires below a shape and would
    // find only edges there, so the wire is put in the list directly.
    const std::vector<TopoDS_Wire> ws =
        is_WIRE(path) ? std::vector<TopoDS_Wire>{TopoDS::Wire(s)} : body_wires(s);
    // No wire leaves nothing to follow, and with several there is no telling which one is the
    // spine.
    if (ws.size() != 1) {
        return false;
    }
    spine = ws.front();
    return true;
}

// One closed profile wire along the spine: a solid (true) or the swept sheet (false).
TopoDS_Shape pipe_of_wire(const TopoDS_Wire& spine, const TopoDS_Wire& w, bool solid) {
    BRepOffsetAPI_MakePipeShell pipe(spine);
    // False selects the corrected Frenet frame, which does not flip the profile where the spine's
    // curvature changes side, as the plain Frenet frame can.
    pipe.SetMode(Standard_False);
    pipe.SetTransitionMode(BRepBuilderAPI_RightCorner);
    // The two flags are contact and correction. With both off the profile is neither moved to
    // touch the spine nor turned square to it: it is swept from where it lies.
    pipe.Add(w, Standard_False, Standard_False);
    pipe.Build();
    if (!pipe.IsDone()) {
        return TopoDS_Shape();
    }
    // MakeSolid closes the ends of the built shell, so it must follow Build, and it fails for an
    // open profile. Open wires therefore come here only with solid false.
    if (solid && !pipe.MakeSolid()) {
        return TopoDS_Shape();
    }
    return solid ? outward(pipe.Shape()) : pipe.Shape();
}

// The volume is signed: a solid whose faces point inward gives a negative value, which is why
// pipe_of_face tests for more than zero and not just for zero.
double volume(const TopoDS_Shape& s) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(s, props);
    return props.Mass();
}

// Whether the engine's skin is a body at all: valid, and a solid that encloses volume where one
// was asked for (the engine can return shells that do not close, or flat solids).
bool sound_skin(const TopoDS_Shape& s, bool solid) {
    // Null is tested first because the analyzer needs a shape to look at.
    if (s.IsNull() || !BRepCheck_Analyzer(s).IsValid()) {
        return false;
    }
    // Settles two cases at once: a sheet was asked for, and any valid shape will do (true), or a
    // solid was asked for and something else came (false). Only a solid that was asked for goes on
    // to the volume test.
    if (!solid || s.ShapeType() != TopAbs_SOLID) {
        return !solid;
    }
    GProp_GProps props;
    // The last argument counts closed shells only, so a solid with a gap in its shell adds no
    // volume and fails the test below, as a flat one does.
    BRepGProp::VolumeProperties(s, props, Standard_True);
    return props.Mass() > 0.0;
}

// A face (holes included) along the spine. Corners of the spine are mitred: every wire goes
// through a pipe shell, and the holes' pipes are cut from the outer one.
TopoDS_Shape pipe_of_face(const TopoDS_Wire& spine, const TopoDS_Face& face) {
    // Null for a face without any wire, such as a whole closed surface; the engine's face sweep
    // below then takes over.
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    TopoDS_Shape solid;
    if (!outer.IsNull()) {
        solid = pipe_of_wire(spine, outer, true);
    }
    if (solid.IsNull() || volume(solid) <= 0.0) {
        // Faces without a plain boundary: the engine's face sweep.
        BRepOffsetAPI_MakePipe pipe(spine, face);
        pipe.Build();
        return pipe.IsDone() ? pipe.Shape() : TopoDS_Shape();
    }
    // The remaining wires are the holes. IsSame ignores orientation, so the outer wire is
    // recognised whichever way it runs.
    for (TopoDS_Iterator it(face); it.More(); it.Next()) {
        if (it.Value().ShapeType() != TopAbs_WIRE || it.Value().IsSame(outer)) {
            continue;
        }
        // The hole is swept as a solid along the same spine, so its corners are mitred like the
        // outer ones. A 10 by 10 square with a 2 by 2 hole, swept 5 along its normal, gives 500 -
        // 20 = 480.
        const TopoDS_Shape hole = pipe_of_wire(spine, TopoDS::Wire(it.Value()), true);
        if (hole.IsNull()) {
            return TopoDS_Shape();
        }
        BRepAlgoAPI_Cut cut(solid, hole);
        // A failed cut gives up the whole face; returning the solid so far would silently fill the
        // hole.
        if (!cut.IsDone() || cut.HasErrors()) {
            return TopoDS_Shape();
        }
        solid = cut.Shape();
    }
    return solid;
}

// Takes exactly one wire from each body, in world coordinates and in the caller's order, which is
// the order of the skin. When ok comes back false the list may be partly filled and must not be
// used.
std::vector<TopoDS_Wire> section_wires(int n, BODY* const wires[], bool& ok) {
    std::vector<TopoDS_Wire> out;
    ok = n >= 2 && wires;
    for (int i = 0; ok && i < n; ++i) {
        if (!wires[i]) {
            ok = false;
            break;
        }
        const std::vector<TopoDS_Wire> ws = body_wires(world_shape(wires[i]));
        if (ws.size() != 1) {
            ok = false;
            break;
        }
        out.push_back(ws.front());
    }
    return out;
}

TopoDS_Shape loft(const std::vector<TopoDS_Wire>& sections, const skin_options& opts) {
    const bool closed = opts.get_closed() != FALSE;
    // One open section is enough to make the whole loft a sheet, even when the solid option is
    // set, because its ends could not be capped.
    const bool all_closed = std::all_of(sections.begin(), sections.end(), [](const TopoDS_Wire& w) {
        return BRep_Tool::IsClosed(w);
    });
    // The second argument turns ruled surfaces off, so the skin is smooth across the sections
    // instead of straight between neighbours. The third is the fit tolerance, kept at or above the
    // engine's confusion distance.
    BRepOffsetAPI_ThruSections thru(opts.get_solid() && all_closed ? Standard_True : Standard_False,
                                    Standard_False,
                                    std::max(opts.get_fit_tolerance(), Precision::Confusion()));
    for (const TopoDS_Wire& w : sections) {
        thru.AddWire(w);
    }
    if (closed) {
        // The first section is added once more at the end, so that sections A, B, C are skinned as
        // A, B, C, A.
        thru.AddWire(sections.front());
    }
    // Lets the engine match the sections' edge counts and starting points before it builds, which
    // keeps the skin from twisting between wires that start at different corners.
    thru.CheckCompatibility(Standard_True);
    thru.Build();
    if (!thru.IsDone()) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape s = outward(thru.Shape());
    return sound_skin(s, opts.get_solid() && all_closed) ? s : TopoDS_Shape();
}

// Skins the sections along a spine with the same frame, corner and placement settings as
// pipe_of_wire. Of the options only get_solid is read here; get_closed and get_fit_tolerance act
// in loft.
TopoDS_Shape skin_along(const TopoDS_Wire& spine, const std::vector<TopoDS_Wire>& sections,
                        const skin_options& opts) {
    BRepOffsetAPI_MakePipeShell pipe(spine);
    pipe.SetMode(Standard_False);
    pipe.SetTransitionMode(BRepBuilderAPI_RightCorner);
    for (const TopoDS_Wire& w : sections) {
        pipe.Add(w, Standard_False, Standard_False);
    }
    pipe.Build();
    if (!pipe.IsDone()) {
        return TopoDS_Shape();
    }
    const bool solid = opts.get_solid() &&
                       std::all_of(sections.begin(), sections.end(),
                                   [](const TopoDS_Wire& w) { return BRep_Tool::IsClosed(w); });
    if (solid && !pipe.MakeSolid()) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape s = solid ? outward(pipe.Shape()) : pipe.Shape();
    return sound_skin(s, solid) ? s : TopoDS_Shape();
}

// Common end of the api_skin_wires forms: a null path means a loft. `body` is assigned only on
// success, so after an error the caller's pointer holds what it held before.
outcome skin(int n, BODY* const wires[], BODY* path, BODY*& body, skin_options* opts) {
    return kernel_call([&]() {
        const skin_options defaults;
        const skin_options& o = opts ? *opts : defaults;
        bool ok = false;
        const std::vector<TopoDS_Wire> sections = section_wires(n, wires, ok);
        if (!ok) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        TopoDS_Shape result;
        if (path) {
            TopoDS_Wire spine;
            if (!path_wire(path, spine)) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
            // No plain loft instead: it would ignore the path and cut its bends.
            result = skin_along(spine, sections, o);
        } else {
            result = loft(sections, o);
        }
        if (result.IsNull()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        body = make_body(result);
        return outcome();
    });
}

// Turns an entity list into the array that skin takes. The stated count must equal the list's, and
// an entry that is not a body clears ok; the last pointer may then be null, so callers test ok
// first.
std::vector<BODY*> bodies_of_list(int n, const ENTITY_LIST& list, bool& ok) {
    std::vector<BODY*> out;
    ok = n == list.count();
    for (int i = 0; ok && i < list.count(); ++i) {
        BODY* b = dynamic_cast<BODY*>(list[i]);
        ok = b != nullptr;
        out.push_back(b);
    }
    return out;
}

// A copy of the wire with new edges and vertices (sharing their curves and points, which
// nothing changes in place), so that what is added to the copy leaves the wire as it was. Much
// cheaper than the engine's general copy, which maps every sub-shape to its ancestors first.
TopoDS_Wire copied_wire(const TopoDS_Wire& w) {
    // Keyed by TShape, without location or orientation, so that all uses of one vertex or edge
    // meet in one copy. A closed wire of four edges uses vertices eight times and gets four vertex
    // copies; a copy for each use would leave the edges unconnected.
    std::unordered_map<const TopoDS_TShape*, Handle(TopoDS_TShape)> copies;
    // The shape as it is used there, on the copy of its TShape (made once).
    const auto copy_of = [&copies](const TopoDS_Shape& s, bool& fresh) {
        Handle(TopoDS_TShape)& c = copies[s.TShape().get()];
        fresh = c.IsNull();
        if (fresh) {
            // EmptyCopied gives a new TShape with the same geometry but no sub-shapes, so the
            // vertices have to be added separately.
            c = s.EmptyCopied().TShape();
        }
        TopoDS_Shape out;
        out.TShape(c);
        out.Location(s.Location());
        out.Orientation(s.Orientation());
        return out;
    };
    BRep_Builder b;
    TopoDS_Wire out;
    b.MakeWire(out);
    for (TopoDS_Iterator it(w, Standard_False, Standard_False); it.More(); it.Next()) {
        const TopoDS_Shape& e = it.Value();
        bool fresh = false;
        TopoDS_Shape ne = copy_of(e, fresh);
        // An edge that the wire uses twice, such as a seam, is filled on its first use only;
        // filling it again would give it its vertices twice.
        if (fresh) {
            for (TopoDS_Iterator vi(e, Standard_False, Standard_False); vi.More(); vi.Next()) {
                bool unused = false;
                b.Add(ne, copy_of(vi.Value(), unused));
            }
            ne.Closed(e.Closed());
        }
        b.Add(out, ne);
    }
    out.Closed(w.Closed());
    // Location and orientation are set last because the builder stores children relative to their
    // parent. Set before the edges were added, they would have been taken out of each edge again.
    out.Location(w.Location());
    out.Orientation(w.Orientation());
    return TopoDS::Wire(out);
}

// A copy of every closed wire of the listed wire bodies, in world coordinates.
bool loops_of(const ENTITY_LIST& list, std::vector<TopoDS_Wire>& loops) {
    for (int i = 0; i < list.count(); ++i) {
        BODY* b = dynamic_cast<BODY*>(list[i]);
        if (!b) {
            return false;
        }
        for (const TopoDS_Wire& w : body_wires(world_shape(b))) {
            // One open wire refuses the whole list, since it bounds neither a face nor a hole.
            if (!BRep_Tool::IsClosed(w)) {
                return false;
            }
            loops.push_back(copied_wire(w));
        }
    }
    return !loops.empty();
}

// The face on the surface bounded by the wire. The engine bounds the side the wire's sense
// gives, which on a curved surface may be no face at all: the sense that bounds a valid face of
// positive area is taken.
TopoDS_Face face_on(const Handle(Geom_Surface) & surf, const TopoDS_Wire& w) {
    // The wire's own sense is tried first and the reversed one only when that gives no usable
    // face.
    for (const TopoDS_Wire& sense : {w, TopoDS::Wire(w.Reversed())}) {
        BRepBuilderAPI_MakeFace mk(surf, sense, Standard_True);
        if (!mk.IsDone()) {
            continue;
        }
        ShapeFix_Face fix(mk.Face());
        fix.Perform();
        const TopoDS_Face f = fix.Face();
        GProp_GProps props;
        BRepGProp::SurfaceProperties(f, props);
        // A face that covers the wrong side of the wire can come out with negative area, so the
        // sign is tested as well as validity.
        if (props.Mass() > 0.0 && BRepCheck_Analyzer(f).IsValid()) {
            return f;
        }
    }
    return TopoDS_Face();
}

double loop_area(const TopoDS_Wire& w) {
    const TopoDS_Face f = planar_face(w, {}, cover_tol());
    if (f.IsNull()) {
        // No real area can be negative, as the result below is an absolute value, so -1 marks a
        // wire that no planar face could be made for.
        return -1.0;
    }
    GProp_GProps props;
    BRepGProp::SurfaceProperties(f, props);
    return std::fabs(props.Mass());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sweeps

outcome api_sweep_with_options(ENTITY* profile, const SPAvector& vec, sweep_options* opts,
                               BODY*& new_body) {
    return kernel_call([&]() {
        const sweep_options defaults;
        const sweep_options& o = opts ? *opts : defaults;
        if (!check_draft(o).ok()) {
            return check_draft(o);
        }
        // A NaN length passes the first comparison, as comparisons with NaN are false, and is
        // caught by the second.
        if (vec.len() <= kernel_point_tol() || !std::isfinite(vec.len())) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        profile_shapes p;
        const outcome r = read_profile(profile, o, p);
        if (!r.ok()) {
            return r;
        }
        std::vector<TopoDS_Shape> pieces;
        for (const TopoDS_Face& f : p.faces) {
            // A face sweeps into a solid and a wire into a sheet. The flags share the profile's
            // geometry instead of copying it and use plain surfaces such as planes where they fit.
            // The conversion to a shape throws when the prism was not built, and kernel_call
            // reports that as KERNEL_EXCEPTION.
            pieces.push_back(BRepPrimAPI_MakePrism(f, to_gp(vec), Standard_False, Standard_True));
        }
        for (const TopoDS_Wire& w : p.wires) {
            pieces.push_back(BRepPrimAPI_MakePrism(w, to_gp(vec), Standard_False, Standard_True));
        }
        return deliver(p, compound_of(pieces), new_body);
    });
}

outcome api_sweep_with_options(ENTITY* profile, const SPAposition& root, const SPAvector& axis,
                               sweep_options* opts, BODY*& new_body) {
    return kernel_call([&]() {
        const sweep_options defaults;
        const sweep_options& o = opts ? *opts : defaults;
        if (!check_draft(o).ok()) {
            return check_draft(o);
        }
        const double angle = o.get_sweep_angle();
        const bool finite_axis = std::isfinite(root.x()) && std::isfinite(root.y()) &&
                                 std::isfinite(root.z()) && std::isfinite(axis.len());
        // Checked before the gp_Dir below is built, because that constructor throws on a vector of
        // no length.
        if (!finite_axis || axis.len() <= 1e-12 || !std::isfinite(angle) ||
            std::fabs(angle) <= 1e-12) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        profile_shapes p;
        const outcome r = read_profile(profile, o, p);
        if (!r.ok()) {
            return r;
        }
        gp_Dir dir(to_gp(axis));
        // A negative angle becomes a positive turn about the reversed axis: -90 degrees about +z
        // is 90 degrees about -z. The code below therefore handles positive turns only.
        if (angle < 0.0) {
            dir.Reverse();
        }
        const gp_Ax1 ax(to_gp(root), dir);
        // More than a full turn is cut to one, as the result would overlap itself: an angle of 7.0
        // gives 6.283185307179586.
        const double turn = std::min(std::fabs(angle), two_pi);
        std::vector<TopoDS_Shape> pieces;
        auto revolve = [&](const TopoDS_Shape& s) {
            // A full turn uses the constructor without an angle, which closes the shape on itself
            // and leaves no start and end faces.
            BRepPrimAPI_MakeRevol mk = turn >= two_pi
                                           ? BRepPrimAPI_MakeRevol(s, ax, Standard_False)
                                           : BRepPrimAPI_MakeRevol(s, ax, turn, Standard_False);
            mk.Build();
            if (!mk.IsDone()) {
                return false;
            }
            pieces.push_back(mk.Shape());
            return true;
        };
        for (const TopoDS_Face& f : p.faces) {
            if (!revolve(f)) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
        }
        for (const TopoDS_Wire& w : p.wires) {
            if (!revolve(w)) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
        }
        // Reached only when all pieces were made; the returns above leave the profile body
        // untouched.
        return deliver(p, compound_of(pieces), new_body);
    });
}

outcome api_sweep_with_options(ENTITY* profile, ENTITY* path, sweep_options* opts,
                               BODY*& new_body) {
    return kernel_call([&]() {
        const sweep_options defaults;
        const sweep_options& o = opts ? *opts : defaults;
        if (!check_draft(o).ok()) {
            return check_draft(o);
        }
        TopoDS_Wire spine;
        // The profile cannot be its own path. The path is also resolved before the profile is
        // read, so a bad path is reported first.
        if (!path || profile == path || !path_wire(path, spine)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        profile_shapes p;
        const outcome r = read_profile(profile, o, p);
        if (!r.ok()) {
            return r;
        }
        std::vector<TopoDS_Shape> pieces;
        for (const TopoDS_Face& f : p.faces) {
            const TopoDS_Shape s = pipe_of_face(spine, f);
            if (s.IsNull()) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
            pieces.push_back(s);
        }
        for (const TopoDS_Wire& w : p.wires) {
            // These wires are open, not planar, or were not to be made solid, so each gives a
            // sheet.
            const TopoDS_Shape s = pipe_of_wire(spine, w, false);
            if (s.IsNull()) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
            pieces.push_back(s);
        }
        return deliver(p, compound_of(pieces), new_body);
    });
}

namespace {

// The forms without a new body: only wires and edges, which are swept in place.
template <typename Along>
outcome sweep_in_place(ENTITY* profile, const Along& along, sweep_options* opts) {
    if (is_FACE(profile)) {
        // The result of a face sweep is a new body, which this form cannot hand back.
        return outcome(KERNEL_BAD_ARGUMENT);
    }
    BODY* unused = nullptr;
    // The type of `along` picks the vector or the path sweep. With faces refused above, a profile
    // that succeeds is a body and receives the result itself, so `unused` is expected to stay
    // null.
    const outcome r = api_sweep_with_options(profile, along, opts, unused);
    if (unused) {
        delete unused;
    }
    return r;
}

}  // namespace

outcome api_sweep_with_options(ENTITY* profile, const SPAvector& vec, sweep_options* opts) {
    return sweep_in_place(profile, vec, opts);
}

outcome api_sweep_with_options(ENTITY* profile, ENTITY* path, sweep_options* opts) {
    return sweep_in_place(profile, path, opts);
}

// ---------------------------------------------------------------------------------------------
// Skinning

void skin_options::set_defaults(int arc_length, int no_twist, int align, int perpendicular,
                                int simplify, int closed, int solid, int periodic,
                                int virtual_guides, int merge_wirecoedges,
                                int estimate_loft_tanfacs, int match_vertices,
                                int no_new_twist_vertices, int guide_curve_preference,
                                int allow_same_uv, int arc_length_u, int postprocess_stitch,
                                int self_int_test, int gap_type, double fit_tolerance) {
    // The order is not quite that of the parameters: closed, solid and fit_tolerance have members
    // of their own, and guide_curve_preference comes last instead of before allow_same_uv. Code
    // that reads m_recorded by index depends on this order.
    const int recorded[17] = {arc_length,
                              no_twist,
                              align,
                              perpendicular,
                              simplify,
                              periodic,
                              virtual_guides,
                              merge_wirecoedges,
                              estimate_loft_tanfacs,
                              match_vertices,
                              no_new_twist_vertices,
                              allow_same_uv,
                              arc_length_u,
                              postprocess_stitch,
                              self_int_test,
                              gap_type,
                              guide_curve_preference};
    std::copy(recorded, recorded + 17, m_recorded);
    // Any value other than zero is stored as TRUE, so a caller's 5 and 1 mean the same.
    m_closed = closed ? TRUE : FALSE;
    m_solid = solid ? TRUE : FALSE;
    m_fit_tolerance = fit_tolerance;
}

outcome api_skin_wires(int num_wires, BODY* wires[], BODY*& body, skin_options* opts) {
    return skin(num_wires, wires, nullptr, body, opts);
}

outcome api_skin_wires(int num_wires, BODY* wires[], BODY* path, BODY*& body, skin_options* opts) {
    // Without this test a missing path would reach skin as null and quietly become a plain loft.
    if (!path) {
        return outcome(KERNEL_NULL_ARGUMENT);
    }
    return skin(num_wires, wires, path, body, opts);
}

outcome api_skin_wires(int num_wires, const ENTITY_LIST& wires, BODY*& body, skin_options* opts) {
    bool ok = false;
    std::vector<BODY*> list = bodies_of_list(num_wires, wires, ok);
    if (!ok) {
        return outcome(KERNEL_BAD_ARGUMENT);
    }
    return skin(num_wires, list.data(), nullptr, body, opts);
}

outcome api_skin_wires(int num_wires, const ENTITY_LIST& wires, BODY* path, BODY*& body,
                       skin_options* opts) {
    bool ok = false;
    std::vector<BODY*> list = bodies_of_list(num_wires, wires, ok);
    if (!ok) {
        return outcome(KERNEL_BAD_ARGUMENT);
    }
    // Goes through the array form so that its test for a null path applies here too.
    return api_skin_wires(num_wires, list.data(), path, body, opts);
}

// ---------------------------------------------------------------------------------------------
// Covering

outcome api_cover_wires(BODY* wire_body, const surface& surf, ENTITY_LIST& new_faces) {
    return kernel_call([&]() {
        if (!wire_body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // A null surface asks for planar faces, each in the plane of its own wire.
        const bool on_surface = !surf.is_null();
        if (on_surface && body_transf(wire_body)) {
            // The given surface lies in the world: the wire goes there first.
            set_body_shape(wire_body, world_shape(wire_body));
            // The shape now contains the transform, so it is removed after world_shape has read
            // it; otherwise the wire would be moved twice. The wire keeps its place in the world,
            // also when covering fails further down.
            set_body_transf(wire_body, nullptr);
        }
        // Read in body coordinates, unlike the sweeps: planar faces are made there, and the body's
        // transform, if it has one, goes on placing them.
        const std::vector<TopoDS_Wire> ws = body_wires(shape_of(wire_body));
        if (ws.empty()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        std::vector<TopoDS_Shape> faces;
        for (const TopoDS_Wire& w : ws) {
            if (!BRep_Tool::IsClosed(w)) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
            TopoDS_Face f;
            if (on_surface) {
                f = face_on(surf.impl()->geometry, w);
            } else {
                f = planar_face(w, {}, cover_tol());
            }
            if (f.IsNull()) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
            // Each wire gets a face of its own, so a wire lying inside another does not become a
            // hole; api_cover_wire_loops does that.
            faces.push_back(f);
        }
        // Done once all wires are covered, so a wire that fails leaves the body with its wires.
        // The faces are fetched afterwards because replacing the shape deletes the old
        // sub-entities.
        set_body_shape(wire_body, compound_of(faces));
        ENTITY_LIST made;
        api_get_faces(wire_body, made);
        new_faces.add(made);
        return outcome();
    });
}

outcome api_cover_wire_loops(ENTITY_LIST& wires, BODY*& body) {
    return kernel_call([&]() {
        std::vector<TopoDS_Wire> loops;
        if (!loops_of(wires, loops)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // The loop of the largest area is the outer one; every loop is checked against its plane
        // when the face is made.
        std::size_t outer = 0;
        double best = -1.0;
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const double a = wire_vector_area(loops[i]).Modulus();
            // Being strict, the comparison keeps the first of equal loops. Areas of 4, 100 and 9
            // make the second loop the outer one and the other two holes.
            if (a > best) {
                best = a;
                outer = i;
            }
        }
        std::vector<TopoDS_Wire> holes;
        for (std::size_t i = 0; i < loops.size(); ++i) {
            if (i != outer) {
                holes.push_back(loops[i]);
            }
        }
        const TopoDS_Face f = planar_face(loops[outer], holes, cover_tol());
        if (f.IsNull()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        // The body is new and the listed wire bodies stay as they are, since the loops are copies
        // of their wires.
        body = make_body(f);
        return outcome();
    });
}

outcome api_wire_area(BODY* wire_body, double& area) {
    return kernel_call([&]() {
        if (!wire_body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // World coordinates make the body's transform count: a unit square in a body scaled by 2
        // has an area of 4. `area` is written only on success.
        const std::vector<TopoDS_Wire> ws = body_wires(world_shape(wire_body));
        if (ws.size() != 1 || !BRep_Tool::IsClosed(ws.front())) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const double a = loop_area(ws.front());
        if (a < 0.0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        area = a;
        return outcome();
    });
}

// ---------------------------------------------------------------------------------------------
// Stitching

outcome api_stitch(const ENTITY_LIST& to_be_stitched, ENTITY_LIST& output_bodies,
                   ENTITY_LIST& new_bodies, tolerant_stitch_options* opts) {
    return kernel_call([&]() {
        if (to_be_stitched.count() == 0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        std::vector<ENTITY*> inputs;
        const double tol = opts ? opts->get_max_stitch_tol() : 1e-3;
        BRepBuilderAPI_Sewing sewing(std::max(tol, Precision::Confusion()));
        int nfaces = 0;
        for (int i = 0; i < to_be_stitched.count(); ++i) {
            ENTITY* e = to_be_stitched[i];
            // Only entities without an owner are accepted, because the inputs are deleted at the
            // end and a sub-entity is its body's to delete.
            if (impl_of(e).owner || (!is_BODY(e) && !is_FACE(e))) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
            inputs.push_back(e);
            // Faces from bodies with different transforms meet only in world coordinates.
            for (const TopoDS_Face& f : faces_of(world_shape(e))) {
                sewing.Add(f);
                ++nfaces;
            }
        }
        if (nfaces == 0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        sewing.Perform();
        const TopoDS_Shape sewn = sewing.SewedShape();
        if (sewn.IsNull()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        std::vector<TopoDS_Shape> pieces;
        // Sewing can leave several unconnected pieces in one compound; each becomes a body of its
        // own.
        if (sewn.ShapeType() == TopAbs_COMPOUND) {
            for (TopoDS_Iterator it(sewn); it.More(); it.Next()) {
                pieces.push_back(it.Value());
            }
        } else {
            pieces.push_back(sewn);
        }
        std::vector<TopoDS_Shape> results;
        for (const TopoDS_Shape& piece : pieces) {
            TopoDS_Shape r = piece;
            // A shell without free edges becomes a solid. Open shells and single faces stay
            // sheets, and so does a closed shell when no solid can be made from it.
            if (piece.ShapeType() == TopAbs_SHELL && BRep_Tool::IsClosed(piece)) {
                BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(piece));
                if (solid.IsDone()) {
                    r = outward(solid.Solid());
                }
            }
            results.push_back(r);
        }
        // The main piece first: callers that keep one body keep the first.
        std::stable_sort(results.begin(), results.end(),
                         [](const TopoDS_Shape& a, const TopoDS_Shape& b) {
                             const bool sa = a.ShapeType() == TopAbs_SOLID;
                             const bool sb = b.ShapeType() == TopAbs_SOLID;
                             // Solids come before sheets, and within each kind more faces come
                             // first. An open shell of 9 faces, a solid of 6 and a solid of 8 are
                             // ordered 8, 6, 9; the stable sort keeps equal pieces in sewing
                             // order.
                             if (sa != sb) {
                                 return sa;
                             }
                             return faces_of(a).size() > faces_of(b).size();
                         });
        for (const TopoDS_Shape& r : results) {
            BODY* b = make_body(r);
            // Both lists receive the same pointer, so a caller that deletes the bodies must go
            // through one of them only.
            output_bodies.add(b);
            new_bodies.add(b);
        }
        // The inputs go last, so the error returns above leave them intact. After success the
        // pointers in to_be_stitched no longer refer to living entities.
        for (ENTITY* e : inputs) {
            delete e;
        }
        return outcome();
    });
}
