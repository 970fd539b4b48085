// The in-memory kernel file through which binary save data passes between the kernel and memory
// blocks or files: the kernel writes into it during a save and reads the flat buffer during a
// restore. Made on the stack for one save or restore.
#ifndef KAVO_REALBODY_CRL_MODEL_FILE_BRIDGE_H
#define KAVO_REALBODY_CRL_MODEL_FILE_BRIDGE_H

#include <cstddef>
#include <memory>
#include <vector>

#include "kernel/api_save_restore.h"

namespace KAVO {
namespace GeometryBodyResource {

class CRLModelFileBridge : public BinaryFile {
  public:
    CRLModelFileBridge() = default;
    CRLModelFileBridge(const CRLModelFileBridge&) = delete;
    CRLModelFileBridge& operator=(const CRLModelFileBridge&) = delete;
    ~CRLModelFileBridge() override = default;

    FilePosition set_mark() override { return m_position; }
    // Marks outside 0 .. 2^31 - 1 are held at those ends.
    void goto_mark(FilePosition mark) override;
    // Copies what the flat buffer holds from the position on, up to length bytes, and returns
    // the count copied: 0 with no flat buffer, a null buffer, or the position at or past the end.
    std::size_t read(void* buffer, std::size_t length, logical swap) override;
    // Appends the bytes to the written data, whatever the position. Data that would grow past
    // 2^31 - 1 bytes is not appended and marks the save as failed.
    void write(const void* data, std::size_t length, logical swap) override;

    // A new flat buffer of length bytes (the caller copies the data in) at position 0; a length
    // of 0 or less, or no memory for it, leaves the bridge as it was and gives false.
    bool PrepareReadBuffer(int length);
    // The flat buffer's start, for the copy PrepareReadBuffer waits for.
    char* FlatBuffer() { return m_flatBuffer.get(); }
    int FlatLength() const { return m_flatLength; }
    // Replaces the flat buffer by a copy of the written bytes (none written: no flat buffer,
    // flatLength unchanged). False when the written data overflowed or the copy cannot be made.
    bool CopyWrittenToBuffer();
    // Hands the flat buffer (new[]) to the caller.
    char* ReleaseFlatBuffer() { return m_flatBuffer.release(); }
    bool Overflowed() const { return m_overflow; }

  private:
    int m_position = 0;
    int m_flatLength = 0;
    std::unique_ptr<char[]> m_flatBuffer;
    std::vector<char> m_written;
    bool m_overflow = false;
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
