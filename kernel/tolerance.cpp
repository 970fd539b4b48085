/*
 * Defines the three process-wide tolerances and the thread-local copy that replaces them on a
 * thread between the take and drop calls.
 */
#include "kernel/tolerance.h"

safe_floating_type<double> SPAresabs(1e-6, 0);
safe_floating_type<double> SPAresnor(1e-10, 1);
safe_floating_type<double> SPAresfit(1e-3, 2);

namespace {

struct worker_copy {
    bool own = false;
    double value[3] = {0.0, 0.0, 0.0};
};

thread_local worker_copy t_copy;

}  // namespace

// Null makes safe_floating_type fall back to its shared value, for reads and writes alike.
double* worker_tolerance(int slot) {
    if (!t_copy.own || slot < 0 || slot > 2) {
        return nullptr;
    }
    return &t_copy.value[slot];
}

void take_worker_tolerances() {
    t_copy.value[0] = SPAresabs.process_value();
    t_copy.value[1] = SPAresnor.process_value();
    t_copy.value[2] = SPAresfit.process_value();
    t_copy.own = true;
}

void drop_worker_tolerances() {
    t_copy.own = false;
}
