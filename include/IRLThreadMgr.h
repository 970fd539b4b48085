// The director's thread manager: runs host tasks on up to eight kernel worker threads.
#ifndef KAVO_IRL_THREAD_MGR_H
#define KAVO_IRL_THREAD_MGR_H

#include "IRLThreadTask.h"
#include "KAVOExport.h"

class KAVO_API IRLThreadMgr {
  public:
    // Hands the task with its argument to a worker; false for a null task or a full pool.
    virtual bool RunTask(IRLThreadTask* task, void* argument) = 0;
    // Waits for every task handed over and stops the workers.
    virtual int WaitAllAndTerminate() = 0;
    // The number of tasks running now.
    virtual int GetBusyCount() = 0;

  protected:
    // The manager belongs to the director; hosts never delete it.
    ~IRLThreadMgr() = default;
};

#endif
