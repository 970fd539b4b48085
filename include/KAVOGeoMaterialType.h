// How texture coordinates are scaled; a and b are the two tile sizes passed with the type.
#ifndef KAVO_GEO_MATERIAL_TYPE_H
#define KAVO_GEO_MATERIAL_TYPE_H

#include <cstdint>

namespace KAVO {
namespace ALGORITHM {

// Any other value reads as 0: for grids as KAVO_MATERIAL_FIT, for shells as KAVO_MATERIAL_TILE.
enum EGeoMaterialType : std::int32_t {
    KAVO_MATERIAL_DEFAULT = 0,
    // Tiles of a x b.
    KAVO_MATERIAL_TILE = 1,
    // Grids: the height fills one tile and the width keeps the tile's aspect; shells: u by a, v
    // by the face height.
    KAVO_MATERIAL_FIT_HEIGHT = 2,
    // The whole grid (or face) fills one tile.
    KAVO_MATERIAL_FIT = 3
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
