// What every read past the end of the data, or of malformed archive data, raises.
#ifndef QU_SERIALIZE_ARCHIVE_READ_ERROR_H
#define QU_SERIALIZE_ARCHIVE_READ_ERROR_H

#include <stdexcept>

#include "KAVOExport.h"

namespace QU_SERIALIZE {

class KAVO_API ArchiveReadError : public std::out_of_range {
  public:
    explicit ArchiveReadError(const char* what);
    ~ArchiveReadError() override;
};

}  // namespace QU_SERIALIZE

#endif
