// The setter rule for owned pointers: take ownership of a new object and delete the one held
// before; refuse null and the pointer already held (the caller keeps what is refused).
#ifndef KAVO_PRIMITIVES_OWNED_POINTER_H
#define KAVO_PRIMITIVES_OWNED_POINTER_H

#include <algorithm>
#include <vector>

namespace KAVO {

template <class Held, class Given>
bool ReplaceOwned(Held*& held, Given* p) {
    if (p == nullptr || p == held) {
        return false;
    }
    delete held;
    held = p;
    return true;
}

// Appends p to a vector of owned pointers unless it is null or already there.
template <class Held, class Given>
bool AppendOwned(std::vector<Held*>& items, Given* p) {
    if (p == nullptr || std::find(items.begin(), items.end(), p) != items.end()) {
        return false;
    }
    items.push_back(p);
    return true;
}

// Deletes every element (null ones are skipped by delete) and empties the vector.
template <class Held>
void DeleteAllOwned(std::vector<Held*>& items) {
    for (Held* p : items) {
        delete p;
    }
    items.clear();
}

}  // namespace KAVO

#endif
