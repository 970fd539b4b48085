// Solid primitives.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>

#include <cmath>

#include "kernel/api_primitives.h"
#include "kernel/occt/shape_bridge.h"

namespace {

// Builds solid boxes, cylinders, cones, spheres and tori with Open CASCADE and returns them as
// bodies. Each public function runs inside kernel_call, turns down non-finite or too small sizes
// with KERNEL_BAD_ARGUMENT before the engine is asked to build, then passes its shape through
// hand_out. Cylinders and cones share one entry point: a round base goes to the engine's own
// primitives, an elliptic one to a prism or a loft built here. Nothing is kept between calls.
bool positive_size(double v) {
    return std::isfinite(v) && v > static_cast<double>(SPAresabs);
}

bool finite(const SPAposition& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// A null shape becomes KERNEL_OPERATION_FAILED and leaves body untouched, which lets
// elliptic_solid report a failed loft by returning an empty shape.
outcome hand_out(const TopoDS_Shape& shape, BODY*& body) {
    if (shape.IsNull()) {
        return outcome(KERNEL_OPERATION_FAILED);
    }
    body = make_body(shape);
    return outcome();
}

// The frame of the bottom: z along the axis, x towards the major axis.
gp_Ax2 bottom_frame(const SPAposition& bottom, const SPAvector& axis, const SPAposition* xpt) {
    const SPAunit_vector z = normalise(axis);
    SPAunit_vector x;
    SPAunit_vector y;
    compute_axes_from_z(z, x, y);
    if (xpt) {
        const SPAvector d = *xpt - bottom;
        // Taking out the part along z means xpt need not lie in the base plane: with z = (0,0,1)
        // and d = (3,0,5), in_plane is (3,0,0).
        const SPAvector in_plane = d - (d % z) * z;
        // A point on the axis gives no direction to normalise, so the computed default x stays.
        if (in_plane.len() > static_cast<double>(SPAresabs)) {
            x = normalise(in_plane);
        }
    }
    return gp_Ax2(to_gp(bottom), gp_Dir(z.x(), z.y(), z.z()), gp_Dir(x.x(), x.y(), x.z()));
}

TopoDS_Wire ellipse_wire(const gp_Ax2& frame, double major, double minor) {
    // The engine's ellipse needs major >= minor: turn the frame a quarter about z otherwise.
    gp_Ax2 ax = frame;
    // With major 2 and minor 5 the old y becomes the major direction with radius 5 and the old x
    // keeps 2, so the ellipse does not move in space.
    if (minor > major) {
        ax = gp_Ax2(frame.Location(), frame.Direction(), frame.YDirection());
        std::swap(major, minor);
    }
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Elips(ax, major, minor)).Edge();
    return BRepBuilderAPI_MakeWire(edge).Wire();
}

TopoDS_Shape elliptic_solid(const gp_Ax2& frame, double h, double major, double minor,
                            double top_major) {
    const TopoDS_Wire base = ellipse_wire(frame, major, minor);
    if (std::fabs(top_major - major) <= static_cast<double>(SPAresabs)) {
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(base, Standard_True).Face();
        return BRepPrimAPI_MakePrism(face, gp_Vec(frame.Direction()) * h).Shape();
    }
    // The flags ask for a solid with ruled sides, straight between the two sections.
    BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True);
    loft.AddWire(base);
    gp_Ax2 top_frame = frame;
    top_frame.Translate(gp_Vec(frame.Direction()) * h);
    // An ellipse cannot shrink to zero radii, so a pointed top is a single vertex.
    if (top_major <= static_cast<double>(SPAresabs)) {
        loft.AddVertex(BRepBuilderAPI_MakeVertex(top_frame.Location()).Vertex());
    } else {
        // One factor for both radii keeps the proportions: 4 by 2 with top_major 2 gives k = 0.5
        // and a top of 2 by 1. Both ellipses therefore also take the same branch in ellipse_wire.
        const double k = top_major / major;
        loft.AddWire(ellipse_wire(top_frame, top_major, minor * k));
    }
    loft.Build();
    if (!loft.IsDone()) {
        return TopoDS_Shape();
    }
    return loft.Shape();
}

}  // namespace

outcome api_make_cuboid(double x, double y, double z, BODY*& body) {
    return kernel_call([&]() {
        if (!positive_size(x) || !positive_size(y) || !positive_size(z)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // The corner at minus half of each size centres the box on the origin; x = 10 spans -5 to
        // 5.
        BRepPrimAPI_MakeBox box(gp_Pnt(-x / 2.0, -y / 2.0, -z / 2.0), x, y, z);
        return hand_out(box.Solid(), body);
    });
}

outcome api_solid_cylinder_cone(const SPAposition& bottom, const SPAposition& top, double major,
                                double minor, double top_major, const SPAposition* xpt,
                                BODY*& body) {
    return kernel_call([&]() {
        const SPAvector axis = top - bottom;
        const double h = axis.len();
        // Coincident ends give h = 0 and are refused here, so bottom_frame does not get a zero
        // axis to normalise.
        if (!finite(bottom) || !finite(top) || (xpt && !finite(*xpt)) || !positive_size(h) ||
            !positive_size(major) || !positive_size(minor) || !std::isfinite(top_major) ||
            top_major < 0.0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const gp_Ax2 frame = bottom_frame(bottom, axis, xpt);
        const double tol = static_cast<double>(SPAresabs);
        if (std::fabs(major - minor) > tol) {
            return hand_out(elliptic_solid(frame, h, major, minor, top_major), body);
        }
        // The engine's cone raises an error for equal radii, so that case must go to the cylinder.
        if (std::fabs(top_major - major) <= tol) {
            return hand_out(BRepPrimAPI_MakeCylinder(frame, major, h).Solid(), body);
        }
        const double r2 = top_major <= tol ? 0.0 : top_major;
        return hand_out(BRepPrimAPI_MakeCone(frame, major, r2, h).Solid(), body);
    });
}

outcome api_solid_sphere(const SPAposition& centre, double radius, BODY*& body) {
    return kernel_call([&]() {
        if (!finite(centre) || !positive_size(radius)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        return hand_out(BRepPrimAPI_MakeSphere(to_gp(centre), radius).Solid(), body);
    });
}

outcome api_solid_torus(const SPAposition& centre, double major, double minor, BODY*& body) {
    return kernel_call([&]() {
        // At minor >= major the tube would reach the axis and the surface would meet itself.
        if (!finite(centre) || !positive_size(major) || !positive_size(minor) || minor >= major) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const gp_Ax2 frame(to_gp(centre), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
        return hand_out(BRepPrimAPI_MakeTorus(frame, major, minor).Solid(), body);
    });
}
