#include "serialization/ArchiveStreams.h"

#include "serialization/ArchiveRegistry.h"
#include "serialization/library/ArchiveReadError.h"

namespace QU_SERIALIZE {

namespace {

struct SharedStreams {
    SharedStreams() {
        RegisterSaveSerializers();
        RegisterLoadSerializers(input);
        BuildSerializerTables(input);
    }
    // Runs when the library unloads. The registries outlive the pair and delete the serializers.
    ~SharedStreams() { input.m_id_objs.clear(); }

    DataOutput output;
    DataInput input;
};

SharedStreams& Shared() {
    static SharedStreams streams;
    return streams;
}

unsigned g_nesting = 0;

}  // namespace

DataOutput* GetSerializeStreams() {
    return &Shared().output;
}

DataInput* GetSerializeInput() {
    return &Shared().input;
}

void ResetSerializeObjsFlags(classSerializeobjs& registry) {
    for (serialize_object_base* serializer : registry) {
        serializer->m_done = false;
    }
}

ArchiveNestingGuard::ArchiveNestingGuard() {
    // Tested before counting, because a constructor that throws gets no destructor call to undo
    // the increment; level 2048 passes, 2049 throws.
    if (g_nesting >= kMaxArchiveNesting) {
        throw ArchiveReadError("archive objects nested too deeply");
    }
    ++g_nesting;
}

ArchiveNestingGuard::~ArchiveNestingGuard() {
    --g_nesting;
}

}  // namespace QU_SERIALIZE
