// The archive stream types named by every archivable class's serialization members.
#ifndef KAVO_SERIALIZE_FWD_H
#define KAVO_SERIALIZE_FWD_H

namespace QU_SERIALIZE {
class DataOutput;
class DataInput;
template <class T>
struct ArchiveFields;
}  // namespace QU_SERIALIZE

#endif
