// A host's task for the director's worker threads.
#ifndef KAVO_IRL_THREAD_TASK_H
#define KAVO_IRL_THREAD_TASK_H

#include "KAVOExport.h"

class KAVO_API IRLThreadTask {
  public:
    // Runs on a worker thread with the argument given to RunTask; the result is not used.
    virtual int Run(void* argument) = 0;
    // Virtual so that hosts may own their tasks through this interface.
    virtual ~IRLThreadTask() = default;
};

#endif
