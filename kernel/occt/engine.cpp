/*
 * Hands out the engine's version text, fixed when this source is compiled.
 */
#include <Standard_Version.hxx>

#include "kernel/engine.h"

const char* kernel_engine_version() {
    return OCC_VERSION_COMPLETE;
}
