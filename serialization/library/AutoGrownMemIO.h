// The growable write stream: bytes lie contiguously from begin(), tell() of them written.
#ifndef QU_SERIALIZE_AUTO_GROWN_MEM_IO_H
#define QU_SERIALIZE_AUTO_GROWN_MEM_IO_H

#include <cstddef>
#include <cstring>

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
    void ensureWrite(const void* data, unsigned n) {
        if (n != 0 && n <= m_capacity - m_used) {
            std::memcpy(m_beg + m_used, data, n);
            m_used += n;
            return;
        }
        writeSlow(data, n);
    }
    void writeByte(unsigned char b) {
        if (m_used < m_capacity) {
            m_beg[m_used++] = b;
            return;
        }
        writeSlow(&b, 1);
    }
    // Unsigned LEB128: 7 bits a byte, lowest group first, high bit set while more follow.
    void write_var_uint32(unsigned value) {
        if (value < 0x80) {
            writeByte(static_cast<unsigned char>(value));
            return;
        }
        writeVarSlow(value);
    }

    // Drops the content and keeps room for `capacity` bytes; 0 frees the buffer.
    void init(unsigned capacity);
    void swap(AutoGrownMemIO& other) noexcept;

    // For writing a blob of known length straight into its final block: countOnly() drops the
    // content and makes later writes only count their bytes (tell() gives the sum);
    // writeInto(block, size) drops the content and makes later writes fill the caller's block,
    // never past `size` bytes (std::length_error). The block stays the caller's; init() returns
    // the stream to growing a buffer of its own.
    void countOnly();
    void writeInto(unsigned char* block, std::size_t size);

    // While counting, bulk writers add their length with countBytes instead of encoding bytes that
    // would only be dropped; countBytes raises as a write of n bytes would.
    bool countingOnly() const noexcept { return m_mode == Mode::count; }
    void countBytes(std::size_t n);

    unsigned char* begin() const noexcept { return m_beg; }
    std::size_t tell() const noexcept { return m_used + m_counted; }

  private:
    enum class Mode : unsigned char { grow, count, fixed };

    void writeSlow(const void* data, unsigned n);
    void writeVarSlow(unsigned value);
    void reserve(std::size_t capacity);
    void dropBuffer() noexcept;

    unsigned char* m_beg = nullptr;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
    std::size_t m_counted = 0;  // while counting: the bytes before those in the scratch block
    Mode m_mode = Mode::grow;
};

}  // namespace QU_SERIALIZE

#endif
