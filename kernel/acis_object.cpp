/*
 * Routes ACIS_OBJECT's new and delete to the global heap while an atomic counter tracks live
 * allocations, an array counting as one.
 */
#include "kernel/acis_object.h"

#include <atomic>
#include <new>

namespace {
std::atomic<long> g_live{0};
}

void* ACIS_OBJECT::operator new(std::size_t size) {
    void* p = ::operator new(size);
    // Counted after the allocation, so a throwing ::operator new leaves the count unchanged.
    ++g_live;
    return p;
}

void* ACIS_OBJECT::operator new[](std::size_t size) {
    void* p = ::operator new[](size);
    ++g_live;
    return p;
}

void ACIS_OBJECT::operator delete(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    --g_live;
    ::operator delete(p);
}

void ACIS_OBJECT::operator delete[](void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    --g_live;
    ::operator delete[](p);
}

long ACIS_OBJECT::live_count() noexcept {
    return g_live.load();
}
