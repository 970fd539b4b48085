// The converter's model builders: each turns one model class into a kernel body.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "KAVOAxis1Placement.h"
#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOCircularCone.h"
#include "KAVOCircularCylinder.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOEllipse.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOMeshSolidModel.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOSphere.h"
#include "KAVOSweptDiskSolid.h"
#include "KAVOTorus.h"
#include "acisexport/TransformKAVOToAcisRoutines.h"
#include "kernel/api_boolean.h"
#include "kernel/api_construct.h"
#include "kernel/api_primitives.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/surface.h"
#include "kernel/tolerance.h"
#include "primitives/KernelValues.h"

namespace KAVOEA {

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

namespace {

// The profile as a curve-bounded plane, or null for any other surface.
CKAVOCurveBoundedPlane* BoundedProfile(const CKAVOSweptAreaSolidModel& model) {
    CKAVOSurface* profile = model.GetProfile();
    // The type code is tested before the cast, so a profile must both report itself as
    // curve-bounded and be of that class. The swept-solid builders give up when this returns null.
    if (profile == nullptr || profile->GetSurfaceType() != KAVO_SURFACE_CURVE_BOUNDED_PLANE) {
        return nullptr;
    }
    return dynamic_cast<CKAVOCurveBoundedPlane*>(profile);
}

// The edges are handed back as well as the wire, since CvtSweptDiskSolid reads the first edge
// afterwards. When the wire is null the list may hold edges that are already deleted, so it must
// not be used then.
BODY* CurveWire(const CKAVOCurve* curve, EdgeList& edges) {
    CvtCurveToEdges(curve, edges);
    return MakeWireFromEdges(edges);
}

// The face body swept in place; deleted when the sweep fails.
template <class Sweep>
BODY* SweepFace(BODY* face, Sweep&& sweep) {
    // Accepting null lets callers pass a conversion result straight in without a check of their
    // own. From here on the face body belongs to this function, which either returns it or deletes
    // it.
    if (face == nullptr) {
        return nullptr;
    }
    if (!sweep(face).ok()) {
        api_del_entity(face);
        return nullptr;
    }
    return face;
}

// A planar face body on the closed polygon, or null.
BODY* PolygonFace(const std::vector<SPAposition>& pts) {
    BODY* wire = nullptr;
    if (!api_make_wire(nullptr, static_cast<int>(pts.size()), pts.data(), wire).ok()) {
        return nullptr;
    }
    ENTITY_LIST faces;
    if (!api_cover_wires(wire, null_surface(), faces).ok()) {
        api_del_entity(wire);
        return nullptr;
    }
    return wire;
}

// The pyramid of a base x by y centred on the z axis at z = -h/2 and its apex at z = h/2: the
// box the same sizes would have the same base and bounding box.
BODY* MakePyramid(double x, double y, double h) {
    // A size at or below the kernel's distance tolerance would give faces without area, so flat or
    // negative sizes are refused before anything is built.
    if (x <= SPAresabs || y <= SPAresabs || h <= SPAresabs) {
        return nullptr;
    }
    const double hx = x / 2;
    const double hy = y / 2;
    const double hz = h / 2;
    const SPAposition apex(0, 0, hz);
    // The corners run counter-clockwise seen from above. For x = 4, y = 2, h = 6 they lie at (±2,
    // ±1, -3) and the apex at (0, 0, 3).
    const SPAposition c[4] = {SPAposition(-hx, -hy, -hz), SPAposition(hx, -hy, -hz),
                              SPAposition(hx, hy, -hz), SPAposition(-hx, hy, -hz)};
    // The base is listed against the corner order so that it shares each edge with a side in
    // opposite directions: the base runs from c[1] to c[0] and the first side from c[0] to c[1].
    // The faces then agree on which way is outward.
    std::vector<std::vector<SPAposition>> polygons = {{c[0], c[3], c[2], c[1], c[0]}};
    for (int i = 0; i < 4; ++i) {
        // The modulo joins the last side back to the first corner: for i = 3 the triangle is c[3],
        // c[0], apex.
        polygons.push_back({c[i], c[(i + 1) % 4], apex, c[i]});
    }
    ENTITY_LIST sheets;
    for (const auto& polygon : polygons) {
        sheets.add(PolygonFace(polygon));
    }
    // One base and four sides are needed; with one lacking, the shell could not close into a
    // solid.
    if (sheets.count() != 5) {
        api_del_entity_list(sheets);
        return nullptr;
    }
    ENTITY_LIST output;
    ENTITY_LIST fresh;
    // Exactly one output body means that the five sheets joined; several would mean separate
    // pieces, which is no pyramid.
    if (!api_stitch(sheets, output, fresh).ok() || output.count() != 1) {
        api_del_entity_list(output);
        return nullptr;
    }
    return static_cast<BODY*>(output[0]);
}

// A full circle edge about centre in the plane perpendicular to axis.
EDGE* CircleEdge(const SPAposition& centre, double radius, const SPAunit_vector& axis) {
    // The choice of perpendicular direction does not matter, as it merely fixes where the circle
    // begins. Passing the same point as start and end is what asks for the full turn.
    const SPAposition onCircle = centre + radius * axis.orthogonal();
    EDGE* edge = nullptr;
    api_curve_arc_center_edge(centre, onCircle, onCircle, &axis, edge);
    return edge;
}

// The disk (annulus when inner > 0) about centre perpendicular to axis, as a face body.
BODY* DiskFace(const SPAposition& centre, double outer, double inner, const SPAunit_vector& axis) {
    ENTITY_LIST wires;
    // A zero inner radius is skipped, leaving one loop and a plain disk; outer 5 with inner 3
    // gives two loops and a ring. The two circles share centre and axis, so they lie in one plane
    // as covering needs.
    for (const double radius : {outer, inner}) {
        if (radius <= 0) {
            continue;
        }
        EdgeList edges;
        if (EDGE* edge = CircleEdge(centre, radius, axis)) {
            edges.push_back(edge);
        }
        BODY* wire = MakeWireFromEdges(edges);
        if (wire == nullptr) {
            api_del_entity_list(wires);
            return nullptr;
        }
        wires.add(wire);
    }
    BODY* face = nullptr;
    const outcome covered = api_cover_wire_loops(wires, face);
    // The wires are deleted whether or not covering worked, so the face body is the one thing that
    // leaves this function.
    api_del_entity_list(wires);
    return covered.ok() ? face : nullptr;
}

// The common gate for CSG primitives. It takes over the body: one that fails the kernel's entity
// check is deleted here, so callers can return the result directly. Findings of the check are
// written to standard output.
BODY* CheckedPrimitive(const outcome& made, BODY* body) {
    if (!made.ok() || body == nullptr) {
        return nullptr;
    }
    const outcome checked = api_check_entity(body, nullptr, stdout);
    if (!checked.ok()) {
        (void)find_err_mess(checked.error_number());
        api_del_entity(body);
        return nullptr;
    }
    return body;
}

int BooleanType(const CKAVOBooleanResult& boolean) {
    switch (static_cast<int>(boolean.GetBooleanOperator())) {
        case KAVO_BOOLEAN_INTERSECTION:
            return INTERSECTION;
        case KAVO_BOOLEAN_DIFFERENCE:
            return SUBTRACTION;
        // An operator that is neither intersection nor difference is treated as a union.
        default:
            return UNION;
    }
}

// Both operands must be present as well. A difference that lacks one is not a link of the chain,
// so DifferenceChain stops there and takes it as the host; converting that host then gives null,
// and so does the whole chain.
bool IsDifference(const CKAVOGeometryModel* model) {
    const auto* boolean = dynamic_cast<const CKAVOBooleanResult*>(model);
    return boolean != nullptr && model->GetGeoModelType() == KAVO_MODEL_BOOLEAN_RESULT &&
           BooleanType(*boolean) == SUBTRACTION && boolean->GetFirstBoolOperand() != nullptr &&
           boolean->GetSecondBoolOperand() != nullptr;
}

// A host nests a wall and its openings as differences whose first operand is the difference of
// the openings before. For such a chain of at least two differences: the innermost first
// operand (the wall), with the openings appended innermost first; null for anything else.
CKAVOGeometryModel* DifferenceChain(const CKAVOBooleanResult& outer,
                                    std::vector<CKAVOGeometryModel*>& openings) {
    // A single difference returns null here and takes the ordinary two-operand path in
    // CvtBooleanResult, where gathering openings would gain nothing.
    if (!IsDifference(&outer) || !IsDifference(outer.GetFirstBoolOperand())) {
        return nullptr;
    }
    const CKAVOGeometryModel* level = &outer;
    // Walks from the outside in, so the openings arrive last one first. For ((wall - A) - B) - C
    // they are pushed as C, B, A, level ends at the wall, and the reversal below restores A, B, C.
    while (IsDifference(level)) {
        // The static cast is sound because IsDifference has just proved the type with a dynamic
        // cast.
        const auto* boolean = static_cast<const CKAVOBooleanResult*>(level);
        openings.push_back(boolean->GetSecondBoolOperand());
        level = boolean->GetFirstBoolOperand();
    }
    std::reverse(openings.begin(), openings.end());
    return const_cast<CKAVOGeometryModel*>(level);
}

// The openings' bodies gathered into one tool body (consumed); null when one does not convert.
BODY* OpeningsTool(const std::vector<CKAVOGeometryModel*>& openings) {
    BODY* tool = nullptr;
    for (CKAVOGeometryModel* model : openings) {
        BODY* opening = CvtBooleanOperand(model);
        if (opening == nullptr) {
            DeleteBody(tool);
            return nullptr;
        }
        if (tool == nullptr) {
            // The first opening becomes the tool and later ones are merged into it. After a
            // successful merge the opening's pointer must not be used or deleted, since its
            // contents now belong to the tool.
            tool = opening;
        } else if (!api_combine_body(opening, tool).ok()) {
            api_del_entity(opening);
            DeleteBody(tool);
            return nullptr;
        }
    }
    return tool;
}

// The chain of differences in one kernel Boolean, which is far faster than one per opening.
// It gives what the nested subtractions give: null when any operand does not convert, and when
// the single Boolean fails, the openings are subtracted one by one, each that fails leaving the
// body as it was.
BODY* SubtractOpenings(CKAVOGeometryModel* hostModel,
                       const std::vector<CKAVOGeometryModel*>& openings) {
    // Both sides are converted before either is tested, so one exit can free whichever of them
    // exists.
    BODY* host = CvtBooleanOperand(hostModel);
    BODY* tool = OpeningsTool(openings);
    if (host == nullptr || tool == nullptr) {
        DeleteBody(host);
        DeleteBody(tool);
        return nullptr;
    }
    BODY* result = nullptr;
    const bool done = BooleanBodies(tool, result, SUBTRACTION, host);
    DeleteBody(tool);
    if (done) {
        DeleteBody(host);
        return result;
    }
    // The fallback must convert the openings again, because the earlier bodies were merged into
    // the tool and deleted with it. An opening that gives null this time makes BooleanBodies
    // return false and is passed over.
    for (CKAVOGeometryModel* model : openings) {
        BODY* opening = CvtBooleanOperand(model);
        // BooleanBodies keeps its inputs, so after a success the old host has to be deleted before
        // the result takes its place as the host of the next subtraction.
        if (BooleanBodies(opening, result, SUBTRACTION, host)) {
            DeleteBody(host);
            host = result;
        }
        DeleteBody(opening);
    }
    return host;
}

}  // namespace

BODY* CvtExtrudedAreaSolid(CKAVOGeometryModel* model) {
    auto* solid = dynamic_cast<CKAVOExtrudedAreaSolidModel*>(model);
    if (solid == nullptr) {
        return nullptr;
    }
    double height = solid->GetExtrudedHeight();
    // A height of exactly zero is replaced by 10.0, so a model without a height still gives a
    // solid. Other values, negative ones included, are used as they stand.
    if (height == 0.0) {
        height = 10.0;
    }
    CKAVOCurveBoundedPlane* profile = BoundedProfile(*solid);
    if (profile == nullptr) {
        return nullptr;
    }
    // Normalising first makes the height alone set the length: direction (0, 0, 5) with height 3
    // sweeps by (0, 0, 3). A negative height sweeps against the direction.
    const SPAvector vec = normalise(ToSpa(solid->GetExtrudedDirection())) * height;
    return SweepFace(CvtBoundedPlaneToFace(profile), [&vec](BODY* face) {
        sweep_options options;
        options.set_gap_type(0);
        options.set_draft_angle(0);
        BODY* unused = nullptr;
        return api_sweep_with_options(face, vec, &options, unused);
    });
}

// Sweeps the profile face about the line through the axis location along the axis direction. The
// axis is checked along with the profile before the face is built, so an early return has nothing
// to free.
BODY* CvtRevolvedAreaSolid(CKAVOGeometryModel* model) {
    auto* solid = dynamic_cast<CKAVORevolvedAreaSolidModel*>(model);
    if (solid == nullptr) {
        return nullptr;
    }
    CKAVOCurveBoundedPlane* profile = BoundedProfile(*solid);
    const CKAVOAxis1Placement* axis = solid->GetRevolvedAxisInfo();
    if (profile == nullptr || axis == nullptr) {
        return nullptr;
    }
    // The angle is handed to the kernel as the model stores it, with no conversion of units here.
    const double angle = solid->GetSweptAngle();
    const SPAposition root = ToSpa(axis->GetLocationPoint());
    const SPAvector dir = ToSpa(axis->GetAxisDirection());
    return SweepFace(CvtBoundedPlaneToFace(profile), [&](BODY* face) {
        sweep_options options;
        options.set_gap_type(0);
        options.set_sweep_angle(angle);
        BODY* unused = nullptr;
        return api_sweep_with_options(face, root, dir, &options, unused);
    });
}

// Sweeps the profile along a wire made from the directrix. The wire is built first, so when it
// fails there is no face to delete; SweepFace looks after the face from then on.
BODY* CvtCurveSweptAreaSolid(CKAVOGeometryModel* model) {
    auto* solid = dynamic_cast<CKAVOCurveSweptAreaSolidModel*>(model);
    if (solid == nullptr) {
        return nullptr;
    }
    CKAVOCurveBoundedPlane* profile = BoundedProfile(*solid);
    if (profile == nullptr) {
        return nullptr;
    }
    EdgeList edges;
    BODY* path = CurveWire(solid->GetDirectrix(), edges);
    if (path == nullptr) {
        return nullptr;
    }
    BODY* result = SweepFace(CvtBoundedPlaneToFace(profile), [path](BODY* face) {
        sweep_options options;
        options.set_gap_type(0);
        options.set_draft_angle(0);
        BODY* unused = nullptr;
        return api_sweep_with_options(face, path, &options, unused);
    });
    // The sweep works on the face body, and the path remains a separate body that has to be
    // deleted on success and failure alike.
    api_del_entity(path);
    return result;
}

BODY* CvtSweptDiskSolid(CKAVOGeometryModel* model) {
    auto* disk = dynamic_cast<CKAVOSweptDiskSolid*>(model);
    if (disk == nullptr || disk->GetDirectrix() == nullptr) {
        return nullptr;
    }
    const double radius = disk->GetRadius();
    const double inner = disk->GetInnerRadius();
    // The wall must have some thickness: radius 5 with inner 5 is refused, while inner 0 is
    // accepted and gives a solid rod.
    if (radius <= SPAresabs || inner < 0 || inner >= radius) {
        return nullptr;
    }
    EdgeList edges;
    BODY* path = CurveWire(disk->GetDirectrix(), edges);
    if (path == nullptr) {
        return nullptr;
    }
    // The disk stands perpendicular to the directrix at its start and is swept along it.
    const SPAposition start = edges.front()->start_pos();
    // The edges still exist at this point because they are now part of the path body. They must be
    // read before the path is deleted below.
    const SPAunit_vector tangent = normalise(edges.front()->start_deriv());
    // A null from DiskFace passes through SweepFace as null, so the path is still deleted on that
    // route.
    BODY* result = SweepFace(DiskFace(start, radius, inner, tangent), [path](BODY* face) {
        sweep_options options;
        BODY* unused = nullptr;
        return api_sweep_with_options(face, path, &options, unused);
    });
    api_del_entity(path);
    return result;
}

// Skins a body through wires made from the cross sections, in the order in which the model lists
// them, and guides it by the spine curve when there is one.
BODY* CvtSectionedSpine(CKAVOGeometryModel* model) {
    auto* spine = dynamic_cast<CKAVOSectionedSpineModel*>(model);
    if (spine == nullptr) {
        return nullptr;
    }
    // Stays null both when the model has no spine and when the spine does not become a single
    // wire. In either case the sections are skinned without a path.
    BODY* path = nullptr;
    const CKAVOCompositeCurve* spineCurve = spine->GetSpineCurve();
    if (spineCurve != nullptr && spineCurve->CountOfCurve() > 0) {
        EdgeList edges;
        path = CurveWire(spineCurve, edges);
    }
    ENTITY_LIST sections;
    for (CKAVOSurface* section : spine->GetCrossSections()) {
        // Sections of other surface types are left out and the remaining ones are still skinned,
        // so one unsuitable section does not by itself end the conversion.
        if (section == nullptr || section->GetSurfaceType() != KAVO_SURFACE_CURVE_BOUNDED_PLANE) {
            continue;
        }
        sections.add(CvtBoundedPlaneToWire(dynamic_cast<CKAVOCurveBoundedPlane*>(section)));
    }
    skin_options options;
    // These settings are told apart by position alone, so a value added or dropped would shift the
    // meaning of those after it. SPAresfit is cast because the call wants a plain double, not the
    // kernel's tolerance object.
    options.set_defaults(0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0,
                         static_cast<double>(SPAresfit));
    // Counted from the list and not from the model, since sections may have been left out above.
    const int n = sections.count();
    BODY* body = nullptr;
    const outcome skinned = path != nullptr ? api_skin_wires(n, sections, path, body, &options)
                                            : api_skin_wires(n, sections, body, &options);
    DeleteBody(path);
    // The kernel only reads the section wires: they go on success and failure alike.
    api_del_entity_list(sections);
    if (!skinned.ok()) {
        (void)find_err_mess(skinned.error_number());
        return nullptr;
    }
    return body;
}

BODY* CvtMeshSolid(CKAVOGeometryModel* model) {
    auto* mesh = dynamic_cast<CKAVOMeshSolidModel*>(model);
    if (mesh == nullptr) {
        return nullptr;
    }
    // The faces of all shells go into one list, so a solid with several shells gives one body. A
    // null shell adds nothing. MakeBodyFromFaces takes over the face bodies, and nothing is left
    // to free here.
    std::vector<BODY*> faces;
    for (int i = 0; i < mesh->GetShellCount(); ++i) {
        CvtShellToFaces(mesh->GetShell(i), faces);
    }
    return MakeBodyFromFaces(faces);
}

// Consumes the face bodies: they are deleted and the list is emptied whatever the outcome. The
// first face of each body is used, which suits bodies that CvtShellToFaces makes from a single
// face each.
BODY* MakeBodyFromFaces(std::vector<BODY*>& faces) {
    std::vector<FACE*> copies;
    for (BODY* body : faces) {
        const LUMP* lump = body != nullptr ? body->lump() : nullptr;
        const SHELL* shell = lump != nullptr ? lump->shell() : nullptr;
        FACE* face = shell != nullptr ? shell->face() : nullptr;
        if (face == nullptr) {
            continue;
        }
        ENTITY* copy = nullptr;
        // A face belongs to the body that holds it, so it is copied in depth. The copy shares
        // nothing with the original and survives the deletion of the source bodies below, which is
        // why copying has to come first.
        api_deep_down_copy_entity(face, copy);
        if (is_FACE(copy)) {
            copies.push_back(static_cast<FACE*>(copy));
        } else if (copy != nullptr) {
            api_del_entity(copy);
        }
    }
    for (BODY* body : faces) {
        if (body != nullptr) {
            api_del_entity(body);
        }
    }
    faces.clear();
    BODY* result = nullptr;
    if (!api_mk_by_faces(nullptr, static_cast<int>(copies.size()), copies.data(), result).ok()) {
        // When the kernel cannot build the body, the loose copies still have no owner and must be
        // deleted one by one.
        for (FACE* copy : copies) {
            api_del_entity(copy);
        }
        return nullptr;
    }
    return result;
}

// Each case checks that the object really is of the class its code names; a mismatch gives null
// instead of a wrong cast. The class supplies the sizes, and CheckedPrimitive decides whether the
// result may leave.
BODY* CvtCsgPrimitive(int modelType, CKAVOGeometryModel* model) {
    BODY* body = nullptr;
    switch (modelType) {
        case KAVO_MODEL_BLOCK:
            if (auto* block = dynamic_cast<CKAVOBlock*>(model)) {
                const outcome made = api_make_cuboid(block->GetXLength(), block->GetYLength(),
                                                     block->GetZLength(), body);
                return CheckedPrimitive(made, body);
            }
            return nullptr;
        case KAVO_MODEL_RECTANGULAR_PYRAMID:
            if (auto* pyramid = dynamic_cast<CKAVORectangularPyramid*>(model)) {
                body =
                    MakePyramid(pyramid->GetXLength(), pyramid->GetYLength(), pyramid->GetHeight());
                // MakePyramid reports failure by a null body and has no kernel outcome to pass on,
                // so a default outcome, which counts as success, stands in and the body pointer
                // decides.
                return CheckedPrimitive(outcome(), body);
            }
            return nullptr;
        case KAVO_MODEL_CIRCULAR_CYLINDER:
            if (auto* cyl = dynamic_cast<CKAVOCircularCylinder*>(model)) {
                const double r = cyl->GetRadius();
                // One radius is given for both base axes and for the top, which makes a straight
                // circular cylinder. It rises from the origin along z, unlike the pyramid, which
                // is centred on the origin.
                const outcome made = api_solid_cylinder_cone(SPAposition(0, 0, 0),
                                                             SPAposition(0, 0, cyl->GetHeight()), r,
                                                             r, r, nullptr, body);
                return CheckedPrimitive(made, body);
            }
            return nullptr;
        case KAVO_MODEL_CIRCULAR_CONE:
            if (auto* cone = dynamic_cast<CKAVOCircularCone*>(model)) {
                const CKAVOEllipse& base = cone->GetBottomCone();
                const double a = base.GetMajAxisLength();
                const double k = base.GetMajMinAxisRatio();
                // The ratio scales the second base radius, and a top radius of zero makes the
                // point: a = 4 with k = 0.5 gives an elliptical base with radii 4 and 2.
                const outcome made = api_solid_cylinder_cone(SPAposition(0, 0, 0),
                                                             SPAposition(0, 0, cone->GetHeight()),
                                                             a, a * k, 0, nullptr, body);
                return CheckedPrimitive(made, body);
            }
            return nullptr;
        case KAVO_MODEL_SPHERE:
            if (auto* sphere = dynamic_cast<CKAVOSphere*>(model)) {
                const outcome made =
                    api_solid_sphere(ToSpa(sphere->GetCenter()), sphere->GetRadius(), body);
                return CheckedPrimitive(made, body);
            }
            return nullptr;
        case KAVO_MODEL_TORUS:
            if (auto* torus = dynamic_cast<CKAVOTorus*>(model)) {
                const outcome made =
                    api_solid_torus(ToSpa(torus->GetCenter()), torus->GetMajorRadius(),
                                    torus->GetMinorRadius(), body);
                return CheckedPrimitive(made, body);
            }
            return nullptr;
        default:
            return nullptr;
    }
}

BODY* CvtCsgSolid(CKAVOGeometryModel* model) {
    auto* csg = dynamic_cast<CKAVOCsgSolidModel*>(model);
    // The selected object is treated as a Boolean result, so a selection of another class yields
    // null.
    return csg != nullptr ? CvtBooleanResult(csg->GetCsgSelectObjectPtr()) : nullptr;
}

// The second operand is the tool and the first the blank that it acts on. The body returned is a
// new one or the converted blank, and in both cases the caller owns it.
BODY* CvtBooleanResult(CKAVOGeometryModel* model) {
    auto* boolean = dynamic_cast<CKAVOBooleanResult*>(model);
    if (boolean == nullptr) {
        return nullptr;
    }
    CKAVOGeometryModel* first = boolean->GetFirstBoolOperand();
    CKAVOGeometryModel* second = boolean->GetSecondBoolOperand();
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    // Must be tried before the operands are converted: the nested first operand would otherwise be
    // built through this same function, with one kernel Boolean for each level.
    std::vector<CKAVOGeometryModel*> openings;
    if (CKAVOGeometryModel* host = DifferenceChain(*boolean, openings)) {
        return SubtractOpenings(host, openings);
    }
    BODY* blank = CvtBooleanOperand(first);
    BODY* tool = CvtBooleanOperand(second);
    if (blank == nullptr || tool == nullptr) {
        DeleteBody(blank);
        DeleteBody(tool);
        return nullptr;
    }
    BODY* result = nullptr;
    // A failed Boolean does not fail the model: the first operand comes back unchanged, so a wall
    // survives an opening that cannot be cut.
    if (!BooleanBodies(tool, result, BooleanType(*boolean), blank)) {
        DeleteBody(tool);
        return blank;
    }
    DeleteBody(tool);
    DeleteBody(blank);
    return result;
}

// Differs from CvtModelByCode in refusing mesh solids, so a mesh solid as an operand makes the
// whole Boolean null. The code is read from the operand itself.
BODY* CvtBooleanOperand(CKAVOGeometryModel* operand) {
    if (operand == nullptr) {
        return nullptr;
    }
    const int code = operand->GetGeoModelType();
    switch (code) {
        case KAVO_MODEL_MESH_SOLID:
            return nullptr;
        case 41:
        case KAVO_MODEL_CURVE_SWEPT_AREA_SOLID:
            // The curve-swept class reports 42 itself; it converts like the second code 41.
            return CvtCurveSweptAreaSolid(operand);
        default:
            // This closes the recursion: an operand that is itself a Boolean returns through
            // CvtModelByCode to CvtBooleanResult, to whatever depth the model nests.
            return CvtModelByCode(code, operand);
    }
}

// The single dispatch point for whole models and, through CvtBooleanOperand, for operands. The
// code passed in picks the builder, which then checks the class, so a code that does not match the
// object gives null. The caller owns the body returned.
BODY* CvtModelByCode(int modelType, CKAVOGeometryModel* model) {
    if (model == nullptr) {
        return nullptr;
    }
    switch (modelType) {
        case KAVO_MODEL_CSG_SOLID:
            return CvtCsgSolid(model);
        case KAVO_MODEL_EXTRUDED_AREA_SOLID:
            return CvtExtrudedAreaSolid(model);
        case KAVO_MODEL_REVOLVED_AREA_SOLID:
            return CvtRevolvedAreaSolid(model);
        case 41:
        case KAVO_MODEL_CURVE_SWEPT_AREA_SOLID:
            return CvtCurveSweptAreaSolid(model);
        case KAVO_MODEL_SWEPT_DISK_SOLID:
            return CvtSweptDiskSolid(model);
        case KAVO_MODEL_MESH_SOLID:
            return CvtMeshSolid(model);
        case KAVO_MODEL_SECTIONED_SPINE:
            return CvtSectionedSpine(model);
        case KAVO_MODEL_BLOCK:
        case KAVO_MODEL_RECTANGULAR_PYRAMID:
        case KAVO_MODEL_CIRCULAR_CYLINDER:
        case KAVO_MODEL_CIRCULAR_CONE:
        case KAVO_MODEL_SPHERE:
        case KAVO_MODEL_TORUS:
            return CvtCsgPrimitive(modelType, model);
        case KAVO_MODEL_BOOLEAN_RESULT:
            return CvtBooleanResult(model);
        default:
            return nullptr;
    }
}

}  // namespace KAVOEA
