/*
 * Constructs the output with its stream started from 0.
 */
#include "DataOutput.h"

namespace QU_SERIALIZE {

DataOutput::DataOutput() : m_stream(0) {}

DataOutput::~DataOutput() = default;

}  // namespace QU_SERIALIZE
