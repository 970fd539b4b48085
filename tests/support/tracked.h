// Test objects that count how many of them are alive, so tests can see who deletes what.
#ifndef KAVO_TESTS_SUPPORT_TRACKED_H
#define KAVO_TESTS_SUPPORT_TRACKED_H

#include <string>

namespace kavo_test {

// Base must be default-constructible or constructible from an ID string.
template <class Base>
class Tracked : public Base {
  public:
    Tracked() { ++alive; }
    explicit Tracked(const std::string& id) : Base(id) { ++alive; }
    ~Tracked() override { --alive; }
    static int alive;
};

template <class Base>
int Tracked<Base>::alive = 0;

}  // namespace kavo_test

#endif
