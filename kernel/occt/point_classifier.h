// Point containment and nearest points on shapes in time bounded by their face and edge counts.
// Only sources under kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_POINT_CLASSIFIER_H
#define KAVO_KERNEL_OCCT_POINT_CLASSIFIER_H

#include <Bnd_Box.hxx>
#include <TopAbs_State.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <vector>

class IntCurvesFace_Intersector;

// The faces, edges and vertices of one shape with their boxes. The engine's solid classifier
// projects the point on every face again for each ray it rejects, and a point on the axis of a
// cylinder, a cone or a torus, or at the centre of a sphere, projects onto a whole circle: on a
// slightly uneven body that took minutes. Here the nearest points of analytic faces are
// computed in closed form, the rays come from a fixed list, and after the list the answer is
// unknown. One instance is used by one thread at a time.
class point_classifier {
  public:
    // tol is the distance within which a point lies on the boundary (each face, edge and vertex
    // widens it to its own tolerance).
    point_classifier(const TopoDS_Shape& shape, double tol);
    ~point_classifier();
    point_classifier(const point_classifier&) = delete;
    point_classifier& operator=(const point_classifier&) = delete;

    // Where p lies against the solid(s) of the shape: on the boundary within the tolerances,
    // otherwise by the parity of the faces crossed (void shells included) along the first ray
    // that meets no edge, no vertex, no face tangentially and no two faces at one place;
    // TopAbs_UNKNOWN when every ray of the list is rejected.
    TopAbs_State state(const gp_Pnt& p);

    // True when p lies within the tolerances of a face, an edge or a vertex.
    bool on_boundary(const gp_Pnt& p);

    // The nearest point of the shape's faces, edges and vertices to p; false for a shape that has
    // none.
    bool nearest(const gp_Pnt& p, gp_Pnt& closest, double& distance);

  private:
    struct face_item;
    struct edge_item;
    struct vertex_item {
        gp_Pnt p;
        double tol;
    };

    const Bnd_Box& edge_bounds(int i);
    IntCurvesFace_Intersector& intersector(face_item& f);
    double edge_distance(int i, const gp_Pnt& p, gp_Pnt& at);
    double face_distance(face_item& f, const gp_Pnt& p, double limit, gp_Pnt& at);
    bool face_touches(face_item& f, const gp_Pnt& p);
    int crossings(const gp_Lin& ray, double reach);

    Bnd_Box m_box;
    std::vector<face_item> m_faces;
    std::vector<edge_item> m_edges;
    std::vector<int> m_free_edges;
    std::vector<vertex_item> m_vertices;
};

#endif
