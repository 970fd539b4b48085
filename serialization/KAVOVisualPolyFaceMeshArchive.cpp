// Archive fields and members of CKAVOVisualPolyFaceMesh: its model body, the visual shells, the
// material names, the shell-to-material and shell-to-colour maps and the colours as four doubles
// each. The older layout held points shared by every shell and a list of names that is dropped.
#include "KAVOVisualPolyFaceMesh.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::SKAVOGeoColour;
using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOVisualPolyFaceMesh;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

namespace {

// The low 8 bits of the double truncated toward zero; a value with no integer (NaN, infinite)
// gives 0, so no out-of-range conversion can happen.
std::uint8_t ColourComponent(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double low = std::fmod(std::trunc(value), 256.0);
    if (low < 0) {
        low += 256.0;
    }
    return static_cast<std::uint8_t>(low);
}

}  // namespace

template <>
struct ArchiveFields<CKAVOVisualPolyFaceMesh> {
    static constexpr unsigned kId = 49;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOVisualPolyFaceMesh& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteBodyVector(object.m_shells, output);
        WriteWStringVector(object.m_materials, output);
        WriteInt32Map(object.m_shellMaterial, output);
        WriteInt32Map(object.m_shellColour, output);
        std::vector<double> components;
        components.reserve(4 * object.m_colours.size());
        for (const SKAVOGeoColour& colour : object.m_colours) {
            components.insert(components.end(), {double(colour.m_c0), double(colour.m_c1),
                                                 double(colour.m_c2), double(colour.m_c3)});
        }
        WriteDoubleVector(components, output);
    }

    static void Read(DataInput* input, CKAVOVisualPolyFaceMesh& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        if (loadedVersion == 0) {
            ReadOlderLayout(input, object);
            return;
        }
        ReadBodyVector(object.m_shells, input, kVisualShellBytes);
        ReadWStringVector(object.m_materials, input);
        ReadInt32Map(object.m_shellMaterial, input);
        ReadInt32Map(object.m_shellColour, input);
        // The colours are rebuilt from the doubles read completely, also when the data ends
        // inside them.
        std::vector<double> components;
        try {
            ReadDoubleVector(components, input);
        } catch (...) {
            TakeColours(components, object);
            throw;
        }
        TakeColours(components, object);
    }

    // One colour from each four doubles; a remainder is ignored.
    static void TakeColours(const std::vector<double>& components,
                            CKAVOVisualPolyFaceMesh& object) {
        object.m_colours.assign(components.size() / 4, SKAVOGeoColour());
        for (std::size_t i = 0; i < object.m_colours.size(); ++i) {
            SKAVOGeoColour& colour = object.m_colours[i];
            colour.m_c0 = ColourComponent(components[4 * i]);
            colour.m_c1 = ColourComponent(components[4 * i + 1]);
            colour.m_c2 = ColourComponent(components[4 * i + 2]);
            colour.m_c3 = ColourComponent(components[4 * i + 3]);
        }
    }

    // Every shell gets a copy of the shared points; one colour (255, 255, 255, 128) serves every
    // shell; the material map stays empty. When the data ends early, the shells read completely
    // still get the shared points.
    static void ReadOlderLayout(DataInput* input, CKAVOVisualPolyFaceMesh& object) {
        std::vector<CKAVOPosition> shared;
        ReadBodyVector(shared, input, kThreeDoublesBytes);
        const auto sharePoints = [&shared, &object] {
            for (auto& shell : object.m_shells) {
                shell.GetShellPtr()->SetPts(shared);
            }
        };
        try {
            ReadBodyVector(object.m_shells, input, kVisualShellBytes);
            std::vector<std::wstring> dropped;
            ReadWStringVector(dropped, input);
        } catch (...) {
            sharePoints();
            throw;
        }
        sharePoints();
        SKAVOGeoColour white;
        white.m_c0 = 255;
        white.m_c1 = 255;
        white.m_c2 = 255;
        white.m_c3 = 128;
        object.m_colours.push_back(white);
        for (std::size_t i = 0; i < object.m_shells.size(); ++i) {
            object.m_shellColour[static_cast<int>(i)] = 0;
        }
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOVisualPolyFaceMesh)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOVisualPolyFaceMesh)

}  // namespace GeometryModelResource
}  // namespace KAVO
