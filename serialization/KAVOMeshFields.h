// The field writer and reader of CKAVOMesh, shared with CKAVOPolygonMesh, whose fields are those
// of its mesh.
#ifndef KAVO_SERIALIZATION_KAVO_MESH_FIELDS_H
#define KAVO_SERIALIZATION_KAVO_MESH_FIELDS_H

#include "KAVOMesh.h"
#include "serialization/ArchiveRegistry.h"

namespace QU_SERIALIZE {

template <>
struct ArchiveFields<KAVO::GeometryModelResource::CKAVOMesh> {
    static constexpr unsigned kId = 64;
    using Base = void;

    static void Write(DataOutput* output, const KAVO::GeometryModelResource::CKAVOMesh& mesh);
    static void Read(DataInput* input, KAVO::GeometryModelResource::CKAVOMesh& mesh, unsigned);
};

}  // namespace QU_SERIALIZE

#endif
