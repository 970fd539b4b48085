/*
 * Keeps the input's defaulted constructor and destructor out of line.
 */
#include "DataInput.h"

namespace QU_SERIALIZE {

DataInput::DataInput() = default;

DataInput::~DataInput() = default;

}  // namespace QU_SERIALIZE
