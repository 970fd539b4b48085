// The kernel's global tolerances. Process-wide (worker threads see the host's values); the
// modeller's start and stop never touch them.
#ifndef KAVO_KERNEL_TOLERANCE_H
#define KAVO_KERNEL_TOLERANCE_H

#include "KAVOExport.h"

// Base of the kernel's guarded globals (no data; kept trivial so the tolerances are
// constant-initialised and valid before any call).
class safe_base {};

// A tolerance value; address() is the accessor through which the value is written.
template <class T>
class safe_floating_type : public safe_base {
  public:
    constexpr explicit safe_floating_type(T v) : m_value(v) {}
    T* address() { return &m_value; }
    operator T() const { return m_value; }
    safe_floating_type& operator=(T v) {
        m_value = v;
        return *this;
    }

  private:
    T m_value;
};

extern KAVO_API safe_floating_type<double> SPAresabs;  // 1e-6: point coincidence
extern KAVO_API safe_floating_type<double> SPAresnor;  // 1e-10: directions and normals
extern KAVO_API safe_floating_type<double> SPAresfit;  // 1e-3: fitting, hidden-line occlusion

#endif
