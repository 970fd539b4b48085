/*
 * Carries a save from a temporary file to a commit or a discard, with its progress held in the
 * temporary name and two flags. The constructor claims a temporary name; the data then goes either
 * through WriteAll or through the C stream, which takes the descriptor over. A failed WriteAll,
 * stream opening or commit sets m_failed, after which Commit refuses. Unless Commit has succeeded,
 * the destructor removes the temporary file.
 */
#include "platform/replacing_file.h"

#include <errno.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <utility>

namespace kavo_platform {
namespace {

// Long enough to tell saves apart, short enough that the temporary name stays below the
// system's limit of 255 bytes for one name.
constexpr std::size_t kNameKept = 160;
constexpr int kCreateAttempts = 64;

// The process id separates processes, the counter separates calls within one, and the clock makes
// a clash with a file left by an earlier process of the same id unlikely.
std::string UniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    char text[64];
    std::snprintf(text, sizeof text, ".%ld.%u.%llx.tmp", static_cast<long>(getpid()),
                  counter.fetch_add(1), static_cast<unsigned long long>(now));
    return text;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : m_path(std::move(path)) {
    const std::size_t slash = m_path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // In "out/a.txt" the name starts at 4; in "out/" the start is 4 too, but so is the size, which
    // leaves no name to save under.
    if (nameStart >= m_path.size()) {
        return;
    }
    const std::string dir = m_path.substr(0, nameStart);
    const std::string name = m_path.substr(nameStart, kNameKept);
    for (int i = 0; i < kCreateAttempts && !m_file.IsOpen(); ++i) {
        std::string temp = dir + "." + name + UniqueSuffix();
        m_file = FileHandle::CreateNew(temp.c_str());
        if (m_file.IsOpen()) {
            // Recorded only once the file is created, so Discard cannot delete a file that this
            // object did not make.
            m_temp = std::move(temp);
        } else if (errno != EEXIST) {
            return;
        }
    }
}

ReplacingFile::~ReplacingFile() {
    if (!m_committed) {
        Discard();
    }
}

bool ReplacingFile::IsOpen() const {
    return !m_temp.empty() && !m_committed;
}

bool ReplacingFile::WriteAll(const char* data, std::size_t length) {
    if (!IsOpen() || m_stream || !m_file.WriteAll(data, length)) {
        m_failed = true;
        return false;
    }
    return true;
}

std::FILE* ReplacingFile::Stream() {
    if (m_stream || !IsOpen() || !m_file.IsOpen()) {
        return m_stream;
    }
    const int fd = m_file.Release();
    m_stream = fdopen(fd, "w");
    if (!m_stream) {
        close(fd);
        m_failed = true;
    }
    return m_stream;
}

bool ReplacingFile::Commit() {
    if (!IsOpen() || m_failed) {
        return false;
    }
    bool ok = true;
    if (m_stream) {
        ok = std::fflush(m_stream) == 0 && std::ferror(m_stream) == 0 &&
             fsync(fileno(m_stream)) == 0;
        // The fclose stands before ok so that the stream is closed even when flushing failed.
        ok = std::fclose(std::exchange(m_stream, nullptr)) == 0 && ok;
    } else {
        ok = m_file.Sync();
        ok = m_file.Close() && ok;
    }
    if (!ok || std::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        m_failed = true;
        return false;
    }
    m_committed = true;
    return true;
}

void ReplacingFile::Discard() {
    if (m_stream) {
        std::fclose(std::exchange(m_stream, nullptr));
    }
    m_file.Close();
    if (!m_temp.empty()) {
        DeleteFile(m_temp.c_str());
    }
}

bool WriteFileReplacing(const std::string& path, const char* data, std::size_t length) {
    ReplacingFile file(path);
    return file.WriteAll(data, length) && file.Commit();
}

}  // namespace kavo_platform
