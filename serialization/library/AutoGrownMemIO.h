// The growable write stream: bytes lie contiguously from begin(), tell() of them written.
#ifndef QU_SERIALIZE_AUTO_GROWN_MEM_IO_H
#define QU_SERIALIZE_AUTO_GROWN_MEM_IO_H

#include <cstddef>

#include "KAVOExport.h"

namespace QU_SERIALIZE {

class KAVO_API AutoGrownMemIO {
  public:
    explicit AutoGrownMemIO(unsigned capacity = 0);
    ~AutoGrownMemIO();
    AutoGrownMemIO(const AutoGrownMemIO&) = delete;
    AutoGrownMemIO& operator=(const AutoGrownMemIO&) = delete;

    // Appends n bytes. A stream never holds more than 0xFFFFFFFF bytes (std::length_error);
    // std::bad_alloc when memory runs out. On failure the stream is unchanged.
    void ensureWrite(const void* data, unsigned n);
    void writeByte(unsigned char b);
    // Unsigned LEB128: 7 bits a byte, lowest group first, high bit set while more follow.
    void write_var_uint32(unsigned value);

    // Drops the content and keeps room for `capacity` bytes; 0 frees the buffer.
    void init(unsigned capacity);
    void swap(AutoGrownMemIO& other) noexcept;

    unsigned char* begin() const noexcept { return m_beg; }
    std::size_t tell() const noexcept { return m_used; }

  private:
    void reserve(std::size_t capacity);

    unsigned char* m_beg = nullptr;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
};

}  // namespace QU_SERIALIZE

#endif
