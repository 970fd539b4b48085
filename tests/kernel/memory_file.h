// An in-memory kernel file for the save and restore tests.
#ifndef KAVO_TESTS_KERNEL_MEMORY_FILE_H
#define KAVO_TESTS_KERNEL_MEMORY_FILE_H

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/api_save_restore.h"

// An in-memory file: writes append, reads copy what is left.
class MemoryFile : public BinaryFile {
  public:
    MemoryFile() = default;
    explicit MemoryFile(std::string data) : m_data(std::move(data)) {}
    // A mark is the plain byte offset from the start of the data.
    FilePosition set_mark() override { return static_cast<FilePosition>(m_pos); }
    void goto_mark(FilePosition mark) override { m_pos = static_cast<std::size_t>(mark); }
    std::size_t read(void* buffer, std::size_t length, logical) override {
        // The inner min stops the unsigned subtraction wrapping when a mark lies past the end.
        // With 10 bytes and m_pos 8, a request for 4 gives 2; with m_pos 12 it gives 0.
        const std::size_t n = std::min(length, m_data.size() - std::min(m_pos, m_data.size()));
        std::memcpy(buffer, m_data.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    void write(const void* data, std::size_t length, logical) override {
        m_data.append(static_cast<const char*>(data), length);
        // Reads share this position, so reading back what was written needs a goto_mark first.
        m_pos += length;
    }
    const std::string& data() const { return m_data; }

  private:
    std::string m_data;
    std::size_t m_pos = 0;
};

#endif
