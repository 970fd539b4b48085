// Kernel save data: file information, the raw-byte file interface and saving and restoring lists
// of bodies.
//
// The save data is the kernel's own container (it is not another kernel's format): a header
// with the file information, then per body its transform and its shape in the engine's binary
// (or, for text, its text) form, each shape with its length and a checksum. Restoring checks
// every length against the data actually present, and appends nothing unless the whole data
// reads cleanly: truncated or damaged data gives KERNEL_BAD_DATA (or KERNEL_IO_ERROR when the
// file interface fails) and leaves the list as it was. Inside a shape, the geometry records
// (counts that must fit in the data, bounded nesting), the section titles and the (always
// empty) mesh sections are checked before the engine reads it, every sub-shape reference is
// range-checked as the engine reads it, and the shape is walked before it is handed out (kinds
// and nesting, locations, finite tolerances and points, faces with a surface, edges with their
// curves, no meshes), so such forgeries give KERNEL_BAD_DATA too. Geometry values the engine
// accepts and shapes sound in structure but inconsistent are not all caught: they can still make
// later operations fail or fault. Data from untrusted sources is not yet safe to load.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_SAVE_RESTORE_H
#define KAVO_KERNEL_API_SAVE_RESTORE_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "KAVOExport.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"

// Fields of the file information, as bits of the mask of api_set_file_info.
enum file_info_field { FileId = 1, FileUnits = 2 };

class KAVO_API FileInfo {
  public:
    FileInfo() = default;
    // The product that writes the data; null counts as empty.
    void set_product_id(const char* id) { m_product_id = id ? id : ""; }
    const char* product_id() const { return m_product_id.c_str(); }
    // Millimetres per model unit.
    void set_units(double units) { m_units = units; }
    double units() const { return m_units; }

  private:
    std::string m_product_id;
    double m_units = 1.0;
};

// Sets the fields named by the mask (FileId, FileUnits) of the process-wide file information
// written with every save; other bits are ignored. Units must be finite and positive
// (KERNEL_BAD_ARGUMENT otherwise, nothing set). Saves read it, so saves and this call must not
// run on two threads at once.
KAVO_API outcome api_set_file_info(unsigned long mask, const FileInfo& info);

typedef long FilePosition;

// Raw bytes in and out of a save: the kernel encodes everything itself and calls only these.
// Virtual operations in this order: destructor, set_mark, goto_mark, read, write.
class KAVO_API BinaryFile {
  public:
    virtual ~BinaryFile() = default;
    // The current position, to come back to with goto_mark.
    virtual FilePosition set_mark() = 0;
    virtual void goto_mark(FilePosition mark) = 0;
    // Copies up to length bytes into buffer and returns the count copied; fewer than asked
    // means the data ended. swap asks for byte swapping and is not used.
    virtual std::size_t read(void* buffer, std::size_t length, logical swap) = 0;
    virtual void write(const void* data, std::size_t length, logical swap) = 0;
};

// Saves the bodies of the list (other entities give KERNEL_NOT_SUPPORTED; an empty list writes
// a valid save with no body).
KAVO_API outcome api_save_entity_list_file(BinaryFile& file, const ENTITY_LIST& list);
KAVO_API outcome api_save_entity_list_file(BinaryFile* file, const ENTITY_LIST& list);
// Appends the restored bodies, one per saved body, in saved order; they belong to the caller.
KAVO_API outcome api_restore_entity_list_file(BinaryFile& file, ENTITY_LIST& list);
KAVO_API outcome api_restore_entity_list_file(BinaryFile* file, ENTITY_LIST& list);

// The same through a C file, as text (text 1) or binary (text 0). The file is read from its
// current position to its end.
KAVO_API outcome api_save_entity_list(FILE* file, logical text, const ENTITY_LIST& list);
KAVO_API outcome api_restore_entity_list(FILE* file, logical text, ENTITY_LIST& list);

#endif
