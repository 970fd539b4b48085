/*
 * Finds class entries and serializers by searching the registries with temporary key objects, or
 * by class id in the shared input's map; a miss comes back as null, which callers must test.
 */
#include "serialization/ArchiveRegistry.h"

#include "serialization/ArchiveStreams.h"

namespace QU_SERIALIZE {

const classtype_info* FindClassTypeByTypeInfo(const std::type_info& type) {
    const classtype_info_arg key(type);
    const auto found = classtypes_infos::instance.find(&key);
    return found != classtypes_infos::instance.end() ? *found : nullptr;
}

serialize_object_base* FindSerializer(const classtype_info* entry,
                                      const classSerializeobjs& registry) {
    if (entry == nullptr) {
        return nullptr;
    }
    serialize_object_base key;
    key.m_classtype = entry;
    const auto found = registry.find(&key);
    return found != registry.end() ? *found : nullptr;
}

serialize_object_base* FindLoadSerializerById(unsigned id) {
    // Getting the input registers the classes on first use, so the map is filled before the
    // search.
    const auto& map = GetSerializeInput()->m_id_objs;
    const auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

}  // namespace QU_SERIALIZE
