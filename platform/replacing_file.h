// Saving a file so that a failed save leaves the file that was there before: the data goes into
// a new temporary file in the same directory, which is renamed over the target only once every
// byte is written, flushed and the file closed cleanly.
#ifndef KAVO_PLATFORM_REPLACING_FILE_H
#define KAVO_PLATFORM_REPLACING_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/file_handle.h"

namespace kavo_platform {

class ReplacingFile {
  public:
    // Creates the temporary file beside path; IsOpen() tells whether that worked (an empty
    // path, a path ending in '/' or a directory that cannot be written give a closed file).
    explicit ReplacingFile(std::string path);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~ReplacingFile();

    bool IsOpen() const;
    // Writes every byte to the temporary file; false on an error (the save then fails).
    bool WriteAll(const char* data, std::size_t length);
    // The temporary file as a C stream for writing, owned by this object; null on an error.
    std::FILE* Stream();
    // Flushes and closes the temporary file and renames it over the target (replacing a file
    // or a symbolic link there, never writing through the link). False, the target untouched,
    // when anything went wrong or a write had failed.
    bool Commit();

  private:
    void Discard();

    std::string m_path;
    std::string m_temp;
    FileHandle m_file;
    std::FILE* m_stream = nullptr;
    bool m_failed = false;
    bool m_committed = false;
};

// The data saved to path through a ReplacingFile; true only when all of it was written.
bool WriteFileReplacing(const std::string& path, const char* data, std::size_t length);

}  // namespace kavo_platform

#endif
