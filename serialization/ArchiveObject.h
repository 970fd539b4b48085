// Objects in the archive: object pointers (class id, class version once per blob, fields),
// bodies (class version once, fields), whole blobs, and the six archive members of every class,
// which go through the shared streams and exchange a caller's stream with them.
#ifndef KAVO_SERIALIZATION_ARCHIVE_OBJECT_H
#define KAVO_SERIALIZATION_ARCHIVE_OBJECT_H

#include <cstdlib>
#include <cstring>
#include <exception>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "serialization/ArchiveCodecs.h"
#include "serialization/ArchiveRegistry.h"
#include "serialization/ArchiveStreams.h"
#include "serialization/library/ArchiveReadError.h"
#include "serialization/library/serializeVer.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOPosition;
}
}  // namespace KAVO

namespace QU_SERIALIZE {

inline constexpr unsigned char kBlobMarker = 0x76;

// The save serializer that a pointer declared as T* is written with: the object's own class for
// classes with virtual functions, T itself otherwise.
template <class T>
serialize_object_base* WrittenClassSerializer(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        const std::type_info& type = typeid(object);
        if (&type == &typeid(T)) {
            return SerializerSlots<T>::save;
        }
        return FindSaveSerializerByType(type);
    } else {
        return SerializerSlots<T>::save;
    }
}

// An object pointer. An object of a class that cannot be archived is written as a null pointer,
// so the blob stays readable; only the root of a blob is left out entirely.
template <class T>
void WriteObjectPtr(DataOutput* output, const T* object, bool root = false) {
    if (object == nullptr) {
        output->m_stream.write_var_uint32(0);
        return;
    }
    serialize_object_base* serializer = WrittenClassSerializer(*object);
    if (serializer == nullptr) {
        if (!root) {
            output->m_stream.write_var_uint32(0);
        }
        return;
    }
    serializer->SaveObject(output, object);
}

// The body of class T: its class version while not yet written in this blob, then its fields.
template <class T>
void WriteObjectBody(DataOutput* output, const T& object) {
    serialize_object_base* serializer = SerializerSlots<T>::save;
    if (serializer == nullptr) {
        return;
    }
    if (!serializer->m_done) {
        output->m_stream.write_var_uint32(serializer->m_ver);
        serializer->m_done = true;
    }
    serializer->WriteFields(output, &object);
}

// One object pointer into `object`: id 0 gives null; otherwise a new object of the id's class is
// stored into `object` before its fields are read. The root of a blob with an id of no archived
// class, or of a class that cannot stand behind a T*, leaves `object` as it is and reads no more;
// inside an object either one ends the load with ArchiveReadError, as does nesting past
// kMaxArchiveNesting.
template <class T>
void ReadObjectPtr(DataInput* input, T*& object, bool root = false) {
    const unsigned id = input->m_stream.read_var_uint32();
    if (id == 0) {
        object = nullptr;
        return;
    }
    serialize_object_base* serializer = FindLoadSerializerById(id);
    if (serializer == nullptr) {
        if (root) {
            return;
        }
        throw ArchiveReadError("archive class id of no archived class");
    }
    const ArchiveNestingGuard nesting;
    if (!serializer->LoadNewObject(input, object) && !root) {
        throw ArchiveReadError("archive class id of the wrong kind");
    }
}

// A body of class T into the existing object. Under format version 0 bodies carry no class
// version and are read with version 0.
template <class T>
void ReadObjectBody(DataInput* input, T& object) {
    serialize_object_base* serializer = SerializerSlots<T>::load;
    if (serializer == nullptr) {
        return;
    }
    if (serializeVer::load_ver != 0) {
        if (!serializer->m_done) {
            serializer->m_loaded_ver = input->m_stream.read_var_uint32();
            serializer->m_done = true;
        }
    } else {
        serializer->m_loaded_ver = 0;
    }
    serializer->ReadFields(input, &object, serializer->m_loaded_ver);
}

// A vector of bodies; `minElementBytes` is the smallest encoding of one element's fields.
template <class T>
void WriteBodyVector(const std::vector<T>& values, DataOutput* output) {
    WriteCount(values.size(), output);
    for (const T& value : values) {
        WriteObjectBody(output, value);
    }
}

template <class T>
void ReadBodyVector(std::vector<T>& values, DataInput* input, std::size_t minElementBytes) {
    ReadElements(values, ReadContainerCount(input, minElementBytes),
                 [input](T& value) { ReadObjectBody(input, value); });
}

// Point lists, the largest containers of most blobs, bypass the per-element serializer call: the
// class version goes out (or is read) as for any body, the coordinates are encoded in chunks and
// decoded in one block, and a counting pass only adds their length. The bytes and the rule for a
// list cut short are those of the vectors of bodies above.
void WriteBodyVector(const std::vector<KAVO::GeometryPrimitiveResource::CKAVOPosition>& points,
                     DataOutput* output);
void ReadBodyVector(std::vector<KAVO::GeometryPrimitiveResource::CKAVOPosition>& points,
                    DataInput* input, std::size_t minElementBytes);

template <class T>
void WritePtrVector(const std::vector<T*>& pointers, DataOutput* output) {
    WriteCount(pointers.size(), output);
    for (const T* pointer : pointers) {
        WriteObjectPtr(output, pointer);
    }
}

// An element whose read fails is dropped with the cut and deleted, so nothing leaks.
template <class T>
void ReadPtrVector(std::vector<T*>& pointers, DataInput* input) {
    const ContainerCount count = ReadContainerCount(input, kMinElementBytes);
    pointers.assign(count.fit, nullptr);
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        try {
            ReadObjectPtr(input, pointers[i]);
        } catch (...) {
            delete pointers[i];
            pointers.resize(i);
            throw;
        }
    }
    CheckAllElementsRead(count);
}

// savedata: a new blob in a block from malloc that the caller frees. When the blob cannot be
// made (no memory, larger than 4 GiB) the caller gets null and 0. The shared stream is left
// empty on every path.
//
// The blob is written twice: once only counting its bytes, then straight into a block of exactly
// that length, so a save holds no more than the blob itself (no growing stream, no copy of it).
template <class T>
void SaveBlob(const T* object, void*& data, unsigned int& length) {
    data = nullptr;
    length = 0;
    void* block = nullptr;
    try {
        DataOutput* output = GetSerializeStreams();
        struct EmptyOnExit {
            AutoGrownMemIO& stream;
            ~EmptyOnExit() { stream.init(0); }
        } emptyOnExit{output->m_stream};
        const auto writeBlob = [output, object] {
            ResetSerializeObjsFlags(classSerializeobjs_save::m_instance);
            output->m_stream.writeByte(kBlobMarker);
            output->m_stream.write_var_uint32(serializeVer::cur_ver);
            WriteObjectPtr(output, object, true);
        };
        output->m_stream.countOnly();
        writeBlob();
        const std::size_t size = output->m_stream.tell();
        if (size > 0xFFFFFFFFu) {
            return;
        }
        block = std::malloc(size);
        if (block == nullptr) {
            return;
        }
        output->m_stream.writeInto(static_cast<unsigned char*>(block), size);
        writeBlob();
        if (output->m_stream.tell() != size) {
            std::free(block);
            return;
        }
        data = block;
        length = static_cast<unsigned int>(size);
    } catch (const std::exception&) {
        std::free(block);
        data = nullptr;
        length = 0;
    }
}

// loaddata: re-creates the blob's root into `object`. A null or empty block changes nothing. A
// read past the end raises ArchiveReadError to the caller, who then owns whatever `object` holds
// (the root made so far, with the fields read up to the failure).
template <class T>
void LoadBlob(T*& object, void* data, unsigned int length) {
    DataInput* input = GetSerializeInput();
    if (data == nullptr || length == 0) {
        return;
    }
    ResetSerializeObjsFlags(classSerializeobjs_load::m_instance);
    // The cursor never outlives the call: the caller frees the block.
    struct ClearOnExit {
        MemIO& stream;
        ~ClearOnExit() { stream.set(nullptr, nullptr); }
    } clearOnExit{input->m_stream};
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (bytes[0] == kBlobMarker) {
        input->m_stream.set(bytes + 1, bytes + length);
        serializeVer::load_ver = input->m_stream.read_var_uint32();
    } else {
        input->m_stream.set(bytes, bytes + length);
        serializeVer::load_ver = 0;
    }
    ReadObjectPtr(input, object, true);
}

// serialize_out and serialize_in: on the shared stream directly, on a caller's stream by
// exchanging it with the shared one for the call (undone however the call ends).
template <class T>
void SerializeOutPtr(const T* object, DataOutput* output) {
    if (output == nullptr) {
        return;
    }
    DataOutput* shared = GetSerializeStreams();
    if (output == shared) {
        WriteObjectPtr(shared, object);
        return;
    }
    const OutputStreamSwap swap(output->m_stream, shared->m_stream);
    WriteObjectPtr(shared, object);
}

template <class T>
void SerializeOutBody(const T& object, DataOutput* output) {
    if (output == nullptr) {
        return;
    }
    DataOutput* shared = GetSerializeStreams();
    if (output == shared) {
        WriteObjectBody(shared, object);
        return;
    }
    const OutputStreamSwap swap(output->m_stream, shared->m_stream);
    WriteObjectBody(shared, object);
}

template <class T>
void SerializeInPtr(T*& object, DataInput* input) {
    if (input == nullptr) {
        return;
    }
    DataInput* shared = GetSerializeInput();
    if (input == shared) {
        ReadObjectPtr(shared, object);
        return;
    }
    const InputStreamSwap swap(input->m_stream, shared->m_stream);
    ReadObjectPtr(shared, object);
}

template <class T>
void SerializeInBody(T& object, DataInput* input) {
    if (input == nullptr) {
        return;
    }
    DataInput* shared = GetSerializeInput();
    if (input == shared) {
        ReadObjectBody(shared, object);
        return;
    }
    const InputStreamSwap swap(input->m_stream, shared->m_stream);
    ReadObjectBody(shared, object);
}

}  // namespace QU_SERIALIZE

// The six archive members of class T, defined in T's namespace.
#define KAVO_ARCHIVE_MEMBERS(T)                                                  \
    void T::savedata(T* obj, void*& data, unsigned int& len) {                   \
        ::QU_SERIALIZE::SaveBlob<T>(obj, data, len);                             \
    }                                                                            \
    void T::loaddata(T*& obj, void* data, unsigned int len) {                    \
        ::QU_SERIALIZE::LoadBlob<T>(obj, data, len);                             \
    }                                                                            \
    void T::serialize_out(T* obj, ::QU_SERIALIZE::DataOutput* out) const {       \
        ::QU_SERIALIZE::SerializeOutPtr<T>(obj, out);                            \
    }                                                                            \
    void T::serialize_out(const T& obj, ::QU_SERIALIZE::DataOutput* out) const { \
        ::QU_SERIALIZE::SerializeOutBody<T>(obj, out);                           \
    }                                                                            \
    void T::serialize_in(T*& obj, ::QU_SERIALIZE::DataInput* in) {               \
        ::QU_SERIALIZE::SerializeInPtr<T>(obj, in);                              \
    }                                                                            \
    void T::serialize_in(T& obj, ::QU_SERIALIZE::DataInput* in) {                \
        ::QU_SERIALIZE::SerializeInBody<T>(obj, in);                             \
    }

#endif
