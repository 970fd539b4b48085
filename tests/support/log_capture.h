// Helpers for tests that name the error log after the test program and read what it wrote.
#ifndef KAVO_TESTS_SUPPORT_LOG_CAPTURE_H
#define KAVO_TESTS_SUPPORT_LOG_CAPTURE_H

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace log_capture {

// File name of the running test program: the module name the log is then named after.
inline std::string ProgramName() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    const std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u);
    return path.substr(path.rfind('/') + 1);
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace log_capture

#endif
