// The writing side of the archive. A host's own DataOutput receives objects through the classes'
// serialize_out members; its bytes are m_stream.begin() .. begin() + m_stream.tell().
#ifndef QU_SERIALIZE_DATA_OUTPUT_H
#define QU_SERIALIZE_DATA_OUTPUT_H

#include "KAVOExport.h"
#include "serialization/library/AutoGrownMemIO.h"

namespace QU_SERIALIZE {

class KAVO_API DataOutput {
  public:
    DataOutput();
    DataOutput(const DataOutput&) = delete;
    DataOutput& operator=(const DataOutput&) = delete;
    virtual ~DataOutput();

    AutoGrownMemIO m_stream;
};

}  // namespace QU_SERIALIZE

#endif
