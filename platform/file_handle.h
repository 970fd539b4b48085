// Files, the stand-in for the system's create, read, write, size, close and delete calls.
// Paths are bytes handed to the system unchanged, of any length; a backslash is an ordinary
// file-name character.
#ifndef KAVO_PLATFORM_FILE_HANDLE_H
#define KAVO_PLATFORM_FILE_HANDLE_H

#include <cstddef>
#include <cstdio>
#include <vector>

namespace kavo_platform {

// One open file descriptor, closed when the handle goes.
class FileHandle {
  public:
    FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    // An existing regular file opened for reading. Directories, FIFOs and devices are refused
    // (opening never blocks), as are a null or empty path.
    static FileHandle OpenRegularForReading(const char* path);
    // A new file that must not exist yet, opened for writing (mode 0666 less the umask).
    static FileHandle CreateNew(const char* path);

    bool IsOpen() const { return m_fd >= 0; }
    // The size of the open file; false when it cannot be read.
    bool Size(std::size_t& size) const;
    // Reads until length bytes or the end of the file; the count read (0 on an error).
    std::size_t Read(char* buffer, std::size_t length);
    // Writes every byte (short writes continued, interruptions retried); false on an error.
    bool WriteAll(const char* data, std::size_t length);
    // Flushes the data to the device; false when the system reports a write-back error.
    bool Sync();
    // Closes the file; false when the close reports an error (or nothing was open).
    bool Close();
    // The descriptor, handed over to the caller (the handle is then closed without closing it).
    int Release();

  private:
    explicit FileHandle(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

// Removes the file (the link itself, never its target); false when nothing was removed.
bool DeleteFile(const char* path);

// The whole regular file at path, at most maxLength bytes, replacing out's content. False, out
// unchanged, for a null or empty path, a missing or unreadable file, a file that is not regular,
// a larger file, or a read error. An empty file gives true and an empty out.
bool ReadWholeRegularFile(const char* path, std::size_t maxLength, std::vector<char>& out);

// A regular file opened as a C stream for reading (close-on-exec); null for anything else.
std::FILE* OpenRegularStreamForReading(const char* path);

}  // namespace kavo_platform

#endif
