// Booleans, clash classification and lump separation.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>

#include "kernel/api_boolean.h"
#include "kernel/occt/shape_bridge.h"

namespace {

// The fuzzy value of the one retry, in multiples of SPAresabs: well below any real gap of a model
// (the converter snaps at 0.1) and large enough to merge the near-coincidences that fail.
constexpr double kRetryFuzzyFactor = 100.0;

bool has_faces(const TopoDS_Shape& s) {
    return TopExp_Explorer(s, TopAbs_FACE).More() == Standard_True;
}

bool has_solids(const TopoDS_Shape& s) {
    return TopExp_Explorer(s, TopAbs_SOLID).More() == Standard_True;
}

// The tool's shape placed in the blank's coordinates.
TopoDS_Shape tool_in_blank_frame(const BODY* tool, const BODY* blank) {
    // A null transform stands for the identity, so with neither body placed the shape can be used
    // as it is.
    const SPAtransf* tt = body_transf(tool);
    const SPAtransf* bt = body_transf(blank);
    if (!tt && !bt) {
        return shape_of(tool);
    }
    SPAtransf rel = tt ? *tt : SPAtransf();
    if (bt) {
        // Goes from the tool's frame to the world, then back into the blank's. A tool shifted by
        // 10 along x and a blank shifted by 4 give a shift of 6.
        rel = rel * bt->inverse();
    }
    return transformed_shape(shape_of(tool), rel);
}

// The tools one by one: a body of several lumps (combined bodies, openings gathered into one
// tool) is passed as separate tools, which may touch or overlap each other.
void append_tools(const TopoDS_Shape& s, TopTools_ListOfShape& tools) {
    if (s.ShapeType() != TopAbs_COMPOUND) {
        tools.Append(s);
        return;
    }
    for (TopoDS_Iterator it(s); it.More(); it.Next()) {
        append_tools(it.Value(), tools);
    }
}

// True when every solid of the shape is closed: each edge bounds two faces (a seam edge its one
// face twice). A Boolean that goes wrong mostly shows as a solid with a gap; the engine's full
// check would cost a sixth of a wall's conversion.
bool solids_closed(const TopoDS_Shape& s) {
    for (TopExp_Explorer solid(s, TopAbs_SOLID); solid.More(); solid.Next()) {
        TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
        TopExp::MapShapesAndAncestors(solid.Current(), TopAbs_EDGE, TopAbs_FACE, edge_faces);
        for (int i = 1; i <= edge_faces.Extent(); ++i) {
            const TopoDS_Edge& edge = TopoDS::Edge(edge_faces.FindKey(i));
            const TopTools_ListOfShape& faces = edge_faces(i);
            if (BRep_Tool::Degenerated(edge) || faces.Extent() >= 2) {
                continue;
            }
            if (faces.IsEmpty() || !BRep_Tool::IsClosed(edge, TopoDS::Face(faces.First()))) {
                return false;
            }
        }
    }
    return true;
}

// One Boolean of the engine at the given fuzzy value; a null shape when it fails or leaves a
// solid open.
TopoDS_Shape try_boolean(const TopoDS_Shape& blank, const TopoDS_Shape& tool, int type,
                         double fuzzy) {
    TopTools_ListOfShape args;
    args.Append(blank);
    TopTools_ListOfShape tools;
    append_tools(tool, tools);
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
    switch (type) {
        case UNION:
            op = std::make_unique<BRepAlgoAPI_Fuse>();
            break;
        case INTERSECTION:
            op = std::make_unique<BRepAlgoAPI_Common>();
            break;
        default:
            op = std::make_unique<BRepAlgoAPI_Cut>();
            break;
    }
    op->SetArguments(args);
    op->SetTools(tools);
    op->SetNonDestructive(Standard_True);
    op->SetFuzzyValue(fuzzy);
    op->Build();
    if (!op->IsDone() || op->HasErrors()) {
        return TopoDS_Shape();
    }
    TopoDS_Shape result = op->Shape();
    if (!has_faces(result)) {
        return result;
    }
    ShapeUpgrade_UnifySameDomain unify(result, Standard_True, Standard_True, Standard_False);
    unify.Build();
    result = unify.Shape();
    if (!solids_closed(result)) {
        return TopoDS_Shape();
    }
    return result;
}

// Runs a Boolean; a null shape on failure. Where the plain run fails (near-coincident faces of
// openings flush with a wall, openings that graze it), it is retried once with a fuzzy value
// that merges the near-coincidences; a run that succeeds is never redone.
TopoDS_Shape run_boolean(const TopoDS_Shape& blank, const TopoDS_Shape& tool, int type) {
    const double fuzzy = static_cast<double>(SPAresabs);
    const TopoDS_Shape plain = try_boolean(blank, tool, type, fuzzy);
    if (!plain.IsNull()) {
        return plain;
    }
    return try_boolean(blank, tool, type, kRetryFuzzyFactor * fuzzy);
}

double solid_volume(const TopoDS_Shape& s) {
    GProp_GProps props;
    volume_of(s, 1e-7, props);
    // A solid turned inside out yields a negative volume; only the size matters here.
    return std::fabs(props.Mass());
}

// Classifies by comparing the common volume with both volumes. For volumes 8 and 1 with 1 in
// common, the tolerance is 8e-6 and b lies in a: CLASH_CONTAINS when inner is set,
// CLASH_CONTAINED_ABUTS otherwise.
body_clash_type classify_solids(const TopoDS_Shape& a, const TopoDS_Shape& b, bool inner) {
    const double va = solid_volume(a);
    const double vb = solid_volume(b);
    const TopoDS_Shape common = run_boolean(a, b, INTERSECTION);
    if (common.IsNull()) {
        return CLASH_UNKNOWN;
    }
    const double vc = solid_volume(common);
    const double tol = 1e-6 * std::max(va, vb);
    // The bodies meet, but share no volume worth counting: they only touch.
    if (vc <= tol) {
        return CLASH_ABUTS;
    }
    const bool a_in_b = std::fabs(vc - va) <= tol;
    const bool b_in_a = std::fabs(vc - vb) <= tol;
    if (a_in_b && b_in_a) {
        return CLASH_COINCIDENT;
    }
    if (a_in_b || b_in_a) {
        if (!inner) {
            return CLASH_CONTAINED_ABUTS;
        }
        return a_in_b ? CLASH_CONTAINED : CLASH_CONTAINS;
    }
    return CLASH_INTERLOCK;
}

}  // namespace

outcome api_boolean(BODY* tool, BODY* blank, int type, int keep, BODY*& result) {
    return kernel_call([&]() {
        if (!tool || !blank) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // Using one body as both operands is refused, since the code below may overwrite the blank
        // and delete the tool.
        if (tool == blank || type < UNION || type > SUBTRACTION || keep < NDBOOL_KEEP_NEITHER ||
            keep > NDBOOL_KEEP_BOTH) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const TopoDS_Shape shape =
            run_boolean(shape_of(blank), tool_in_blank_frame(tool, blank), type);
        // Tested before either body is changed, so a failed operation leaves both operands intact.
        if (shape.IsNull()) {
            result = nullptr;
            return outcome(KERNEL_OPERATION_FAILED);
        }
        BODY* out = blank;
        // When the blank is to be kept, the result goes into a new body; otherwise the blank
        // itself takes the new shape. The shape was computed in the blank's frame, so a new body
        // needs the blank's transform too.
        if (keep == NDBOOL_KEEP_BLANK || keep == NDBOOL_KEEP_BOTH) {
            std::unique_ptr<BODY> fresh(make_body(shape));
            set_body_transf(fresh.get(), body_transf(blank));
            out = fresh.release();
        } else {
            set_body_shape(blank, shape);
        }
        // The tool goes last, once the result is in place. Any pointer the caller still holds to
        // it is then dangling.
        if (keep == NDBOOL_KEEP_NEITHER || keep == NDBOOL_KEEP_BLANK) {
            delete tool;
        }
        result = out;
        return outcome();
    });
}

outcome api_clash_bodies(BODY* body1, BODY* body2, body_clash_result& result, int mode,
                         int behaviour) {
    return kernel_call([&]() {
        if (!body1 || !body2) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (mode != 0 || behaviour != 0) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        const TopoDS_Shape a = world_shape(body1);
        const TopoDS_Shape b = world_shape(body2);
        if (!TopoDS_Iterator(a).More() || !TopoDS_Iterator(b).More()) {
            result.set_clash_type(CLASH_NONE);
            return outcome();
        }
        BRepExtrema_DistShapeShape dist(a, b);
        if (!dist.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        const bool apart = dist.Value() > static_cast<double>(SPAresabs);
        // Only bodies with a gap between them are tested for nesting, so touching ones reach
        // classify_solids with inner false.
        const bool inner = apart && shape_inside_solid(a, b);
        if (apart && !inner) {
            result.set_clash_type(CLASH_NONE);
            return outcome();
        }
        // The classification rests on volumes, so bodies without solids that touch or nest get no
        // finer answer.
        if (!has_solids(a) || !has_solids(b)) {
            result.set_clash_type(CLASH_UNCLASSIFIED);
            return outcome();
        }
        const body_clash_type type = classify_solids(a, b, inner);
        if (type == CLASH_UNKNOWN) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        result.set_clash_type(type);
        return outcome();
    });
}

outcome api_separate_body(BODY* body, int& n_bodies, BODY**& bodies) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        std::vector<TopoDS_Shape> pieces;
        for (TopoDS_Iterator it(shape_of(body)); it.More(); it.Next()) {
            pieces.push_back(it.Value());
        }
        // A body of no or one piece comes back alone and unchanged, with a count of 1. Three
        // pieces give three entries: the given body with the first piece, then two new bodies.
        const std::size_t n = std::max<std::size_t>(pieces.size(), 1);
        std::unique_ptr<BODY*[]> out(new BODY*[n]);
        std::vector<std::unique_ptr<BODY>> made;
        const SPAtransf* t = body_transf(body);
        // The new bodies are built and owned here before the given body loses its other pieces, so
        // an exception while making them leaves it whole.
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            made.emplace_back(make_body(pieces[i]));
            set_body_transf(made.back().get(), t);
        }
        if (pieces.size() > 1) {
            set_body_shape(body, pieces.front());
        }
        out[0] = body;
        for (std::size_t i = 0; i < made.size(); ++i) {
            out[i + 1] = made[i].release();
        }
        n_bodies = static_cast<int>(n);
        // The array comes from new[] and passes to the caller.
        bodies = out.release();
        return outcome();
    });
}
