// Kernel allocator and the kernel's truth type.
#ifndef KAVO_KERNEL_ACIS_OBJECT_H
#define KAVO_KERNEL_ACIS_OBJECT_H

#include <cstddef>

#include "KAVOExport.h"

typedef int logical;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Base of every kernel value held by library objects: they are allocated and freed through the
// kernel's allocator. One process-wide heap, so either side may free what the other allocated.
class KAVO_API ACIS_OBJECT {
  public:
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    static void operator delete(void* p) noexcept;
    static void operator delete[](void* p) noexcept;
    // Number of kernel values allocated and not yet freed; lets tests prove there is no leak.
    static long live_count() noexcept;

  protected:
    ACIS_OBJECT() = default;
    ~ACIS_OBJECT() = default;
};

#define ACIS_NEW new
#define ACIS_DELETE delete

#endif
