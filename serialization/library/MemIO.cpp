/*
 * Reads from a borrowed block through a cursor that set() normalises, so that remaining() can
 * subtract its two pointers. readVarSlow() decodes the multi-byte numbers that AutoGrownMemIO
 * writes, and short data raises ArchiveReadError.
 */
#include "serialization/library/MemIO.h"

#include <cstring>
#include <functional>
#include <utility>

#include "serialization/library/ArchiveReadError.h"

namespace QU_SERIALIZE {

void MemIO::set(const void* cur, const void* end) noexcept {
    m_cur = static_cast<const unsigned char*>(cur);
    m_end = static_cast<const unsigned char*>(end);
    // A missing bound or an end before the cursor holds no data (remaining() must not wrap).
    if (m_cur == nullptr || m_end == nullptr || std::less<const unsigned char*>()(m_end, m_cur)) {
        m_cur = nullptr;
        m_end = nullptr;
    }
}

void MemIO::throwShort() {
    throw ArchiveReadError("archive data ends too early");
}

unsigned MemIO::readVarSlow() {
    unsigned value = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        const unsigned char b = readByte();
        value |= static_cast<unsigned>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return value;
        }
    }
    // Four bytes have supplied 28 bits, so 4 are left in a 32-bit value: a fifth byte above 0x0F
    // would overflow it or announce a sixth.
    const unsigned char last = readByte();
    if (last > 0x0F) {
        throw ArchiveReadError("var_uint32 too long");
    }
    return value | (static_cast<unsigned>(last) << 28);
}

void MemIO::swap(MemIO& other) noexcept {
    std::swap(m_cur, other.m_cur);
    std::swap(m_end, other.m_end);
}

}  // namespace QU_SERIALIZE
