/*
 * Appends text through a POSIX descriptor and folds every failure into one false result.
 */
#include "platform/file_append.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace kavo_platform {

bool AppendToFile(const std::string& path, const std::string& text) {
    if (path.empty()) {
        return false;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        // Interrupted before any byte was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    return close(fd) == 0 && ok;
}

}  // namespace kavo_platform
