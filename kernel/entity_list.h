// An ordered list of entity pointers. It never owns or deletes what it lists; a second add of
// the same entity is ignored, so the list is a set in insertion order.
#ifndef KAVO_KERNEL_ENTITY_LIST_H
#define KAVO_KERNEL_ENTITY_LIST_H

#include <unordered_map>
#include <vector>

#include "KAVOExport.h"
#include "kernel/acis_object.h"

class ENTITY;

class KAVO_API ENTITY_LIST : public ACIS_OBJECT {
  public:
    ENTITY_LIST() = default;
    ENTITY_LIST(const ENTITY_LIST&) = default;
    ENTITY_LIST& operator=(const ENTITY_LIST&) = default;
    ~ENTITY_LIST() = default;

    // Appends e unless it is null or already listed; returns its index (-1 for null).
    int add(ENTITY* e);
    // Appends every entity of the other list that is not listed yet.
    void add(const ENTITY_LIST& other);
    // Removes e, keeping the order of the rest; returns its former index or -1.
    int remove(ENTITY* e);
    // Index of e, or -1.
    int lookup(const ENTITY* e) const;
    int count() const { return static_cast<int>(m_items.size()); }
    int iteration_count() const { return count(); }
    // The entity at index i, or null when i is out of range.
    ENTITY* operator[](int i) const;
    // Iteration: init() restarts, next() gives the entities in order and null after the last.
    void init() const { m_cursor = 0; }
    ENTITY* next() const;
    void clear();

  private:
    std::vector<ENTITY*> m_items;
    std::unordered_map<const ENTITY*, int> m_index;
    mutable int m_cursor = 0;
};

#endif
