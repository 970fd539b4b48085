// Appending to a text file shared with other writers.
#ifndef KAVO_PLATFORM_FILE_APPEND_H
#define KAVO_PLATFORM_FILE_APPEND_H

#include <string>

namespace kavo_platform {

// Appends `text` with one write (so lines of concurrent writers do not interleave), creating the
// file when missing. True only when everything was written and the file closed cleanly.
bool AppendToFile(const std::string& path, const std::string& text);

}  // namespace kavo_platform

#endif
