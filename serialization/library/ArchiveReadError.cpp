#include "serialization/library/ArchiveReadError.h"

namespace QU_SERIALIZE {

ArchiveReadError::ArchiveReadError(const char* what) : std::out_of_range(what) {}

// Out of line, so the type information lives in the library and hosts can catch it.
ArchiveReadError::~ArchiveReadError() = default;

}  // namespace QU_SERIALIZE
