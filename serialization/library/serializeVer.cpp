/*
 * Holds the load version, set by constant initialisation before any dynamic initialiser runs.
 */
#include "serialization/library/serializeVer.h"

namespace QU_SERIALIZE {

unsigned serializeVer::load_ver = serializeVer::cur_ver;

}  // namespace QU_SERIALIZE
