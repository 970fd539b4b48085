// Class entries, serializer objects and the three registries that the archive fills: the class
// entries ordered by type, and the save and load serializers ordered by their class entry.
#ifndef QU_SERIALIZE_SERIALIZE_REGISTRY_H
#define QU_SERIALIZE_SERIALIZE_REGISTRY_H

#include <set>
#include <typeinfo>

#include "KAVOExport.h"

namespace QU_SERIALIZE {

class DataInput;
class DataOutput;

// The key of one archived class: its run-time type.
class KAVO_API classtype_info {
  public:
    classtype_info() = default;
    classtype_info(const classtype_info&) = delete;
    classtype_info& operator=(const classtype_info&) = delete;
    virtual ~classtype_info();
    virtual const std::type_info& GetTypeInfo() const = 0;
    virtual bool IsBefore(const classtype_info* other) const;
};

// One class's writer or reader. The typed operations (SaveObject, LoadNewObject) are templates
// over the declared class of the pointer; they reach the class itself through the virtual hooks,
// which take the object as a pointer to exactly the serializer's class.
class KAVO_API serialize_object_base {
  public:
    serialize_object_base() = default;
    serialize_object_base(const serialize_object_base&) = delete;
    serialize_object_base& operator=(const serialize_object_base&) = delete;
    virtual ~serialize_object_base();

    virtual void WriteFields(DataOutput* output, const void* object) const;
    virtual void ReadFields(DataInput* input, void* object, unsigned loadedVersion) const;
    virtual void* NewObject() const;
    virtual void DeleteObject(void* object) const;
    // Whether the serializer's class is `declared` or derives from it through archived classes,
    // and the object converted to that class (null when it is not).
    virtual bool IsKindOf(const std::type_info& declared) const;
    virtual void* Upcast(void* object, const std::type_info& declared) const;

    template <class T>
    void SaveObject(DataOutput* output, const T* object);
    template <class T>
    bool LoadNewObject(DataInput* input, T*& object);

    bool m_done = false;
    const classtype_info* m_classtype = nullptr;
    unsigned m_id = 0;
    unsigned m_ver = 0;
    unsigned m_loaded_ver = 0;
};

struct KAVO_API type_info_compare {
    bool operator()(const classtype_info* a, const classtype_info* b) const;
};

struct KAVO_API serialize_object_compare {
    bool operator()(const serialize_object_base* a, const serialize_object_base* b) const;
};

// Owns its serializers and deletes them when the library unloads.
class KAVO_API classSerializeobjs
    : public std::set<serialize_object_base*, serialize_object_compare> {
  public:
    classSerializeobjs() = default;
    classSerializeobjs(const classSerializeobjs&) = delete;
    classSerializeobjs& operator=(const classSerializeobjs&) = delete;
    ~classSerializeobjs();
};

struct KAVO_API classSerializeobjs_save {
    static classSerializeobjs m_instance;
};

struct KAVO_API classSerializeobjs_load {
    static classSerializeobjs m_instance;
};

struct KAVO_API classtypes_infos {
    static std::set<const classtype_info*, type_info_compare> instance;
};

}  // namespace QU_SERIALIZE

#endif
