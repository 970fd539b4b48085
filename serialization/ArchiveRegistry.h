// Class entries, serializer objects and their registration and lookup.
//
// A class becomes archivable by specialising ArchiveFields<T> (its id, its nearest archived base
// class and its field writer and reader), instantiating its registration with
// KAVO_ARCHIVE_CLASS(T) (ArchiveClass.h) and adding one line to RegisteredClasses.cpp.
#ifndef KAVO_SERIALIZATION_ARCHIVE_REGISTRY_H
#define KAVO_SERIALIZATION_ARCHIVE_REGISTRY_H

#include <type_traits>
#include <typeinfo>

#include "DataInput.h"
#include "DataOutput.h"
#include "serialization/library/SerializeRegistry.h"

namespace QU_SERIALIZE {

// Specialised per archived class:
//   static constexpr unsigned kId;                       // its row of kArchiveClasses
//   using Base = ...;                                    // nearest archived base class, or void
//   static void Write(DataOutput*, const T&);            // the fields, base body first
//   static void Read(DataInput*, T&, unsigned loadedVersion);
template <class T>
struct ArchiveFields;

template <class T>
class classtype_info_0 : public classtype_info {
  public:
    const std::type_info& GetTypeInfo() const override { return typeid(T); }
};

// A search key for a type known only by its type_info.
class classtype_info_arg : public classtype_info {
  public:
    explicit classtype_info_arg(const std::type_info& type) : m_type(&type) {}
    const std::type_info& GetTypeInfo() const override { return *m_type; }

  private:
    const std::type_info* m_type;
};

// T's class entry, made and entered into classtypes_infos::instance on the first call.
template <class T>
const classtype_info* GetClassTypeInfo() {
    static const classtype_info* const entry = [] {
        static const classtype_info_0<T> made;
        classtypes_infos::instance.insert(&made);
        return &made;
    }();
    return entry;
}

const classtype_info* FindClassTypeByTypeInfo(const std::type_info& type);
// The serializer of a class entry in one registry; null for a null entry or none registered.
serialize_object_base* FindSerializer(const classtype_info* entry,
                                      const classSerializeobjs& registry);

// T's own save and load serializers, kept where registration put them so that the archive's
// lookups by declared class cost nothing per object. The registries never lose a serializer, so
// the slots stay valid; a class that is not registered has none.
template <class T>
struct SerializerSlots {
    static inline serialize_object_base* save = nullptr;
    static inline serialize_object_base* load = nullptr;
};

// The lookups of the archive itself, on tables that the shared stream pair builds once from the
// registries right after registering every class and never changes afterwards:
// the save serializer of the class whose type_info this is (a type_info object the tables do not
// know, from another module, falls back to the registries' search by name), and the load
// serializer of a class id in the shared DataInput's map.
serialize_object_base* FindSaveSerializerByType(const std::type_info& type);
serialize_object_base* FindLoadSerializerById(unsigned id);
// Builds those tables; run by the shared stream pair once the registries are filled.
void BuildSerializerTables(const DataInput& input);

// The writer (IO = DataOutput) or reader (IO = DataInput) of class T.
template <class IO, class T>
class serialize_object : public serialize_object_base {
    using Base = typename ArchiveFields<T>::Base;

  public:
    void WriteFields(DataOutput* output, const void* object) const override {
        ArchiveFields<T>::Write(output, *static_cast<const T*>(object));
    }
    void ReadFields(DataInput* input, void* object, unsigned loadedVersion) const override {
        ArchiveFields<T>::Read(input, *static_cast<T*>(object), loadedVersion);
    }
    void* NewObject() const override { return new T(); }
    void DeleteObject(void* object) const override { delete static_cast<T*>(object); }
    bool IsKindOf(const std::type_info& declared) const override {
        if (typeid(T) == declared) {
            return true;
        }
        if constexpr (std::is_void_v<Base>) {
            return false;
        } else {
            const serialize_object_base* base = BaseSerializer();
            return base != nullptr && base->IsKindOf(declared);
        }
    }
    void* Upcast(void* object, const std::type_info& declared) const override {
        if (typeid(T) == declared) {
            return object;
        }
        if constexpr (std::is_void_v<Base>) {
            return nullptr;
        } else {
            const serialize_object_base* base = BaseSerializer();
            Base* asBase = static_cast<T*>(object);
            return base != nullptr ? base->Upcast(asBase, declared) : nullptr;
        }
    }

  private:
    static const serialize_object_base* BaseSerializer() { return SerializerSlots<Base>::load; }
};

// Enters T's save serializer; a class registered already keeps its first serializer.
template <class T>
void InsertSaveSerializer(unsigned id, unsigned version) {
    auto* serializer = new serialize_object<DataOutput, T>();
    serializer->m_classtype = GetClassTypeInfo<T>();
    serializer->m_id = id;
    serializer->m_ver = version;
    if (!classSerializeobjs_save::m_instance.insert(serializer).second) {
        delete serializer;
        return;
    }
    SerializerSlots<T>::save = serializer;
}

// Enters T's load serializer and, when it is new, maps its id to it in `input`.
template <class T>
void InsertLoadSerializer(DataInput& input, unsigned id, unsigned version) {
    auto* serializer = new serialize_object<DataInput, T>();
    serializer->m_classtype = GetClassTypeInfo<T>();
    serializer->m_id = id;
    serializer->m_ver = version;
    if (!classSerializeobjs_load::m_instance.insert(serializer).second) {
        delete serializer;
        return;
    }
    SerializerSlots<T>::load = serializer;
    input.m_id_objs.emplace(id, serializer);
}

// One pair per archived class, instantiated where the class's fields are defined.
template <class T>
void RegisterSaveSerializer();
template <class T>
void RegisterLoadSerializer(DataInput& input);

// Every archived class (RegisteredClasses.cpp); run once by GetSerializeStreams.
void RegisterSaveSerializers();
void RegisterLoadSerializers(DataInput& input);

template <class T>
void serialize_object_base::SaveObject(DataOutput* output, const T* object) {
    if (object == nullptr) {
        output->m_stream.write_var_uint32(0);
        return;
    }
    output->m_stream.write_var_uint32(m_id);
    if (!m_done) {
        output->m_stream.write_var_uint32(m_ver);
        m_done = true;
    }
    // The serializer was chosen by the object's own class, so it gets the whole object.
    if constexpr (std::is_polymorphic_v<T>) {
        WriteFields(output, dynamic_cast<const void*>(object));
    } else {
        WriteFields(output, object);
    }
}

// Reads the class version when due, makes the object, stores it into `object` before reading its
// fields (so a failed read leaves it with the caller) and reads them. False, with nothing read,
// when the class cannot stand behind a T*: not T or derived from it, or for a class without
// virtual functions not exactly T, whose objects could not be deleted through a T*.
template <class T>
bool serialize_object_base::LoadNewObject(DataInput* input, T*& object) {
    const bool accepted =
        std::is_polymorphic_v<T> ? IsKindOf(typeid(T)) : m_classtype->GetTypeInfo() == typeid(T);
    if (!accepted) {
        return false;
    }
    if (!m_done) {
        m_loaded_ver = input->m_stream.read_var_uint32();
        m_done = true;
    }
    void* created = NewObject();
    void* asDeclared = Upcast(created, typeid(T));
    if (asDeclared == nullptr) {
        DeleteObject(created);
        return false;
    }
    object = static_cast<T*>(asDeclared);
    ReadFields(input, created, m_loaded_ver);
    return true;
}

}  // namespace QU_SERIALIZE

#endif
