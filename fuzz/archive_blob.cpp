// Feeds arbitrary bytes to the blob loaders of every archived class. A load may raise
// ArchiveReadError; whatever the caller's pointer then holds must be deletable, and a loaded
// object must save again into a blob that loads without raising.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBoundingBox.h"
#include "KAVOCurve.h"
#include "KAVOGeometryModel.h"
#include "KAVOMatrix.h"
#include "KAVOMesh.h"
#include "KAVOPosition.h"
#include "KAVOScale.h"
#include "KAVOShell.h"
#include "KAVOSurface.h"
#include "KAVOTransf.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "KAVOVisualShell.h"
#include "serialization/library/ArchiveReadError.h"

namespace {

// A blob that the library wrote itself must load again without raising.
template <class T>
void LoadOwnBlob(void* data, unsigned length) {
    T* again = nullptr;
    try {
        T::loaddata(again, data, length);
    } catch (const QU_SERIALIZE::ArchiveReadError&) {
        std::abort();
    }
    delete again;
}

template <class T>
void LoadAndSave(std::vector<unsigned char>& bytes) {
    T* object = nullptr;
    bool complete = true;
    try {
        T::loaddata(object, bytes.empty() ? nullptr : bytes.data(),
                    static_cast<unsigned>(bytes.size()));
    } catch (const QU_SERIALIZE::ArchiveReadError&) {
        complete = false;
    }
    if (object != nullptr) {
        void* data = nullptr;
        unsigned length = 0;
        T::savedata(object, data, length);
        if (complete && data != nullptr) {
            LoadOwnBlob<T>(data, length);
        }
        std::free(data);
    }
    delete object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KAVO::GeometryPrimitiveResource;
    // An exact copy, so any read past the end is one past the fuzzer's bytes.
    std::vector<unsigned char> bytes(data, data + size);
    LoadAndSave<CKAVOPosition>(bytes);
    LoadAndSave<CKAVOVector>(bytes);
    LoadAndSave<CKAVOUnitVector>(bytes);
    LoadAndSave<CKAVOScale>(bytes);
    LoadAndSave<CKAVOMatrix>(bytes);
    LoadAndSave<CKAVOTransf>(bytes);
    LoadAndSave<CKAVOAxis1Placement>(bytes);
    LoadAndSave<CKAVOAxis2Placement3D>(bytes);
    LoadAndSave<CKAVOBoundingBox>(bytes);
    LoadAndSave<CKAVOSurface>(bytes);
    LoadAndSave<CKAVOCurve>(bytes);
    LoadAndSave<KAVO::GeometryModelResource::CKAVOShell>(bytes);
    LoadAndSave<KAVO::GeometryModelResource::CKAVOMesh>(bytes);
    LoadAndSave<KAVO::GeometryModelResource::CKAVOVisualShell>(bytes);
    // Every archived model, by the root's own class.
    LoadAndSave<KAVO::GeometryModelResource::CKAVOGeometryModel>(bytes);
    return 0;
}
