// The read cursor over a block it does not own. Every read checks the bytes left first and
// raises ArchiveReadError without reading anything when they do not suffice.
#ifndef QU_SERIALIZE_MEM_IO_H
#define QU_SERIALIZE_MEM_IO_H

#include <cstddef>
#include <cstring>

#include "KAVOExport.h"

namespace QU_SERIALIZE {

class KAVO_API MemIO {
  public:
    MemIO() noexcept = default;

    // The cursor and the end (one past the last byte). A null bound or an end before the cursor
    // gives an empty cursor (both null).
    void set(const void* cur, const void* end) noexcept;
    const unsigned char* current() const noexcept { return m_cur; }
    const unsigned char* end() const noexcept { return m_end; }
    std::size_t remaining() const noexcept { return static_cast<std::size_t>(m_end - m_cur); }

    unsigned char readByte() {
        if (m_cur == m_end) {
            throwShort();
        }
        return *m_cur++;
    }
    void ensureRead(void* dst, unsigned n) {
        if (n > remaining()) {
            throwShort();
        }
        if (n != 0) {
            std::memcpy(dst, m_cur, n);
            m_cur += n;
        }
    }
    // The next n bytes in place, the cursor moved past them; nothing moves when they are not all
    // there.
    const unsigned char* take(std::size_t n) {
        if (n > remaining()) {
            throwShort();
        }
        const unsigned char* at = m_cur;
        m_cur += n;
        return at;
    }
    // One value of the form write_var_uint32 writes; at most 5 bytes, the 5th at most 0x0F.
    unsigned read_var_uint32() {
        if (m_cur != m_end && *m_cur < 0x80) {
            return *m_cur++;
        }
        return readVarSlow();
    }

    void swap(MemIO& other) noexcept;

  private:
    [[noreturn]] static void throwShort();
    unsigned readVarSlow();

    const unsigned char* m_cur = nullptr;
    const unsigned char* m_end = nullptr;
};

}  // namespace QU_SERIALIZE

#endif
