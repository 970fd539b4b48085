// The model type codes that GetGeoModelType reports.
#ifndef KAVO_GEOMETRY_MODEL_TYPE_H
#define KAVO_GEOMETRY_MODEL_TYPE_H

namespace KAVO {
namespace GeometryModelResource {

// Type codes of the geometry models. The codes without a class of their own (37, 38, 41) are
// still valid values: the enumeration is an int and any value can be held.
enum EKAVO_Geometry_ModelType : int {
    KAVO_MODEL_CSG_SOLID = 36,
    KAVO_MODEL_EXTRUDED_AREA_SOLID = 39,
    KAVO_MODEL_REVOLVED_AREA_SOLID = 40,
    KAVO_MODEL_CURVE_SWEPT_AREA_SOLID = 42,
    KAVO_MODEL_SWEPT_DISK_SOLID = 43,
    KAVO_MODEL_MESH_SOLID = 46,
    KAVO_MODEL_POLYGONAL_BOUNDED_HALF_SPACE = 47,
    KAVO_MODEL_BOXED_HALF_SPACE = 48,
    KAVO_MODEL_SECTIONED_SPINE = 49,
    KAVO_MODEL_GEOMETRY_SET = 50,
    KAVO_MODEL_BLOCK = 51,
    KAVO_MODEL_RECTANGULAR_PYRAMID = 52,
    KAVO_MODEL_CIRCULAR_CYLINDER = 53,
    KAVO_MODEL_CIRCULAR_CONE = 54,
    KAVO_MODEL_SPHERE = 55,
    KAVO_MODEL_TORUS = 56,
    KAVO_MODEL_BOOLEAN_RESULT = 57,
    KAVO_MODEL_POINT_SOLID = 58,
    KAVO_MODEL_CURVE_SOLID = 59,
    KAVO_MODEL_SURFACE_SOLID = 60,
    KAVO_MODEL_POLYGON_MESH = 62,
    KAVO_MODEL_POLY_FACE_MESH = 64,
    KAVO_MODEL_VISUAL_POLY_FACE_MESH = 65,
    KAVO_MODEL_UNKNOWN = 0x7FFFFFFF
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
