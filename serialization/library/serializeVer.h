// The archive format version: written after the marker, and the one of the blob being read.
#ifndef QU_SERIALIZE_SERIALIZE_VER_H
#define QU_SERIALIZE_SERIALIZE_VER_H

#include "KAVOExport.h"

namespace QU_SERIALIZE {

struct KAVO_API serializeVer {
    static constexpr unsigned cur_ver = 1;
    // Set by every blob load; the current version until the first one, so that a host's own
    // streams written and read back before any load carry and expect class versions.
    static unsigned load_ver;
};

}  // namespace QU_SERIALIZE

#endif
