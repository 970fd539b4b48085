// Boxes, containment, ray tests, distances and mass properties.
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>

#include "kernel/api_query.h"
#include "kernel/occt/point_classifier.h"
#include "kernel/occt/shape_bridge.h"

namespace {

bool finite(const SPAposition& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// No tolerance used here goes below the engine's own confusion distance, even if SPAresabs is
// smaller.
double resabs() {
    return std::max(static_cast<double>(SPAresabs), Precision::Confusion());
}

// The face entity of the body for a face of its shape.
ENTITY* face_entity(BODY* body, const TopoDS_Shape& face) {
    // The lookup below reads topo directly, so the topology has to be brought up first. A face
    // without an entry gives null, and a ray hit is then reported with a null face.
    ensure_topology(body);
    const topology* topo = impl_of(body).topo.get();
    if (!topo) {
        return nullptr;
    }
    const auto it = topo->shared.find(face);
    return it == topo->shared.end() ? nullptr : it->second;
}

// Being inside one solid settles the answer at once, whereas lying on a boundary is only
// remembered, because a later solid may still contain the point. An unknown answer ends the search
// immediately, even after a boundary was seen.
TopAbs_State classify(const TopoDS_Shape& shape, const gp_Pnt& p, double tol) {
    bool boundary = false;
    bool any_solid = false;
    for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next()) {
        any_solid = true;
        const TopAbs_State st = point_classifier(ex.Current(), tol).state(p);
        if (st == TopAbs_IN) {
            return TopAbs_IN;
        }
        if (st == TopAbs_ON) {
            boundary = true;
        } else if (st == TopAbs_UNKNOWN) {
            return TopAbs_UNKNOWN;
        }
    }
    if (boundary) {
        return TopAbs_ON;
    }
    // Points on sheets and wires lie on the boundary.
    if (any_solid || !TopExp_Explorer(shape, TopAbs_EDGE).More()) {
        return TopAbs_OUT;
    }
    return point_classifier(shape, tol).on_boundary(p) ? TopAbs_ON : TopAbs_OUT;
}

// The point in the coordinates of the body (of the entity) and the tolerance there: the world
// tolerance over the transform's largest stretch of an axis. Containment does not change under
// the transform, and the body's own faces keep their analytic form, which a shape transformed
// by a shear or an uneven scaling loses. False when the point has no finite image.
bool to_body(const ENTITY* e, const SPAposition& point, gp_Pnt& local, double& tol) {
    const BODY* body = body_of(e);
    const SPAtransf* t = body ? body_transf(body) : nullptr;
    SPAposition q = point;
    tol = resabs();
    if (t) {
        q = point * t->inverse();
        const SPAmatrix m = t->linear();
        // Points are multiplied from the left, so row i of the matrix is the image of axis i and
        // its length is the stretch along that axis. With a world tolerance of 1e-6 and a largest
        // stretch of 10, the body tolerance becomes 1e-7. A zero or non-finite stretch leaves the
        // world tolerance in place.
        const double stretch = std::max({m.row(0).len(), m.row(1).len(), m.row(2).len()});
        if (stretch > 0.0 && std::isfinite(stretch)) {
            tol = resabs() / stretch;
        }
    }
    if (!finite(q)) {
        return false;
    }
    local = to_gp(q);
    return true;
}

// The engine's fixed-order integration is exact on analytic faces, where its adaptive one can be
// off by more than it asks for; free-form faces need the adaptive one.
bool all_faces_analytic(const TopoDS_Shape& shape) {
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        // Standard_False skips computing the face's parameter bounds, which the surface type does
        // not depend on.
        switch (BRepAdaptor_Surface(TopoDS::Face(ex.Current()), Standard_False).GetType()) {
            case GeomAbs_Plane:
            case GeomAbs_Cylinder:
            case GeomAbs_Cone:
            case GeomAbs_Sphere:
            case GeomAbs_Torus:
            case GeomAbs_SurfaceOfExtrusion:
            case GeomAbs_SurfaceOfRevolution:
                break;
            default:
                return false;
        }
    }
    return true;
}

// A vertex of `inner` that lies inside a solid of `outer`, when there is one.
bool vertex_inside(const TopoDS_Shape& outer, const TopoDS_Shape& inner, gp_Pnt& where) {
    TopExp_Explorer vx(inner, TopAbs_VERTEX);
    if (!vx.More()) {
        return false;
    }
    // Only the first vertex met is tested. That speaks for the whole of `inner` when it is
    // connected and does not cross the boundary of `outer`. `where` is written only on success.
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vx.Current()));
    for (TopExp_Explorer ex(outer, TopAbs_SOLID); ex.More(); ex.Next()) {
        if (point_classifier(ex.Current(), resabs()).state(p) == TopAbs_IN) {
            where = p;
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns the error estimate, while the volume and centre are left in props. Without a solid props
// stays as passed in, so a fresh one reads as zero mass. The 0.0 of the analytic branch stands for
// the fixed-order integration, which reports no estimate; Standard_True restricts both
// integrations to closed shells.
double volume_of(const TopoDS_Shape& shape, double eps, GProp_GProps& props) {
    if (!TopExp_Explorer(shape, TopAbs_SOLID).More()) {
        return 0.0;
    }
    if (all_faces_analytic(shape)) {
        BRepGProp::VolumeProperties(shape, props, Standard_True);
        return 0.0;
    }
    return BRepGProp::VolumeProperties(shape, props, eps, Standard_True);
}

// Symmetric: true when either shape has its tested vertex inside a solid of the other. A vertex on
// the boundary does not count.
bool shape_inside_solid(const TopoDS_Shape& a, const TopoDS_Shape& b) {
    gp_Pnt p;
    return vertex_inside(a, b, p) || vertex_inside(b, a, p);
}

outcome api_get_entity_box(const ENTITY_LIST& list, WCS* wcs, SPAposition& low, SPAposition& high,
                           int option) {
    return kernel_call([&]() {
        if (wcs || option != 0) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        Bnd_Box box;
        for (int i = 0; i < list.count(); ++i) {
            const ENTITY* e = list[i];
            // Null entries and transforms have no extent and are passed over; the call fails only
            // if nothing in the whole list contributed to the box.
            if (!e || is_TRANSFORM(e)) {
                continue;
            }
            const TopoDS_Shape s = world_shape(e);
            if (!s.IsNull()) {
                // The two False flags make the box follow the exact geometry: an existing
                // triangulation is not used, and the shape's tolerances do not enlarge it.
                BRepBndLib::AddOptimal(s, box, Standard_False, Standard_False);
            }
        }
        if (box.IsVoid()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        double x0 = 0;
        double y0 = 0;
        double z0 = 0;
        double x1 = 0;
        double y1 = 0;
        double z1 = 0;
        box.Get(x0, y0, z0, x1, y1, z1);
        low = SPAposition(x0, y0, z0);
        high = SPAposition(x1, y1, z1);
        return outcome();
    });
}

outcome api_point_in_body(const SPAposition& point, BODY* body, point_containment& containment,
                          logical /*use_boxes*/) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (!finite(point)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        gp_Pnt local;
        double tol = 0.0;
        // From here on the test runs in body coordinates with the tolerance scaled to match. The
        // answer needs no mapping back, because containment is the same in both frames.
        if (!to_body(body, point, local, tol)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        const TopAbs_State st = classify(shape_of(body), local, tol);
        switch (st) {
            case TopAbs_IN:
                containment = point_inside;
                break;
            case TopAbs_ON:
                containment = point_boundary;
                break;
            case TopAbs_OUT:
                containment = point_outside;
                break;
            default:
                // An undecided classification is still a successful call, so callers have to check
                // for point_unknown as well as the outcome.
                containment = point_unknown;
                break;
        }
        return outcome();
    });
}

void delete_hit_list(hit* list) {
    while (list) {
        // The link must be read before its node is freed. A null list is simply empty.
        hit* next = list->next();
        delete list;
        list = next;
    }
}

outcome api_raytest_body(const SPAposition& point, const SPAunit_vector& direction,
                         double /*radius*/, int hits_wanted, BODY* body, hit*& hits) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        const double len = direction.len();
        if (!finite(point) || !std::isfinite(len) || len <= 0.0 || hits_wanted < 0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const SPAunit_vector d = normalise(direction);
        // The ray runs in body coordinates so that the faces hit are the body's own.
        const SPAtransf* t = body_transf(body);
        SPAposition local_p = point;
        SPAvector local_d = d;
        if (t) {
            const SPAtransf inv = t->inverse();
            local_p = point * inv;
            local_d = d * inv;
            // A transform that collapses the direction leaves nothing to aim along, and gp_Dir
            // raises an exception on a zero vector.
            if (local_d.len() <= 0.0) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
        }
        IntCurvesFace_ShapeIntersector ix;
        ix.Load(shape_of(body), resabs());
        const gp_Lin line(to_gp(local_p), gp_Dir(local_d.x(), local_d.y(), local_d.z()));
        // Starting slightly behind the origin keeps a face that passes through the start point.
        // Its small negative distance is raised to zero further down.
        ix.Perform(line, -resabs(), Precision::Infinite());
        if (!ix.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        struct found {
            double param;
            SPAposition p;
            ENTITY* face;
        };
        std::vector<found> all;
        for (int i = 1; i <= ix.NbPnt(); ++i) {
            SPAposition wp = from_gp(ix.Pnt(i));
            if (t) {
                wp = wp * *t;
            }
            // gp_Dir normalised the body direction, so the engine's own parameter is a length in
            // body units. Projecting the world point on d gives world distances: under a uniform
            // scaling by 2, a hit 3 away in the body is reported at 6.
            const double param = std::max(0.0, (wp - point) % d);
            all.push_back({param, wp, face_entity(body, ix.Face(i))});
        }
        std::sort(all.begin(), all.end(),
                  [](const found& a, const found& b) { return a.param < b.param; });
        hit* head = nullptr;
        hit* tail = nullptr;
        int n = 0;
        double last = -1.0;
        for (const found& f : all) {
            // Needs the sorted order, and compares with the last hit kept. Crossings at 1, 1 and 3
            // give two hits, at 1 and 3, because a ray through an edge meets both of its faces.
            if (n > 0 && f.param - last <= resabs()) {
                continue;  // one crossing through an edge or a vertex
            }
            // Zero asks for all hits. The limit is tested after duplicates are skipped, so they do
            // not use up the count.
            if (hits_wanted > 0 && n >= hits_wanted) {
                break;
            }
            hit* h = new hit(f.param, f.p, f.face);
            if (tail) {
                tail->set_next(h);
            } else {
                head = h;
            }
            tail = h;
            last = f.param;
            ++n;
        }
        // The caller receives the list and releases it with delete_hit_list; it is null when the
        // ray hits nothing. On the earlier error returns `hits` is left as it was.
        hits = head;
        return outcome();
    });
}

outcome api_entity_point_distance(ENTITY* entity, const SPAposition& point, SPAposition& closest,
                                  double& distance) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (!finite(point) || is_TRANSFORM(entity)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const TopoDS_Shape s = shape_of(entity);
        if (s.IsNull() || !TopExp_Explorer(s, TopAbs_VERTEX).More()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        gp_Pnt local;
        double tol = 0.0;
        if (!to_body(entity, point, local, tol)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        // Nearest points keep under a similarity; any other transform is applied to the shape.
        const BODY* body = body_of(entity);
        const SPAtransf* t = body ? body_transf(body) : nullptr;
        // A similarity scales all distances alike, so the nearest point in the body is also the
        // nearest in the world. Under a stretch of one axis a different point may be nearest, and
        // the search has to run on the world shape with the unscaled tolerance.
        const bool similar = !t || is_similarity(*t);
        gp_Pnt near;
        double d = 0.0;
        if (similar
                ? !point_classifier(s, tol).nearest(local, near, d)
                : !point_classifier(world_shape(entity), resabs()).nearest(to_gp(point), near, d)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        SPAposition c = from_gp(near);
        if (similar && t) {
            c = c * *t;
        }
        // The distance found in body coordinates is not in world units, so it is measured again
        // between the world points: under a scaling by 2, a body distance of 3 becomes 6.
        d = (c - point).len();
        // nearest() only knows faces, edges and vertices, so a point deep inside a solid comes
        // back with a positive distance. Such a point is its own closest point at distance 0.
        // Points already within tolerance of the boundary skip the classification.
        if (d > resabs() && classify(s, local, tol) == TopAbs_IN) {
            closest = point;
            distance = 0.0;
            return outcome();
        }
        closest = c;
        distance = d;
        return outcome();
    });
}

outcome api_entity_entity_distance(ENTITY* entity1, ENTITY* entity2, SPAposition& pos1,
                                   SPAposition& pos2, double& distance) {
    return kernel_call([&]() {
        if (!entity1 || !entity2) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (is_TRANSFORM(entity1) || is_TRANSFORM(entity2)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const TopoDS_Shape a = world_shape(entity1);
        const TopoDS_Shape b = world_shape(entity2);
        if (a.IsNull() || b.IsNull() || !TopExp_Explorer(a, TopAbs_VERTEX).More() ||
            !TopExp_Explorer(b, TopAbs_VERTEX).More()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        BRepExtrema_DistShapeShape dist(a, b);
        if (!dist.IsDone() || dist.NbSolution() < 1) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        gp_Pnt inside;
        // A positive distance means the shapes do not touch, but one may still lie within a solid
        // of the other. Both positions then become the enclosed vertex and the distance is 0. The
        // test is tried both ways, as either shape can be the outer one.
        if (dist.Value() > resabs() &&
            (vertex_inside(a, b, inside) || vertex_inside(b, a, inside))) {
            pos1 = from_gp(inside);
            pos2 = pos1;
            distance = 0.0;
            return outcome();
        }
        // Solutions are numbered from 1. When several pairs are equally near, the first one is
        // reported.
        pos1 = from_gp(dist.PointOnShape1(1));
        pos2 = from_gp(dist.PointOnShape2(1));
        distance = dist.Value();
        return outcome();
    });
}

outcome api_body_mass_pr(BODY* body, int /*selector*/, double req_rel_accy, double& volume,
                         SPAposition& cofg, double& est_rel_accy, double sheet_thickness) {
    return kernel_call([&]() {
        if (!body) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (sheet_thickness != 0.0 || !std::isfinite(req_rel_accy)) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        // A zero or negative request falls back to a relative accuracy of 1e-4. The value matters
        // only for bodies with free-form faces, as volume_of ignores it for the others.
        const double eps = req_rel_accy > 0.0 ? req_rel_accy : 1e-4;
        GProp_GProps props;
        const double achieved = volume_of(shape_of(body), eps, props);
        double v = props.Mass();
        SPAposition c(0.0, 0.0, 0.0);
        // The centre is a quotient by the mass, so a body without volume reports the origin, which
        // is not moved by the transform either.
        if (std::fabs(v) > 0.0) {
            c = from_gp(props.CentreOfMass());
        }
        if (const SPAtransf* t = body_transf(body)) {
            // Volumes scale with the determinant, so doubling all three axes multiplies the volume
            // by 8. The absolute value keeps a mirroring transform from flipping the sign.
            // Centroids follow any affine map, so the centre is transformed like an ordinary
            // point.
            v *= std::fabs(transf_determinant(*t));
            if (std::fabs(v) > 0.0) {
                c = c * *t;
            }
        }
        volume = v;
        cofg = c;
        // The estimate is relative, so the scaling of the volume above leaves it valid as it is.
        est_rel_accy = std::fabs(achieved);
        return outcome();
    });
}
