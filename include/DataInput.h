// The reading side of the archive. A host's own DataInput is read through the classes'
// serialize_in members after it sets m_stream over its bytes; class ids are always looked up in
// the library's own map, so a host's m_id_objs stays empty.
#ifndef QU_SERIALIZE_DATA_INPUT_H
#define QU_SERIALIZE_DATA_INPUT_H

#include <map>

#include "KAVOExport.h"
#include "serialization/library/MemIO.h"

namespace QU_SERIALIZE {

class serialize_object_base;

class KAVO_API DataInput {
  public:
    DataInput();
    DataInput(const DataInput&) = delete;
    DataInput& operator=(const DataInput&) = delete;
    virtual ~DataInput();

    MemIO m_stream;
    std::map<unsigned, serialize_object_base*> m_id_objs;  // class id -> load serializer, not owned
};

}  // namespace QU_SERIALIZE

#endif
