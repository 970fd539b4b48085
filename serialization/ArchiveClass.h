// Registration of one archived class, for the source file that defines its ArchiveFields.
#ifndef KAVO_SERIALIZATION_ARCHIVE_CLASS_H
#define KAVO_SERIALIZATION_ARCHIVE_CLASS_H

#include <type_traits>

#include "serialization/ArchiveClassTable.h"
#include "serialization/ArchiveObject.h"

namespace QU_SERIALIZE {

template <class T>
constexpr const ArchiveClassRecord& ArchiveRecordOf() {
    static_assert(ArchiveClassIndex(ArchiveFields<T>::kId) >= 0,
                  "the class id names no archived class");
    return kArchiveClasses[ArchiveClassIndex(ArchiveFields<T>::kId)];
}

template <class T>
void RegisterSaveSerializer() {
    static_assert(ArchiveRecordOf<T>().dynamic == std::is_polymorphic_v<T>,
                  "classes with virtual functions are written as their dynamic class");
    InsertSaveSerializer<T>(ArchiveRecordOf<T>().id, ArchiveRecordOf<T>().version);
}

template <class T>
void RegisterLoadSerializer(DataInput& input) {
    InsertLoadSerializer<T>(input, ArchiveRecordOf<T>().id, ArchiveRecordOf<T>().version);
}

}  // namespace QU_SERIALIZE

// Instantiates T's registration where its ArchiveFields are defined (at namespace scope).
#define KAVO_ARCHIVE_CLASS(T)                                \
    template void QU_SERIALIZE::RegisterSaveSerializer<T>(); \
    template void QU_SERIALIZE::RegisterLoadSerializer<T>(QU_SERIALIZE::DataInput&);

#endif
