// Modeller life cycle, options and logging. A start counts for the process: once the
// configuration (or any thread) has started the modeller, kernel calls work on every thread
// until the matching stops. Each thread may stop only the starts it made itself, so a worker
// thread's own start and stop pair never stops the host's modeller.
#ifndef KAVO_KERNEL_MODELLER_H
#define KAVO_KERNEL_MODELLER_H

#include <string>

#include "kernel/outcome.h"

// Start-up configuration of the base component. Only the stand-in reads it; the members have
// no effect beyond being recorded.
struct base_configuration {
    int enable_freelists = 1;    // first member
    int raw_allocator = 0;       // second member: 1 asks for the process allocator as it is
    int enable_audit_leaks = 0;  // third member: 1 would audit allocations at terminate
    int enable_audit_logs = 0;
};

class HISTORY_STREAM;
class DELTA_STATE;

logical initialize_base(base_configuration* config = nullptr);
logical terminate_base();

outcome api_start_modeller(int size);
outcome api_stop_modeller();
outcome api_initialize_kernel();
outcome api_terminate_kernel();

outcome api_initialize_constructors();
outcome api_terminate_constructors();
outcome api_initialize_booleans();
outcome api_terminate_booleans();
outcome api_initialize_sweeping();
outcome api_terminate_sweeping();
outcome api_initialize_skinning();
outcome api_terminate_skinning();
outcome api_initialize_covering();
outcome api_terminate_covering();
outcome api_initialize_offsetting();
outcome api_terminate_offsetting();
outcome api_initialize_intersectors();
outcome api_terminate_intersectors();
outcome api_initialize_face_removal();
outcome api_terminate_face_removal();
outcome api_initialize_local_ops();
outcome api_terminate_local_ops();

// Options are recorded per process; unknown names are accepted and kept.
outcome api_set_int_option(const char* name, int value);
// The recorded value, or `fallback` when the option was never set.
int kernel_int_option(const char* name, int fallback);
outcome api_logging(logical on);

// The stand-in keeps no history: the pending change record is always null.
outcome api_note_state(DELTA_STATE*& ds, HISTORY_STREAM* hs = nullptr, logical delete_forward = 0);
outcome api_delete_ds(DELTA_STATE* ds);

// True while some thread has run api_start_modeller more often than api_stop_modeller.
bool modeller_started();
// The threads that hold a start of the modeller (each worker of a pool holds its own).
int modeller_thread_count();
// Times the base component has been initialised (not terminated) in the process.
int base_initialised_count();

#endif
