#include "kernel/occt/wire_chain.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>

namespace {

struct ends {
    TopoDS_Vertex first;
    TopoDS_Vertex last;
};

// The tolerance a joint vertex needs for the two vertices it replaces, or a negative value when
// they lie too far apart to join.
double joint_tol(const TopoDS_Vertex& a, const TopoDS_Vertex& b, double tol) {
    const double ta = BRep_Tool::Tolerance(a);
    const double tb = BRep_Tool::Tolerance(b);
    const double d = BRep_Tool::Pnt(a).Distance(BRep_Tool::Pnt(b));
    if (d > std::max({ta, tb, tol})) {
        return -1.0;
    }
    // The joint stands at a: it must reach the end of b's curve too.
    return std::max(ta, d + tb);
}

// True when two joints other than the same one lie within their tolerances of each other: the
// general builder would merge them into one vertex. A sweep along x over the sorted joints.
bool joints_meet(const std::vector<gp_Pnt>& pts, const std::vector<double>& tols) {
    const std::size_t n = pts.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return pts[a].X() < pts[b].X(); });
    const double reach = 2.0 * *std::max_element(tols.begin(), tols.end());
    for (std::size_t k = 0; k < n; ++k) {
        const gp_Pnt& p = pts[order[k]];
        for (std::size_t m = k + 1; m < n && pts[order[m]].X() - p.X() <= reach; ++m) {
            const double d = p.Distance(pts[order[m]]);
            if (d <= tols[order[k]] + tols[order[m]]) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool chain_wire(const std::vector<TopoDS_Edge>& edges, double tol, TopoDS_Wire& wire,
                std::vector<TopoDS_Edge>& used) {
    const std::size_t n = edges.size();
    if (n < 2) {
        return false;
    }
    std::vector<ends> e(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (BRep_Tool::Degenerated(edges[i])) {
            return false;
        }
        e[i].first = TopExp::FirstVertex(edges[i], Standard_True);
        e[i].last = TopExp::LastVertex(edges[i], Standard_True);
        if (e[i].first.IsNull() || e[i].last.IsNull() || e[i].first.IsSame(e[i].last)) {
            return false;
        }
    }
    // joints[i] is where edge i starts; joints[n] where the last ends.
    std::vector<double> tols(n + 1);
    tols[0] = BRep_Tool::Tolerance(e[0].first);
    for (std::size_t i = 1; i < n; ++i) {
        tols[i] = joint_tol(e[i - 1].last, e[i].first, tol);
        if (tols[i] < 0.0) {
            return false;
        }
    }
    const double closing = joint_tol(e[0].first, e[n - 1].last, tol);
    const bool closed = closing >= 0.0;
    tols[0] = closed ? closing : tols[0];
    tols[n] = closed ? closing : BRep_Tool::Tolerance(e[n - 1].last);

    const std::size_t count = closed ? n : n + 1;
    std::vector<gp_Pnt> at(count);
    for (std::size_t i = 0; i < count; ++i) {
        at[i] = BRep_Tool::Pnt(i == 0 ? e[0].first : e[i - 1].last);
    }
    tols.resize(count);
    if (joints_meet(at, tols)) {
        return false;
    }
    BRep_Builder b;
    std::vector<TopoDS_Vertex> joints(n + 1);
    for (std::size_t i = 0; i < count; ++i) {
        b.MakeVertex(joints[i], at[i], tols[i]);
    }
    if (closed) {
        joints[n] = joints[0];
    }
    const ShapeBuild_Edge sbe;
    std::vector<TopoDS_Edge> copies(n);
    for (std::size_t i = 0; i < n; ++i) {
        copies[i] = sbe.CopyReplaceVertices(edges[i], joints[i], joints[i + 1]);
        if (!TopExp::FirstVertex(copies[i], Standard_True).IsSame(joints[i]) ||
            !TopExp::LastVertex(copies[i], Standard_True).IsSame(joints[i + 1])) {
            return false;
        }
    }
    TopoDS_Wire w;
    b.MakeWire(w);
    for (const TopoDS_Edge& c : copies) {
        b.Add(w, c);
    }
    w.Closed(closed);
    wire = w;
    used = std::move(copies);
    return true;
}
