/*
 * Defines the sort order of class entries and serializers, and the three process-wide sets that
 * hold them. Both comparators end in IsBefore, so a serializer is placed by the run-time type of
 * its class entry. Its m_classtype must therefore be set before insertion and stay the same while
 * it is in a set.
 */
#include "serialization/library/SerializeRegistry.h"

namespace QU_SERIALIZE {

classtype_info::~classtype_info() = default;

bool classtype_info::IsBefore(const classtype_info* other) const {
    // The order given by type_info::before may differ from one run to the next, so nothing stored
    // may depend on it.
    return GetTypeInfo().before(other->GetTypeInfo());
}

serialize_object_base::~serialize_object_base() = default;

// The base hooks do nothing, or return null or false, so a derived serializer overrides the ones
// it supports.
void serialize_object_base::WriteFields(DataOutput*, const void*) const {}

void serialize_object_base::ReadFields(DataInput*, void*, unsigned) const {}

void* serialize_object_base::NewObject() const {
    return nullptr;
}

void serialize_object_base::DeleteObject(void*) const {}

bool serialize_object_base::IsKindOf(const std::type_info&) const {
    return false;
}

void* serialize_object_base::Upcast(void*, const std::type_info&) const {
    return nullptr;
}

bool type_info_compare::operator()(const classtype_info* a, const classtype_info* b) const {
    return a->IsBefore(b);
}

bool serialize_object_compare::operator()(const serialize_object_base* a,
                                          const serialize_object_base* b) const {
    return a->m_classtype->IsBefore(b->m_classtype);
}

// The class entries are function-local statics that die before this set; deleting the
// serializers compares nothing, so it never touches them.
classSerializeobjs::~classSerializeobjs() {
    for (serialize_object_base* serializer : *this) {
        delete serializer;
    }
}

classSerializeobjs classSerializeobjs_save::m_instance;
classSerializeobjs classSerializeobjs_load::m_instance;
std::set<const classtype_info*, type_info_compare> classtypes_infos::instance;

}  // namespace QU_SERIALIZE
