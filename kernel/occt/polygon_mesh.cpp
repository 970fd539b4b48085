/*
 * Each face goes through a chain of checks, and a refusal at any step leaves that face untouched
 * and hands it to the engine's mesher. face_polygon turns the face into corners with plane
 * parameters, and triangulate_polygon_2d runs ear_clipper on those parameters. split_triangle then
 * puts back the straight corners that the clipper dropped. The result is accepted only after its
 * triangle count and area have been checked, and mesh_shape passes the remaining faces to the
 * engine together. Corners are known throughout by their 0-based position in the caller's list and
 * become 1-based only when stored in the engine's triangulation.
 */
#include "kernel/occt/polygon_mesh.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace {

// ---------------------------------------------------------------------------------------------
// Ear clipping on a doubly linked ring, with the points also linked in z-order so that an ear
// test only visits the points near the ear.

struct node {
    // Position in the caller's point list. It survives the reversal of the ring, so the triangles
    // pushed by the clipper need no translation.
    int i;
    double x;
    double y;
    node* prev = nullptr;
    node* next = nullptr;
    std::uint32_t z = 0;
    node* prev_z = nullptr;
    node* next_z = nullptr;
};

// Twice the signed area of the triangle: positive for a left turn at b, zero when the three points
// are in line. For (0,0), (2,0), (2,1) it is 2.
double cross(const node* a, const node* b, const node* c) {
    return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

// Expects a, b, c counter-clockwise. Points on a side count as inside, so a reflex corner that
// merely touches a candidate ear still blocks it.
bool in_triangle(const node* a, const node* b, const node* c, const node* p) {
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

class ear_clipper {
  public:
    // The ring has to run counter-clockwise, because is_ear takes a positive cross product as
    // convex. A clockwise outline of four points is therefore entered as 3, 2, 1, 0.
    ear_clipper(const std::vector<std::array<double, 2>>& pts, bool ccw) {
        const std::size_t n = pts.size();
        // The links are plain pointers into m_nodes, so the array must never reallocate once they
        // are set. Nodes are only unlinked later, not erased.
        m_nodes.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = ccw ? k : n - 1 - k;
            m_nodes.push_back(node{static_cast<int>(i), pts[i][0], pts[i][1]});
        }
        for (std::size_t k = 0; k < n; ++k) {
            m_nodes[k].next = &m_nodes[(k + 1) % n];
            m_nodes[k].prev = &m_nodes[(k + n - 1) % n];
        }
        index_z();
    }

    // Clips ears until three points are left; false when no ear can be found.
    bool run(std::vector<std::array<int, 3>>& tris) {
        node* ear = &m_nodes.front();
        drop_straight(ear);
        ear = m_start;
        node* stop = ear;
        bool filtered = false;
        // A ring of two points has prev == next, so the last three points are themselves clipped
        // as an ear before the loop ends.
        while (ear->prev != ear->next) {
            node* prev = ear->prev;
            node* next = ear->next;
            if (is_ear(ear)) {
                tris.push_back({prev->i, ear->i, next->i});
                remove(ear);
                // Moves on past the ear's neighbour, so successive ears do not all fan out from
                // one corner. A clipped ear also starts a new lap and allows another pass of
                // drop_straight.
                ear = next->next;
                stop = ear;
                filtered = false;
                continue;
            }
            ear = next;
            if (ear == stop) {
                // A whole lap went by without an ear. If the straight corners were already dropped
                // since the last clip, nothing can change any more and the outline is given up.
                if (filtered) {
                    return false;
                }
                // Clipping can leave corners that run straight on: drop them and try again.
                drop_straight(ear);
                ear = m_start;
                stop = ear;
                filtered = true;
            }
        }
        return true;
    }

    // The points dropped as straight corners between the two points (in that order).
    void between(int a, int b, std::vector<int>& out) const {
        // Each entry names one point dropped between two neighbours, which may themselves have
        // closed over earlier drops, hence the recursion. With 1 dropped between 0 and 2, then 2
        // dropped between 0 and 3, between(0, 3) yields 1, 2. A pair without an entry adds
        // nothing.
        const auto f = m_dropped.find(std::make_pair(a, b));
        if (f != m_dropped.end()) {
            between(a, f->second, out);
            out.push_back(f->second);
            between(f->second, b, out);
            return;
        }
        const auto r = m_dropped.find(std::make_pair(b, a));
        if (r != m_dropped.end()) {
            between(a, r->second, out);
            out.push_back(r->second);
            between(r->second, b, out);
        }
    }

  private:
    void index_z() {
        double minx = m_nodes.front().x;
        double miny = m_nodes.front().y;
        double maxx = minx;
        double maxy = miny;
        for (const node& p : m_nodes) {
            minx = std::min(minx, p.x);
            miny = std::min(miny, p.y);
            maxx = std::max(maxx, p.x);
            maxy = std::max(maxy, p.y);
        }
        m_minx = minx;
        m_miny = miny;
        // One scale for both axes, taken from the larger extent, maps the points onto a grid of 0
        // to 32767. A zero extent gives scale 0 instead of a division by zero.
        const double size = std::max(maxx - minx, maxy - miny);
        m_inv = size > 0.0 ? 32767.0 / size : 0.0;
        std::vector<node*> order;
        order.reserve(m_nodes.size());
        for (node& p : m_nodes) {
            p.z = z_of(p.x, p.y);
            order.push_back(&p);
        }
        std::sort(order.begin(), order.end(),
                  [](const node* a, const node* b) { return a->z < b->z; });
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k]->prev_z = k > 0 ? order[k - 1] : nullptr;
            order[k]->next_z = k + 1 < order.size() ? order[k + 1] : nullptr;
        }
    }

    // Puts a zero bit between the bits of v, so 3 (binary 11) becomes 5 (binary 101). Inputs of 15
    // bits keep the result, even shifted once more for y, within 32 bits.
    static std::uint32_t spread(std::uint32_t v) {
        v = (v | (v << 8)) & 0x00FF00FFu;
        v = (v | (v << 4)) & 0x0F0F0F0Fu;
        v = (v | (v << 2)) & 0x33333333u;
        v = (v | (v << 1)) & 0x55555555u;
        return v;
    }

    // Interleaves the two grid coordinates: cells 3 and 1 give 5 | 2 = 7. The code never falls
    // when x or y grows, and the range scan in is_ear depends on that.
    std::uint32_t z_of(double x, double y) const {
        const auto cx =
            static_cast<std::uint32_t>(std::min(std::max((x - m_minx) * m_inv, 0.0), 32767.0));
        const auto cy =
            static_cast<std::uint32_t>(std::min(std::max((y - m_miny) * m_inv, 0.0), 32767.0));
        return spread(cx) | (spread(cy) << 1);
    }

    // Unlinks p from both lists but leaves p's own pointers as they were. m_start moves on when p
    // was the start, so it always names a point still in the ring.
    void remove(node* p) {
        p->next->prev = p->prev;
        p->prev->next = p->next;
        if (p->prev_z) {
            p->prev_z->next_z = p->next_z;
        }
        if (p->next_z) {
            p->next_z->prev_z = p->prev_z;
        }
        if (m_start == p) {
            m_start = p->next;
        }
    }

    // Removes corners whose neighbours lie straight before and after them, remembering them.
    void drop_straight(node* from) {
        m_start = from;
        node* p = from;
        node* stop = from;
        for (;;) {
            if (p->prev != p->next && cross(p->prev, p, p->next) == 0.0 &&
                (p->x - p->prev->x) * (p->next->x - p->x) +
                        (p->y - p->prev->y) * (p->next->y - p->y) >
                    0.0) {
                // Keyed in ring order, so that between() can restore the point later. Stepping
                // back to prev and making it the new stop forces a fresh full lap, since the
                // removal may have made prev straight as well.
                m_dropped[std::make_pair(p->prev->i, p->next->i)] = p->i;
                node* prev = p->prev;
                remove(p);
                p = stop = prev;
                continue;
            }
            p = p->next;
            if (p == stop) {
                break;
            }
        }
        m_start = p;
    }

    bool is_ear(const node* ear) const {
        const node* a = ear->prev;
        const node* b = ear;
        const node* c = ear->next;
        if (cross(a, b, c) <= 0.0) {
            return false;  // reflex or straight
        }
        const double minx = std::min({a->x, b->x, c->x});
        const double miny = std::min({a->y, b->y, c->y});
        const double maxx = std::max({a->x, b->x, c->x});
        const double maxy = std::max({a->y, b->y, c->y});
        // Every point in the ear's bounding box has a code between those of the box's low and high
        // corners. The two scans from the ear can therefore stop at the first code outside that
        // range; codes inside it may still belong to points outside the box, which blocks()
        // filters out.
        const std::uint32_t minz = z_of(minx, miny);
        const std::uint32_t maxz = z_of(maxx, maxy);
        // Only reflex corners can block an ear: a convex corner inside implies a reflex one.
        auto blocks = [&](const node* p) {
            return p != a && p != c && p != b && p->x >= minx && p->x <= maxx && p->y >= miny &&
                   p->y <= maxy && in_triangle(a, b, c, p) && cross(p->prev, p, p->next) <= 0.0;
        };
        for (const node* p = ear->prev_z; p && p->z >= minz; p = p->prev_z) {
            if (blocks(p)) {
                return false;
            }
        }
        for (const node* p = ear->next_z; p && p->z <= maxz; p = p->next_z) {
            if (blocks(p)) {
                return false;
            }
        }
        return true;
    }

    std::vector<node> m_nodes;
    node* m_start = nullptr;
    std::map<std::pair<int, int>, int> m_dropped;
    double m_minx = 0.0;
    double m_miny = 0.0;
    double m_inv = 0.0;
};

double tri_area(const std::vector<std::array<double, 2>>& pts, int a, int b, int c) {
    const auto& p = pts[static_cast<std::size_t>(a)];
    const auto& q = pts[static_cast<std::size_t>(b)];
    const auto& r = pts[static_cast<std::size_t>(c)];
    return 0.5 * ((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]));
}

// Splits a triangle whose sides carry dropped straight corners into triangles using them.
void split_triangle(const ear_clipper& ec, std::array<int, 3> t,
                    std::vector<std::array<int, 3>>& out, int depth) {
    // Handles the first side that carries dropped points and leaves the other sides to the
    // recursion. If side 0-2 carries 1 and the opposite corner is 3, the pieces are {0, 1, 3} and
    // {1, 2, 3}. At depth 4 the triangle is emitted as it stands; a point missed that way shows up
    // in the caller's count check.
    for (int k = 0; k < 3 && depth < 4; ++k) {
        const int u = t[static_cast<std::size_t>(k)];
        const int v = t[static_cast<std::size_t>((k + 1) % 3)];
        const int w = t[static_cast<std::size_t>((k + 2) % 3)];
        std::vector<int> on;
        ec.between(u, v, on);
        if (on.empty()) {
            continue;
        }
        // A fan from the opposite corner over the side's points.
        int from = u;
        for (const int q : on) {
            split_triangle(ec, {from, q, w}, out, depth + 1);
            from = q;
        }
        split_triangle(ec, {from, v, w}, out, depth + 1);
        return;
    }
    out.push_back(t);
}

// Compares neighbours cyclically, so a last point equal to the first is refused too. Straight
// corners pass, but (0,0), (2,0), (1,0) fails at (2,0), where the outline turns back on itself.
bool valid_polygon(const std::vector<std::array<double, 2>>& pts) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = pts[(i + n - 1) % n];
        const auto& b = pts[i];
        const auto& c = pts[(i + 1) % n];
        if (b == c || !std::isfinite(b[0]) || !std::isfinite(b[1])) {
            return false;
        }
        const double cr = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
        const double dot = (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]);
        if (cr == 0.0 && dot <= 0.0) {
            return false;  // a spike of zero width
        }
    }
    return true;
}

// The polygon of a planar face bounded by straight edges only, in the face's own coordinates
// (without its location), with the plane parameters of every corner.
bool face_polygon(const TopoDS_Face& face, std::vector<gp_Pnt>& corners,
                  std::vector<std::array<double, 2>>& uv) {
    // The engine keeps a face's triangulation in the frame of the unlocated face, so the corners
    // must be read without the location.
    const TopoDS_Face f = TopoDS::Face(face.Located(TopLoc_Location()));
    int nwires = 0;
    for (TopoDS_Iterator it(f); it.More(); it.Next()) {
        ++nwires;
    }
    const Handle(Geom_Surface) s = BRep_Tool::Surface(f);
    if (nwires != 1 || s.IsNull()) {
        return false;
    }
    GeomAdaptor_Surface gs(s);
    if (gs.GetType() != GeomAbs_Plane) {
        return false;
    }
    const gp_Pln pln = gs.Plane();
    const TopoDS_Wire w = BRepTools::OuterWire(f);
    if (w.IsNull()) {
        return false;
    }
    for (BRepTools_WireExplorer ex(w, f); ex.More(); ex.Next()) {
        const TopoDS_Edge& e = ex.Current();
        if (BRep_Tool::Degenerated(e) || BRepAdaptor_Curve(e).GetType() != GeomAbs_Line) {
            return false;
        }
        // Passing True respects the edge's orientation: a reversed edge yields the vertex where
        // the walk along the wire enters it. Otherwise one corner could appear twice and another
        // not at all.
        const gp_Pnt p = BRep_Tool::Pnt(TopExp::FirstVertex(e, Standard_True));
        double u = 0.0;
        double v = 0.0;
        ElSLib::Parameters(pln, p, u, v);
        corners.push_back(p);
        uv.push_back({u, v});
    }
    return corners.size() >= 3;
}

bool mesh_polygon_face(const TopoDS_Face& face) {
    std::vector<gp_Pnt> corners;
    std::vector<std::array<double, 2>> uv;
    std::vector<std::array<int, 3>> tris;
    if (!face_polygon(face, corners, uv) || !triangulate_polygon_2d(uv, tris)) {
        return false;
    }
    Handle(Poly_Triangulation) t = new Poly_Triangulation(
        static_cast<int>(corners.size()), static_cast<int>(tris.size()), Standard_True);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        t->SetNode(k, corners[i]);
        t->SetUVNode(k, gp_Pnt2d(uv[i][0], uv[i][1]));
    }
    for (std::size_t i = 0; i < tris.size(); ++i) {
        t->SetTriangle(static_cast<int>(i) + 1,
                       Poly_Triangle(tris[i][0] + 1, tris[i][1] + 1, tris[i][2] + 1));
    }
    // Straight edges on a plane are reproduced without any deviation, so the recorded deflection
    // is zero.
    t->Deflection(0.0);
    BRep_Builder().UpdateFace(face, t);
    return true;
}

}  // namespace

bool triangulate_polygon_2d(const std::vector<std::array<double, 2>>& pts,
                            std::vector<std::array<int, 3>>& tris) {
    tris.clear();
    const std::size_t n = pts.size();
    // Bounding n keeps every index, and the 1-based ones derived from it, within int.
    if (n < 3 || n > 0x7fffffff / 4 || !valid_polygon(pts)) {
        return false;
    }
    // Shoelace sum, positive for a counter-clockwise outline; its sign tells the clipper which way
    // to walk the points. The negated comparison below also refuses a NaN area.
    double area = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % n];
        area += 0.5 * (p[0] * q[1] - q[0] * p[1]);
    }
    if (!(std::fabs(area) > 0.0)) {
        return false;
    }
    ear_clipper ec(pts, area > 0.0);
    std::vector<std::array<int, 3>> ears;
    if (!ec.run(ears)) {
        return false;
    }
    for (const auto& t : ears) {
        split_triangle(ec, t, tris, 0);
    }
    // A triangulation of a simple polygon without added points has n - 2 triangles covering
    // exactly its area.
    double sum = 0.0;
    for (const auto& t : tris) {
        const double a = tri_area(pts, t[0], t[1], t[2]);
        if (!(a > 0.0)) {
            tris.clear();
            return false;
        }
        sum += a;
    }
    // Clipping may finish on an outline that crosses itself, so the result is checked as a whole.
    // A square with one extra point on a side has n = 5 and must give 3 triangles whose areas add
    // up to the square's, within a relative 1e-9.
    if (tris.size() != n - 2 || std::fabs(sum - std::fabs(area)) > 1e-9 * std::fabs(area)) {
        tris.clear();
        return false;
    }
    return true;
}

void mesh_shape(const TopoDS_Shape& shape, const IMeshTools_Parameters& params) {
    BRep_Builder b;
    TopoDS_Compound rest;
    b.MakeCompound(rest);
    bool any = false;
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        const TopoDS_Face& f = TopoDS::Face(ex.Current());
        if (!mesh_polygon_face(f)) {
            b.Add(rest, f);
            any = true;
        }
    }
    // Constructing the mesher does the work. It stores its triangulations on the faces' shared
    // data, so they are visible through the original shape although the mesher was given a
    // separate compound.
    if (any) {
        BRepMesh_IncrementalMesh mesher(rest, params);
    }
}
