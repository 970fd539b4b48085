// The modelling engine under the kernel stand-in.
#ifndef KAVO_KERNEL_ENGINE_H
#define KAVO_KERNEL_ENGINE_H

// Version text of the modelling engine the kernel is built on, e.g. "7.6.3".
const char* kernel_engine_version();

#endif
