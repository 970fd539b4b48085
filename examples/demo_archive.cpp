// Storing value objects in archive blobs and re-creating them.
#include <KAVOGeometry.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "demo.h"
#include "serialization/library/ArchiveReadError.h"

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

namespace {

// Saves value objects and a nested model to byte blobs, prints or measures the blobs, and loads
// them back. Each save hands over a buffer that is released with std::free, while each loaded
// object is released with delete. The same data and length variables serve one blob after another,
// so a buffer has to be freed before the next save overwrites its pointer. The last part proves
// the round trip by saving the loaded copy again and comparing bytes.
void PrintBytes(const void* data, unsigned length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::printf("  %u bytes:", length);
    for (unsigned i = 0; i < length; ++i) {
        std::printf(" %02X", bytes[i]);
    }
    std::printf("\n");
}

}  // namespace

void DemoArchive() {
    std::printf("Archive blobs:\n");
    CKAVOPosition point(1, 2, 3);
    void* data = nullptr;
    unsigned length = 0;
    CKAVOPosition::savedata(&point, data, length);
    std::printf(
        "  the point (1, 2, 3) as a blob (marker, format version, class id, class "
        "version, three big-endian doubles):\n");
    PrintBytes(data, length);

    CKAVOPosition* loaded = nullptr;
    CKAVOPosition::loaddata(loaded, data, length);
    // Takes over the loaded point, so it needs no delete below.
    std::unique_ptr<CKAVOPosition> owned(loaded);
    if (loaded != nullptr) {
        std::printf("  loaded back: (%g, %g, %g)\n", loaded->GetX(), loaded->GetY(),
                    loaded->GetZ());
    }

    // A blob cut short raises; what the pointer holds by then belongs to the caller.
    CKAVOPosition* partial = nullptr;
    try {
        // Eight bytes are one double, so the cut removes z while x and y are still in the blob.
        CKAVOPosition::loaddata(partial, data, length - 8);
        std::printf("  the cut blob loaded?\n");
    } catch (const QU_SERIALIZE::ArchiveReadError& e) {
        std::printf("  the blob without its last 8 bytes: \"%s\"; the partial point has x = %g\n",
                    e.what(), partial != nullptr ? partial->GetX() : 0.0);
    }
    // Correct whether or not the failed load had created a point, since deleting null does
    // nothing.
    delete partial;
    std::free(data);

    CKAVOUnitVector up(0, 0, 1);
    CKAVOUnitVector::savedata(&up, data, length);
    std::printf("  a unit vector carries its own class version and its vector part's:\n");
    PrintBytes(data, length);
    std::free(data);

    // A model is written as its own class, whatever pointer type it is saved through.
    CKAVOGeometrySetModel set("Storey 1");
    // The members are created with new and handed to the set; this function does not delete them
    // itself.
    set.AddGeometryModel(new CKAVOPointSolidModel("Survey point"));
    auto* cut = new CKAVOBooleanResult("Opening");
    cut->SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    cut->SetFirstBoolOperand(new CKAVOCsgSolidModel("Wall"));
    set.AddGeometryModel(cut);
    // A wall: a rectangle with an arched side, extruded 2.8 upwards from its placement.
    auto* wall = new CKAVOExtrudedAreaSolidModel("Wall");
    wall->SetAxis2Placement3D(new CKAVOAxis2Placement3D(
        CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), CKAVOVector(),
        CKAVOVector(), CKAVOVector()));
    auto* outline = new CKAVOPolyline();
    outline->AddPoint(0, 0, 0, 0.0);
    // The bulge is the tangent of a quarter of the arc's angle, so 0.5 means about 106 degrees.
    // The arch rises by bulge times half the chord, 0.5 * 0.1 = 0.05, and reaches x = 4.05.
    outline->AddPoint(4, 0, 0, 0.5);
    outline->AddPoint(4, 0.2, 0, 0.0);
    outline->AddPoint(0, 0.2, 0, 0.0);
    outline->SetClosedFlag(true);
    wall->SetProfile(new CKAVOCurveBoundedPlane(
        new CKAVOPlane(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1)), outline));
    wall->SetExtrudedDirection(0, 0, 1);
    wall->SetExtrudedHeight(2.8);
    set.AddGeometryModel(wall);

    CKAVOGeometryModel::savedata(&set, data, length);
    std::printf(
        "  a set of %zu models (a point, a Boolean cut, an extruded wall) saved in %u bytes\n",
        set.GetGeometryModel().size(), length);
    CKAVOGeometryModel* copy = nullptr;
    // The load also goes through the base class pointer; the cast below finds out whether a set
    // came back and yields null for a null copy too.
    CKAVOGeometryModel::loaddata(copy, data, length);
    const auto* copied = dynamic_cast<const CKAVOGeometrySetModel*>(copy);
    if (copied != nullptr) {
        std::printf("  it came back as \"%s\" with", copied->GetGeometryModelID().c_str());
        for (const CKAVOGeometryModel* member : copied->GetGeometryModel()) {
            std::printf(" \"%s\"", member->GetGeometryModelID().c_str());
        }
        std::printf("\n");
        // Equal: the copy saves to the very same bytes, every field of every member included.
        void* again = nullptr;
        unsigned againLength = 0;
        CKAVOGeometryModel::savedata(copy, again, againLength);
        // The lengths are compared first, so memcmp never reads past the shorter blob.
        const bool equal = againLength == length && std::memcmp(again, data, length) == 0;
        std::printf("  the loaded set saved again gives %u bytes, %s the first blob\n", againLength,
                    equal ? "identical to" : "DIFFERENT from");
        std::free(again);
    }
    // The first blob is needed until the comparison is done. copied points to the same object as
    // copy, so one delete is enough.
    std::free(data);
    delete copy;
}
