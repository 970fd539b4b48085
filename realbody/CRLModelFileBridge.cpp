#include "realbody/CRLModelFileBridge.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace KAVO {
namespace GeometryBodyResource {

void CRLModelFileBridge::goto_mark(FilePosition mark) {
    m_position = static_cast<int>(std::clamp<FilePosition>(mark, 0, INT_MAX));
}

std::size_t CRLModelFileBridge::read(void* buffer, std::size_t length, logical) {
    if (!m_flatBuffer || !buffer || length == 0 || m_position >= m_flatLength) {
        return 0;
    }
    const std::size_t left = static_cast<std::size_t>(m_flatLength - m_position);
    const std::size_t n = std::min(length, left);
    std::memcpy(buffer, m_flatBuffer.get() + m_position, n);
    m_position += static_cast<int>(n);
    return n;
}

void CRLModelFileBridge::write(const void* data, std::size_t length, logical) {
    if (!data || length == 0 || m_overflow) {
        return;
    }
    const std::size_t room = static_cast<std::size_t>(INT_MAX) - m_written.size();
    if (length > room) {
        m_overflow = true;
        return;
    }
    const char* bytes = static_cast<const char*>(data);
    try {
        m_written.insert(m_written.end(), bytes, bytes + length);
    } catch (const std::bad_alloc&) {
        m_overflow = true;
        return;
    }
    const std::size_t position = static_cast<std::size_t>(m_position) + length;
    m_position = static_cast<int>(std::min<std::size_t>(position, INT_MAX));
}

bool CRLModelFileBridge::PrepareReadBuffer(int length) {
    if (length <= 0) {
        return false;
    }
    std::unique_ptr<char[]> block(new (std::nothrow) char[static_cast<std::size_t>(length)]);
    if (!block) {
        return false;
    }
    m_flatBuffer = std::move(block);
    m_flatLength = length;
    m_position = 0;
    return true;
}

bool CRLModelFileBridge::CopyWrittenToBuffer() {
    m_flatBuffer.reset();
    if (m_overflow) {
        return false;
    }
    if (m_written.empty()) {
        return true;
    }
    std::unique_ptr<char[]> block(new (std::nothrow) char[m_written.size()]);
    if (!block) {
        return false;
    }
    std::memcpy(block.get(), m_written.data(), m_written.size());
    m_flatBuffer = std::move(block);
    m_flatLength = static_cast<int>(m_written.size());
    return true;
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
