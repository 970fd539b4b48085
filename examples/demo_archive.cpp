// Storing value objects in archive blobs and re-creating them.
#include <KAVOGeometry.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "demo.h"
#include "serialization/library/ArchiveReadError.h"

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

namespace {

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
    std::unique_ptr<CKAVOPosition> owned(loaded);
    if (loaded != nullptr) {
        std::printf("  loaded back: (%g, %g, %g)\n", loaded->GetX(), loaded->GetY(),
                    loaded->GetZ());
    }

    // A blob cut short raises; what the pointer holds by then belongs to the caller.
    CKAVOPosition* partial = nullptr;
    try {
        CKAVOPosition::loaddata(partial, data, length - 8);
        std::printf("  the cut blob loaded?\n");
    } catch (const QU_SERIALIZE::ArchiveReadError& e) {
        std::printf("  the blob without its last 8 bytes: \"%s\"; the partial point has x = %g\n",
                    e.what(), partial != nullptr ? partial->GetX() : 0.0);
    }
    delete partial;
    std::free(data);

    CKAVOUnitVector up(0, 0, 1);
    CKAVOUnitVector::savedata(&up, data, length);
    std::printf("  a unit vector carries its own class version and its vector part's:\n");
    PrintBytes(data, length);
    std::free(data);

    // A model is written as its own class, whatever pointer type it is saved through.
    CKAVOGeometrySetModel set("Storey 1");
    set.AddGeometryModel(new CKAVOPointSolidModel("Survey point"));
    auto* cut = new CKAVOBooleanResult("Opening");
    cut->SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    cut->SetFirstBoolOperand(new CKAVOCsgSolidModel("Wall"));
    set.AddGeometryModel(cut);
    CKAVOGeometryModel::savedata(&set, data, length);
    CKAVOGeometryModel* copy = nullptr;
    CKAVOGeometryModel::loaddata(copy, data, length);
    std::free(data);
    const auto* copied = dynamic_cast<const CKAVOGeometrySetModel*>(copy);
    if (copied != nullptr) {
        std::printf("  a set of %zu models in %u bytes came back as \"%s\" with",
                    copied->GetGeometryModel().size(), length,
                    copied->GetGeometryModelID().c_str());
        for (const CKAVOGeometryModel* member : copied->GetGeometryModel()) {
            std::printf(" \"%s\"", member->GetGeometryModelID().c_str());
        }
        std::printf("\n");
    }
    delete copy;
}
