// printf-style formatting into a std::string, the stand-in for the C runtime's counting and
// bounded formatting calls.
#ifndef KAVO_PLATFORM_FORMAT_H
#define KAVO_PLATFORM_FORMAT_H

#include <cstdarg>
#include <string>

namespace kavo_platform {

// out = the formatting of `format` with `args`, sized exactly (no fixed buffer): the arguments
// are read once to count and once to write, through a copy of `args` (a va_list may be consumed
// by its first use). The text ends at the first NUL the formatting produces (e.g. from "%c" of 0).
// False, with out empty, for a null format, a formatting error, an empty result or an exhausted
// allocation. `args` itself is left for the caller to va_end.
bool VFormat(std::string& out, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));

}  // namespace kavo_platform

#endif
