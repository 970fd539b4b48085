// The guard of the engine's text shape reader. Only sources under kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_SAVE_TEXT_WALK_H
#define KAVO_KERNEL_OCCT_SAVE_TEXT_WALK_H

#include <string>

// True when the text shape data is one the engine's text reader reads safely: the current format,
// every record complete with numbers where the reader takes numbers, every basis of a trimmed or
// offset curve or surface (and of a swept surface) present and valid, every reference to a
// location, curve, surface or sub-shape within what was read before it, no meshes or polygons,
// and nothing after the shape.
bool text_shape_sound(const std::string& blob);

#endif
