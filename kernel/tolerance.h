// The kernel's global tolerances. Host threads share one process-wide value of each; a worker of
// the kernel's pool (thread_work_base) reads and writes its own copy, taken from the process
// values when it starts. The modeller's start and stop never touch them.
#ifndef KAVO_KERNEL_TOLERANCE_H
#define KAVO_KERNEL_TOLERANCE_H

#include "KAVOExport.h"

// Base of the kernel's guarded globals (no data; kept trivial so the tolerances are
// constant-initialised and valid before any call).
class safe_base {};

// The calling worker's copy of tolerance `slot` (0 to 2), or null on a thread that shares the
// process values.
KAVO_API double* worker_tolerance(int slot);
// A pool worker takes its own copy of the three tolerances; dropped when it ends.
void take_worker_tolerances();
void drop_worker_tolerances();

// A tolerance value; address() is the accessor through which the value is written.
template <class T>
class safe_floating_type : public safe_base {
  public:
    constexpr safe_floating_type(T v, int slot) : m_value(v), m_slot(slot) {}
    T* address() {
        T* own = worker_tolerance(m_slot);
        return own ? own : &m_value;
    }
    operator T() const {
        const T* own = worker_tolerance(m_slot);
        return own ? *own : m_value;
    }
    safe_floating_type& operator=(T v) {
        *address() = v;
        return *this;
    }
    // The value host threads share.
    T process_value() const { return m_value; }

  private:
    T m_value;
    int m_slot;
};

extern KAVO_API safe_floating_type<double> SPAresabs;  // 1e-6: point coincidence
extern KAVO_API safe_floating_type<double> SPAresnor;  // 1e-10: directions and normals
extern KAVO_API safe_floating_type<double> SPAresfit;  // 1e-3: fitting, hidden-line occlusion

#endif
