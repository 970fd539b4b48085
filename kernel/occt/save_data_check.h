// Checks of restored shapes beyond their structure: the values of their geometry. Only sources
// under kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_SAVE_DATA_CHECK_H
#define KAVO_KERNEL_OCCT_SAVE_DATA_CHECK_H

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <vector>

// Coordinates, radii, offsets and parameters of sound geometry lie within this magnitude.
constexpr double kMaxGeometryValue = 1e12;

// True when every number of the shape's geometry is finite and of a sane size, every spline is
// well formed (degree, knots, multiplicities, positive weights), every trimmed or offset curve
// and surface lies within its basis, and every edge's parameter ranges are finite and fit its
// curves. The shape's structure must have been checked first.
bool sound_geometry(const TopoDS_Shape& shape);
// A sub-shape as a binary reader's tables hold it: its place in the list of shapes and its
// orientation in the shape that holds it.
struct read_sub {
    int shape;
    TopAbs_Orientation orientation;
};
// The sub-shapes of each shape of a list: those of shape i are subs[first[i]] up to (without)
// subs[first[i + 1]].
struct read_subs {
    std::vector<read_sub> subs;
    std::vector<std::size_t> first;
};

// The same checks over the distinct shapes a shape reader made, without walking the shape again:
// for a reader's own shapes, the same answer. The placements of their sub-shapes must have
// passed sound_placement. `unplaced`: when every location the reader made is the identity, the
// sub-shapes of the shapes as it read them (the checks walk these instead of the shapes); null
// otherwise.
bool sound_geometry(const std::vector<const TopoDS_Shape*>& shapes, const read_subs* unplaced);
// A placement of a sub-shape: a finite translation of a sane size, rigid.
bool sound_placement(const TopLoc_Location& l);

#endif
