/*
 * Measures the text in a first pass over the arguments, then writes it into a buffer of that size
 * in a second.
 */
#include "platform/format.h"

#include <cstdio>
#include <new>

namespace kavo_platform {

bool VFormat(std::string& out, const char* format, va_list args) {
    out.clear();
    if (format == nullptr) {
        return false;
    }
    va_list counting;
    va_copy(counting, args);
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    if (length <= 0) {
        return false;
    }
    try {
        // One byte more for the closing NUL: "abc" measures 3 and needs 4, or its last character
        // would be cut.
        std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
        const int written = std::vsnprintf(&buffer[0], buffer.size(), format, args);
        if (written <= 0) {
            return false;
        }
        out.assign(buffer.c_str());
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
    return !out.empty();
}

}  // namespace kavo_platform
