/*
 * Starts the geometry kernel once per process, stops it when the static instance is destroyed, and
 * sets the kernel tolerances. InitGeoModel builds the instance, whose constructor brings up the
 * base, modeller, kernel and components in that order. The tolerance setters are static in effect
 * and need no started kernel.
 */
#include "KAVOGeoModelConfig.h"

#include <mutex>

#include "kernel/modeller.h"
#include "kernel/tolerance.h"

namespace KAVO {

double CKAVOGeoModelConfig::m_resabs = 1e-6;
double CKAVOGeoModelConfig::m_resnor = 1e-10;
double CKAVOGeoModelConfig::m_resfit = 1e-3;
std::unique_ptr<CKAVOGeoModelConfig> CKAVOGeoModelConfig::m_instance;

namespace {

std::once_flag g_init_once;

void StartComponents() {
    api_initialize_constructors();
    api_initialize_booleans();
    api_initialize_sweeping();
    api_initialize_skinning();
    api_initialize_covering();
    api_initialize_offsetting();
    api_initialize_intersectors();
    api_initialize_face_removal();
    api_initialize_local_ops();
}

// Exact reverse of StartComponents; a component added there belongs at the mirrored place here.
void StopComponents() {
    api_terminate_local_ops();
    api_terminate_face_removal();
    api_terminate_intersectors();
    api_terminate_offsetting();
    api_terminate_covering();
    api_terminate_skinning();
    api_terminate_sweeping();
    api_terminate_booleans();
    api_terminate_constructors();
}

}  // namespace

// Outcomes of the start-up and shut-down calls are deliberately not examined.
CKAVOGeoModelConfig::CKAVOGeoModelConfig() {
    base_configuration config;
    config.raw_allocator = 1;
    config.enable_audit_leaks = 0;
    if (!initialize_base(&config)) {
        return;
    }
    api_start_modeller(0);
    api_initialize_kernel();
    api_set_int_option("delete_forward_states", 1);
    api_set_int_option("approx_eval", 0);
    api_set_int_option("annotations", 0);
    api_set_int_option("distributed_history", 1);
    api_set_int_option("history_checks", 0);
    api_logging(0);
    StartComponents();
}

CKAVOGeoModelConfig::~CKAVOGeoModelConfig() {
    // The noted state is deleted first, while the components and the kernel are still up.
    DELTA_STATE* ds = nullptr;
    api_note_state(ds, nullptr, 0);
    if (ds != nullptr) {
        api_delete_ds(ds);
    }
    StopComponents();
    api_terminate_kernel();
    api_stop_modeller();
    terminate_base();
}

void CKAVOGeoModelConfig::InitGeoModel() {
    // Concurrent first callers wait until construction has finished; later calls do nothing.
    std::call_once(g_init_once, [] { m_instance.reset(new CKAVOGeoModelConfig()); });
}

// Writes both the class's own copy and the kernel global, so the two stay equal. setnor and setfit
// work the same way.
void CKAVOGeoModelConfig::setabs(double d) {
    m_resabs = d;
    *SPAresabs.address() = d;
}

void CKAVOGeoModelConfig::setnor(double d) {
    m_resnor = d;
    *SPAresnor.address() = d;
}

void CKAVOGeoModelConfig::setfit(double d) {
    m_resfit = d;
    *SPAresfit.address() = d;
}

// Goes through the setters so that both copies return to the starting values.
void CKAVOGeoModelConfig::reset() {
    setabs(1e-6);
    setnor(1e-10);
    setfit(0.001);
}

}  // namespace KAVO
