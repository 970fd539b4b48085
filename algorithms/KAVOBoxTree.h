// A static tree of axis-aligned boxes, built once and then asked which boxes a ray or another box
// touches. The algorithms use it to pair only the spans and curves that can meet.
#ifndef KAVO_BOX_TREE_H
#define KAVO_BOX_TREE_H

#include <vector>

namespace KAVO {
namespace ALGORITHM {

struct SKAVOBox {
    double lo[3];
    double hi[3];

    // Holds nothing: adding a point or a box makes it that point or box.
    static SKAVOBox Empty();
    // Holds everything, so that every query finds it.
    static SKAVOBox Whole();
    void Add(double x, double y, double z);
    void Add(const SKAVOBox& other);
    // Grows the box to hold the arc c + cos(t) u + sin(t) w for t from 0 to sweep (u and w
    // perpendicular, of the radius' length); a sweep of a whole turn or more is the circle.
    void AddArc(const double c[3], const double u[3], const double w[3], double sweep);
    // Grown by margin on every side; a box with a coordinate that is not a number, or a margin
    // that is not finite, becomes the whole space.
    void Inflate(double margin);
    bool Overlaps(const SKAVOBox& other) const;
    // Whether the ray from origin along dir (parameters t >= 0) meets the box.
    bool MeetsRay(const double origin[3], const double dir[3]) const;
    // The same with 1 / dir per axis given (an infinity for a zero component).
    bool MeetsRayInv(const double origin[3], const double inverse[3]) const;
};

class CKAVOBoxTree {
  public:
    // Splits along every axis but keepAxis (when 0, 1 or 2): for rays running along that axis,
    // whose boxes are told apart only across it.
    explicit CKAVOBoxTree(std::vector<SKAVOBox> boxes, int keepAxis = -1);

    // Indexes of the boxes the ray meets, ascending.
    void FindAlongRay(const double origin[3], const double dir[3],
                      std::vector<unsigned>& hits) const;
    // Indexes of the boxes that overlap box, ascending.
    void FindOverlapping(const SKAVOBox& box, std::vector<unsigned>& hits) const;

  private:
    struct Node {
        SKAVOBox box;
        unsigned first;  // into m_order
        unsigned count;  // boxes of a leaf; 0 for an inner node
        unsigned left;
        unsigned right;
    };

    unsigned Build(unsigned first, unsigned count);
    template <class Test>
    void Collect(const Test& test, std::vector<unsigned>& hits) const;

    std::vector<SKAVOBox> m_boxes;
    std::vector<unsigned> m_order;
    std::vector<Node> m_nodes;
    int m_keepAxis;
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
