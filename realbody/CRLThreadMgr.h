// The director's thread manager. Its worker pool is not built yet: the manager stays idle, takes
// no task (RunTask gives false), and has nothing to wait for.
#ifndef KAVO_REALBODY_CRL_THREAD_MGR_H
#define KAVO_REALBODY_CRL_THREAD_MGR_H

#include <atomic>

#include "IRLThreadMgr.h"

class CRLThreadMgr : public IRLThreadMgr {
  public:
    // Tasks running at once at most.
    static constexpr int kMaxThreads = 8;

    CRLThreadMgr() = default;
    CRLThreadMgr(const CRLThreadMgr&) = delete;
    CRLThreadMgr& operator=(const CRLThreadMgr&) = delete;
    virtual ~CRLThreadMgr() = default;

    // False: no worker can take a task yet.
    bool RunTask(IRLThreadTask* task, void* argument) override;
    // 0: no task was handed over.
    int WaitAllAndTerminate() override;
    int GetBusyCount() override { return m_busyCount.load(); }

  private:
    std::atomic<int> m_busyCount{0};
};

#endif
