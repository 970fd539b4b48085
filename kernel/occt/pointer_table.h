// A table from object addresses to values for the restore checks, which meet each shape and
// geometry of a block once or a few times: open addressing in one array, so that filling it
// allocates only when it grows, not once per entry as a node-based map does. Only sources under
// kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_POINTER_TABLE_H
#define KAVO_KERNEL_OCCT_POINTER_TABLE_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Value>
class pointer_table {
  public:
    // Without `expected` nothing is allocated before the first insertion.
    explicit pointer_table(std::size_t expected = 0) {
        if (expected > 0) {
            grow(expected);
        }
    }

    // The value of the key and whether it was added now (with `initial`). The reference stays
    // valid until the next insertion.
    std::pair<Value*, bool> insert(const void* key, Value initial) {
        if (2 * (m_count + 1) > m_slots.size()) {
            grow(m_slots.size());
        }
        slot& s = find(key);
        if (s.key == key) {
            return {&s.value, false};
        }
        s.key = key;
        s.value = initial;
        ++m_count;
        return {&s.value, true};
    }

    // Empty again, keeping the slots (for tables refilled once per shape).
    void clear() {
        if (m_count == 0) {
            return;
        }
        for (slot& s : m_slots) {
            s = slot();
        }
        m_count = 0;
    }

  private:
    struct slot {
        const void* key = nullptr;
        Value value{};
    };

    // The key's slot, or the empty slot where it would go. Never full: at most half the slots
    // are taken.
    slot& find(const void* key) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash(key) & mask;
        while (m_slots[i].key != nullptr && m_slots[i].key != key) {
            i = (i + 1) & mask;
        }
        return m_slots[i];
    }

    static std::size_t hash(const void* key) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits >> 4) * 0x9e3779b97f4a7c15ull >> 16);
    }

    // Room for at least `entries` more than half-full slots; the entries move to the new array.
    void grow(std::size_t entries) {
        std::size_t size = 16;
        while (size < 2 * (entries + 1)) {
            size *= 2;
        }
        if (size <= m_slots.size()) {
            return;
        }
        std::vector<slot> old(size);
        old.swap(m_slots);
        for (const slot& s : old) {
            if (s.key != nullptr) {
                find(s.key) = s;
            }
        }
    }

    std::vector<slot> m_slots;
    std::size_t m_count = 0;
};

#endif
