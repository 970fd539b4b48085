// The director's thread manager: runs host tasks on up to eight kernel worker threads, each with
// its own modeller start and its own copy of the kernel tolerances. Tasks may work on different
// bodies at once (they may also read one body together); two tasks that change one body at once,
// or one that changes a body another task reads, are the host's error.
#ifndef KAVO_IRL_THREAD_MGR_H
#define KAVO_IRL_THREAD_MGR_H

#include "IRLThreadTask.h"
#include "KAVOExport.h"

class KAVO_API IRLThreadMgr {
  public:
    // Hands the task with its argument to a worker and returns once a worker has taken it; false
    // for a null task or a full pool (eight tasks running), at once.
    virtual bool RunTask(IRLThreadTask* task, void* argument) = 0;
    // Waits for every task handed over and stops the workers; 0 on success, -1 from inside a
    // task. The next RunTask starts them again.
    virtual int WaitAllAndTerminate() = 0;
    // The number of tasks running now.
    virtual int GetBusyCount() = 0;

  protected:
    // The manager belongs to the director; hosts never delete it.
    ~IRLThreadMgr() = default;
};

#endif
