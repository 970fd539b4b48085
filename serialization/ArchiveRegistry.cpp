#include "serialization/ArchiveRegistry.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "serialization/ArchiveStreams.h"

namespace QU_SERIALIZE {

namespace {

struct TypeSlot {
    const std::type_info* type;
    serialize_object_base* save;
};

// Written once, while the shared stream pair is built (a function-local static, so every thread
// sees them complete), and only read afterwards.
struct SerializerTables {
    std::vector<TypeSlot> byType;  // ordered by the address of the type_info object
    std::array<serialize_object_base*, 65> byId{};
    bool built = false;
};

SerializerTables& Tables() {
    static SerializerTables tables;
    return tables;
}

bool TypeAddressBefore(const TypeSlot& slot, const std::type_info* type) {
    return std::less<const std::type_info*>()(slot.type, type);
}

}  // namespace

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

void BuildSerializerTables(const DataInput& input) {
    SerializerTables& tables = Tables();
    if (tables.built) {
        return;
    }
    for (serialize_object_base* save : classSerializeobjs_save::m_instance) {
        tables.byType.push_back({&save->m_classtype->GetTypeInfo(), save});
    }
    std::sort(tables.byType.begin(), tables.byType.end(),
              [](const TypeSlot& a, const TypeSlot& b) { return TypeAddressBefore(a, b.type); });
    for (const auto& [id, load] : input.m_id_objs) {
        if (id < tables.byId.size()) {
            tables.byId[id] = load;
        }
    }
    tables.built = true;
}

serialize_object_base* FindSaveSerializerByType(const std::type_info& type) {
    GetSerializeStreams();
    const auto& slots = Tables().byType;
    const auto found = std::lower_bound(slots.begin(), slots.end(), &type, TypeAddressBefore);
    if (found != slots.end() && found->type == &type) {
        return found->save;
    }
    return FindSerializer(FindClassTypeByTypeInfo(type), classSerializeobjs_save::m_instance);
}

serialize_object_base* FindLoadSerializerById(unsigned id) {
    const DataInput* input = GetSerializeInput();
    const auto& byId = Tables().byId;
    if (id < byId.size()) {
        return byId[id];
    }
    const auto& map = input->m_id_objs;
    const auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

}  // namespace QU_SERIALIZE
