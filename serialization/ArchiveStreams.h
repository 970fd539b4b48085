// The shared stream pair through which every archive write and read goes, built on first use
// together with the serializer registries, and the guards that keep it sound when a read or a
// write raises.
#ifndef KAVO_SERIALIZATION_ARCHIVE_STREAMS_H
#define KAVO_SERIALIZATION_ARCHIVE_STREAMS_H

#include "DataInput.h"
#include "DataOutput.h"
#include "serialization/library/SerializeRegistry.h"

namespace QU_SERIALIZE {

// Objects nested deeper than this (each pointer read inside an object being read is one level)
// end the load with ArchiveReadError, so a crafted blob cannot exhaust the stack.
inline constexpr unsigned kMaxArchiveNesting = 2048;

// The shared DataOutput; the first call builds the pair and registers every archived class.
DataOutput* GetSerializeStreams();
// The shared DataInput (builds the pair as GetSerializeStreams does).
DataInput* GetSerializeInput();

void ResetSerializeObjsFlags(classSerializeobjs& registry);

// Counts one level of object nesting while an object is read.
class ArchiveNestingGuard {
  public:
    ArchiveNestingGuard();
    ~ArchiveNestingGuard();
    ArchiveNestingGuard(const ArchiveNestingGuard&) = delete;
    ArchiveNestingGuard& operator=(const ArchiveNestingGuard&) = delete;
};

// Exchanges a caller's stream with the shared one for the guard's lifetime.
class OutputStreamSwap {
  public:
    OutputStreamSwap(AutoGrownMemIO& a, AutoGrownMemIO& b) : m_a(a), m_b(b) { m_a.swap(m_b); }
    ~OutputStreamSwap() { m_a.swap(m_b); }
    OutputStreamSwap(const OutputStreamSwap&) = delete;
    OutputStreamSwap& operator=(const OutputStreamSwap&) = delete;

  private:
    AutoGrownMemIO& m_a;
    AutoGrownMemIO& m_b;
};

class InputStreamSwap {
  public:
    InputStreamSwap(MemIO& a, MemIO& b) : m_a(a), m_b(b) { m_a.swap(m_b); }
    ~InputStreamSwap() { m_a.swap(m_b); }
    InputStreamSwap(const InputStreamSwap&) = delete;
    InputStreamSwap& operator=(const InputStreamSwap&) = delete;

  private:
    MemIO& m_a;
    MemIO& m_b;
};

}  // namespace QU_SERIALIZE

#endif
