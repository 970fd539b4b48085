// Every archivable class: its id in a blob, its current class version, and whether an object
// pointer names the object's dynamic class (classes with virtual functions) or the declared one.
// Ids and versions are part of the blob format and never change.
#ifndef KAVO_SERIALIZATION_ARCHIVE_CLASS_TABLE_H
#define KAVO_SERIALIZATION_ARCHIVE_CLASS_TABLE_H

#include <cstddef>

namespace QU_SERIALIZE {

struct ArchiveClassRecord {
    unsigned id;
    const char* name;
    unsigned version;
    bool dynamic;
};

inline constexpr ArchiveClassRecord kArchiveClasses[] = {
    {1, "CKAVOPosition", 0, false},
    {2, "CKAVOVector", 0, false},
    {3, "CKAVOUnitVector", 0, false},
    {4, "CKAVOTransf", 0, false},
    {5, "CKAVOMatrix", 0, false},
    {6, "CKAVOAxis1Placement", 0, false},
    {7, "CKAVOAxis2Placement3D", 0, false},
    {8, "CKAVOCurve", 1, true},
    {9, "CKAVOBoundArc", 1, true},
    {10, "CKAVOPolyline", 1, true},
    {11, "CKAVOBSplineCurve", 0, true},
    {12, "CKAVOCircle", 0, true},
    {13, "CKAVOEllipse", 1, true},
    {14, "CKAVOCompositeCurve", 0, true},
    {15, "CKAVOHelix", 1, true},
    {16, "CKAVOLineSegment", 0, true},
    {17, "CKAVOPolyline3D", 0, true},
    {18, "CKAVORect", 0, true},
    {19, "CKAVOStraightLine", 1, true},
    {20, "CKAVOScale", 0, false},
    {21, "CKAVOSurface", 1, true},
    {22, "CKAVOPlane", 1, true},
    {23, "CKAVOCurveBoundedPlane", 0, true},
    {24, "CKAVOSweptSurface", 0, true},
    {25, "CKAVOSurfaceOfLinearExtrusion", 0, true},
    {26, "CKAVOSurfaceOfRevolution", 0, true},
    {27, "CKAVOGeometryModel", 1, true},
    {28, "CKAVOBooleanResult", 0, true},
    {29, "CKAVOHalfSpaceSolidModel", 0, true},
    {30, "CKAVOPolygonalBoundedHalfSpaceModel", 0, true},
    {31, "CKAVOBoxedHalfSpaceModel", 0, true},
    {32, "CKAVOCsgSolidModel", 0, true},
    {33, "CKAVOSweptAreaSolidModel", 0, true},
    {34, "CKAVOCurveSweptAreaSolidModel", 0, true},
    {35, "CKAVOExtrudedAreaSolidModel", 0, true},
    {36, "CKAVORevolvedAreaSolidModel", 0, true},
    {37, "CKAVOPointSolidModel", 0, true},
    {38, "CKAVOCurveSolidModel", 0, true},
    {39, "CKAVOSurfaceSolidModel", 0, true},
    {40, "CKAVOSectionedSpineModel", 0, true},
    {41, "CKAVOSweptDiskSolid", 0, true},
    {42, "CKAVOPrimitive3D", 0, true},
    {43, "CKAVOBlock", 0, true},
    {44, "CKAVOCircularCone", 0, true},
    {45, "CKAVOCircularCylinder", 0, true},
    {46, "CKAVORectangularPyramid", 0, true},
    {47, "CKAVOSphere", 0, true},
    {48, "CKAVOTorus", 1, true},
    {49, "CKAVOVisualPolyFaceMesh", 1, true},
    {50, "CKAVOMeshSolidModel", 0, true},
    {51, "CKAVOPolygonMesh", 0, true},
    {52, "CKAVOBoundingBox", 0, false},
    {54, "CKAVOShell", 0, false},
    {55, "CKAVOVisualShell", 1, false},
    {56, "CKAVOPolyFaceMesh", 0, true},
    {57, "CKAVOGeometrySetModel", 0, true},
    {64, "CKAVOMesh", 0, false},
};

inline constexpr std::size_t kArchiveClassCount =
    sizeof kArchiveClasses / sizeof kArchiveClasses[0];

// The row of a class id in kArchiveClasses, -1 for an id that names no class.
constexpr int ArchiveClassIndex(unsigned id) {
    for (std::size_t i = 0; i < kArchiveClassCount; ++i) {
        if (kArchiveClasses[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The record of a class id, null for an id that names no class.
inline const ArchiveClassRecord* FindArchiveClassRecord(unsigned id) {
    const int index = ArchiveClassIndex(id);
    return index < 0 ? nullptr : &kArchiveClasses[index];
}

}  // namespace QU_SERIALIZE

#endif
