/*
 * Wraps POSIX file descriptors so that each has one owner, with -1 standing for no file. The two
 * static openers put the result of open straight into a handle, so a refused file is closed as
 * that handle goes. Read and WriteAll loop over partial transfers and interrupted calls, which
 * spares callers a loop of their own. The free functions build on this: one loads a whole file
 * into memory, another hands the descriptor on to a C stream.
 */
#include "platform/file_handle.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace kavo_platform {

FileHandle::FileHandle(FileHandle&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would close its own file.
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    Close();
}

FileHandle FileHandle::OpenRegularForReading(const char* path) {
    if (!path || !*path) {
        return FileHandle();
    }
    // Non-blocking so that a FIFO cannot stall the open; it does nothing for regular files.
    FileHandle file(open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // The check looks at the open descriptor, not at the path, so the file examined is the very
    // one that will be read, even if the path is renamed meanwhile.
    struct stat st {};
    if (!file.IsOpen() || fstat(file.m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return FileHandle();
    }
    return file;
}

FileHandle FileHandle::CreateNew(const char* path) {
    if (!path || !*path) {
        return FileHandle();
    }
    return FileHandle(open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

bool FileHandle::Size(std::size_t& size) const {
    struct stat st {};
    if (m_fd < 0 || fstat(m_fd, &st) != 0 || st.st_size < 0) {
        return false;
    }
    size = static_cast<std::size_t>(st.st_size);
    return true;
}

std::size_t FileHandle::Read(char* buffer, std::size_t length) {
    if (m_fd < 0 || !buffer) {
        return 0;
    }
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = read(m_fd, buffer + done, length - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Bytes read before the error are given up, so a partial read cannot pass for a short
            // file.
            return 0;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool FileHandle::WriteAll(const char* data, std::size_t length) {
    if (m_fd < 0 || (!data && length > 0)) {
        return false;
    }
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = write(m_fd, data + done, length - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of 0 bytes counts as a failure, since going on could loop without progress.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FileHandle::Sync() {
    return m_fd >= 0 && fsync(m_fd) == 0;
}

bool FileHandle::Close() {
    if (m_fd < 0) {
        return false;
    }
    // The member is cleared before the call, so the destructor cannot close the same number again,
    // which by then may belong to another file.
    const int fd = std::exchange(m_fd, -1);
    return close(fd) == 0;
}

int FileHandle::Release() {
    return std::exchange(m_fd, -1);
}

bool DeleteFile(const char* path) {
    return path && *path && unlink(path) == 0;
}

bool ReadWholeRegularFile(const char* path, std::size_t maxLength, std::vector<char>& out) {
    FileHandle file = FileHandle::OpenRegularForReading(path);
    std::size_t size = 0;
    if (!file.IsOpen() || !file.Size(size) || size > maxLength) {
        return false;
    }
    std::vector<char> data;
    try {
        data.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A file that shrank since fstat gives what it still holds; a read error gives nothing.
    const std::size_t got = file.Read(data.data(), size);
    if (got == 0 && size > 0) {
        return false;
    }
    data.resize(got);
    out.swap(data);
    return true;
}

std::FILE* OpenRegularStreamForReading(const char* path) {
    FileHandle file = FileHandle::OpenRegularForReading(path);
    if (!file.IsOpen()) {
        return nullptr;
    }
    // From here no handle guards the descriptor: fdopen takes it over on success, and after a
    // failure it has to be closed by hand.
    const int fd = file.Release();
    // Back to blocking reads, which a regular file never needed anyway.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) {
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    std::FILE* stream = fdopen(fd, "r");
    if (!stream) {
        close(fd);
    }
    return stream;
}

}  // namespace kavo_platform
