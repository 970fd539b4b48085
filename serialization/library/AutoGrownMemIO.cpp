/*
 * Appends bytes to one contiguous block in three modes: growing a heap buffer of its own, only
 * counting, or filling a caller's block of fixed size. The inline writers in the header copy while
 * the block has room, and writeSlow() decides by mode what a full block means. countOnly()
 * followed by tell() gives the size that writeInto() needs before the same writes are repeated.
 */
#include "serialization/library/AutoGrownMemIO.h"

#include <algorithm>
#include <cstdlib>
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
    dropBuffer();
}

void AutoGrownMemIO::dropBuffer() noexcept {
    // In fixed mode m_beg is the caller's block and must not be freed; in the other two modes it
    // came from malloc or realloc.
    if (m_mode != Mode::fixed) {
        std::free(m_beg);
    }
    m_beg = nullptr;
    m_used = 0;
    m_capacity = 0;
    m_counted = 0;
    m_mode = Mode::grow;
}

void AutoGrownMemIO::reserve(std::size_t capacity) {
    if (capacity <= m_capacity) {
        return;
    }
    // realloc leaves the old block valid when it fails, so m_beg is assigned only after the check
    // and the content survives the exception.
    auto* grown = static_cast<unsigned char*>(std::realloc(m_beg, capacity));
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    m_beg = grown;
    m_capacity = capacity;
}

void AutoGrownMemIO::writeSlow(const void* data, unsigned n) {
    if (n == 0) {
        return;
    }
    if (n > kMaxBytes - tell()) {
        throw std::length_error("archive stream larger than 4 GiB");
    }
    switch (m_mode) {
        case Mode::count:
            // The scratch block is full (or too small for these bytes): count what it holds and
            // start it again.
            m_counted += m_used;
            m_used = 0;
            if (n <= m_capacity) {
                std::memcpy(m_beg, data, n);
                m_used = n;
            } else {
                m_counted += n;
            }
            return;
        case Mode::fixed:
            throw std::length_error("archive stream longer than its block");
        case Mode::grow:
            break;
    }
    const std::size_t need = m_used + n;
    if (need > m_capacity) {
        // Doubling keeps repeated appends cheap: a full 256-byte buffer given 10 more bytes grows
        // to 512, one given 1000 more grows to 1256.
        reserve(std::min(kMaxBytes, std::max({2 * m_capacity, need, std::size_t{256}})));
    }
    std::memcpy(m_beg + m_used, data, n);
    m_used += n;
}

void AutoGrownMemIO::countBytes(std::size_t n) {
    if (n > kMaxBytes - tell()) {
        throw std::length_error("archive stream larger than 4 GiB");
    }
    m_counted += n;
}

void AutoGrownMemIO::writeVarSlow(unsigned value) {
    unsigned char bytes[5];
    unsigned n = 0;
    while (value >= 0x80) {
        // The cast keeps the low 8 bits: 300 (0x12C) is written as 0xAC, then 0x02.
        bytes[n++] = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    bytes[n++] = static_cast<unsigned char>(value);
    ensureWrite(bytes, n);
}

void AutoGrownMemIO::init(unsigned capacity) {
    // A scratch block or a caller's block must go first, since reserve() would otherwise keep it
    // or pass it to realloc.
    if (capacity == 0 || m_mode != Mode::grow) {
        dropBuffer();
    }
    m_used = 0;
    reserve(capacity);
}

// Counting writes into a small scratch block that is used over and over, so that the inline
// write path serves counting as well and the slow path runs once per block.
void AutoGrownMemIO::countOnly() {
    constexpr std::size_t kScratchBytes = 4096;
    dropBuffer();
    auto* scratch = static_cast<unsigned char*>(std::malloc(kScratchBytes));
    if (scratch == nullptr) {
        throw std::bad_alloc();
    }
    m_beg = scratch;
    m_capacity = kScratchBytes;
    m_mode = Mode::count;
}

void AutoGrownMemIO::writeInto(unsigned char* block, std::size_t size) {
    dropBuffer();
    m_beg = block;
    m_capacity = block != nullptr ? size : 0;
    m_mode = Mode::fixed;
}

void AutoGrownMemIO::swap(AutoGrownMemIO& other) noexcept {
    std::swap(m_beg, other.m_beg);
    std::swap(m_used, other.m_used);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_counted, other.m_counted);
    std::swap(m_mode, other.m_mode);
}

}  // namespace QU_SERIALIZE
