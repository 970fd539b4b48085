/*
 * Defines the kernel's three global tolerances with their starting values.
 */
#include "kernel/tolerance.h"

safe_floating_type<double> SPAresabs(1e-6);
safe_floating_type<double> SPAresnor(1e-10);
safe_floating_type<double> SPAresfit(1e-3);
