/*
 * Appends bytes to one heap block that grows by reallocation. Single bytes and variable-length
 * integers both go through ensureWrite, which checks the size limit, makes room, and then copies
 * and advances the count. Growth may move the block, so a pointer from begin() holds only until
 * the next write or init.
 */
#include "serialization/library/AutoGrownMemIO.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace QU_SERIALIZE {

namespace {
constexpr std::size_t kMaxBytes = 0xFFFFFFFFu;
}

AutoGrownMemIO::AutoGrownMemIO(unsigned capacity) {
    reserve(capacity);
}

AutoGrownMemIO::~AutoGrownMemIO() {
    std::free(m_beg);
}

void AutoGrownMemIO::reserve(std::size_t capacity) {
    if (capacity <= m_capacity) {
        return;
    }
    // The result goes to a local first: when realloc fails the old block is still valid and must
    // stay owned by m_beg.
    auto* grown = static_cast<unsigned char*>(std::realloc(m_beg, capacity));
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    m_beg = grown;
    m_capacity = capacity;
}

void AutoGrownMemIO::ensureWrite(const void* data, unsigned n) {
    if (n == 0) {
        return;
    }
    // Written as a subtraction because m_used + n could wrap where size_t has 32 bits.
    if (n > kMaxBytes - m_used) {
        throw std::length_error("archive stream larger than 4 GiB");
    }
    const std::size_t need = m_used + n;
    if (need > m_capacity) {
        // Doubling keeps repeated appends cheap. With 300 of 300 bytes used, 10 more give max(600,
        // 310, 256) = 600.
        reserve(std::min(kMaxBytes, std::max({2 * m_capacity, need, std::size_t{256}})));
    }
    std::memcpy(m_beg + m_used, data, n);
    m_used += n;
}

void AutoGrownMemIO::writeByte(unsigned char b) {
    ensureWrite(&b, 1);
}

void AutoGrownMemIO::write_var_uint32(unsigned value) {
    unsigned char bytes[5];
    unsigned n = 0;
    while (value >= 0x80) {
        // The cast keeps the low 8 bits, with the top one set: 300 is written as 0xAC, 0x02.
        bytes[n++] = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    bytes[n++] = static_cast<unsigned char>(value);
    ensureWrite(bytes, n);
}

void AutoGrownMemIO::init(unsigned capacity) {
    m_used = 0;
    if (capacity == 0) {
        std::free(m_beg);
        m_beg = nullptr;
        m_capacity = 0;
        return;
    }
    reserve(capacity);
}

void AutoGrownMemIO::swap(AutoGrownMemIO& other) noexcept {
    std::swap(m_beg, other.m_beg);
    std::swap(m_used, other.m_used);
    std::swap(m_capacity, other.m_capacity);
}

}  // namespace QU_SERIALIZE
