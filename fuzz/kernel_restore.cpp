// Feeds arbitrary bytes to the kernel's restore, through the raw-byte file interface (binary)
// and through a C memory file (text and binary). Whatever restores must delete cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/api_save_restore.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"

namespace {

// Runs each input through three restores: once through this in-memory reader and twice through a C
// stream, as text and as binary. The kernel is started once, on the first input, and stays up for
// later ones. Each restore fills its own list, which is deleted before the next begins. The reader
// only points at the input bytes, so it must not outlive them.
class MemoryFile : public BinaryFile {
  public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    FilePosition set_mark() override { return static_cast<FilePosition>(m_pos); }
    void goto_mark(FilePosition mark) override {
        // A negative mark would turn into a huge unsigned position, so it becomes 0.
        m_pos = mark < 0 ? 0 : static_cast<std::size_t>(mark);
    }
    std::size_t read(void* buffer, std::size_t length, logical) override {
        // A mark may lie past the end. With 10 bytes and position 12 the unsigned difference would
        // wrap, so nothing is left to read instead.
        const std::size_t left = m_pos < m_size ? m_size - m_pos : 0;
        const std::size_t n = length < left ? length : left;
        // Empty input may come with a null pointer, which memcpy must not get even for zero bytes.
        if (n > 0) {
            std::memcpy(buffer, m_data + m_pos, n);
        }
        m_pos += n;
        return n;
    }
    void write(const void*, std::size_t, logical) override {}

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

void restore_from_c_file(const std::uint8_t* data, std::size_t size, logical text) {
    // Some C libraries refuse a memory stream of size 0, so empty input goes only through
    // MemoryFile.
    if (size == 0) {
        return;
    }
    // The cast drops const only to fit the signature; the stream is opened for reading, so the
    // bytes are not changed.
    FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!f) {
        return;
    }
    ENTITY_LIST list;
    api_restore_entity_list(f, text, list);
    std::fclose(f);
    // Runs whatever the restore returned, so entities left in the list by a failed restore are
    // deleted too.
    api_del_entity_list(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-level static is initialised on the first call only, so the start is not repeated
    // for each input.
    static const bool started = api_start_modeller(0).ok();
    (void)started;
    {
        MemoryFile file(data, size);
        ENTITY_LIST list;
        api_restore_entity_list_file(file, list);
        api_del_entity_list(list);
    }
    restore_from_c_file(data, size, TRUE);
    restore_from_c_file(data, size, FALSE);
    return 0;
}
