// The director's thread manager: runs host tasks on the kernel's worker pool, at most eight at
// once. Each worker starts its own modeller when it begins and stops it when it ends.
//
// The hand-over lives inside the process: each submission is a heap record that only a worker of
// this manager marks as taken, so no other process or pool can release a waiting RunTask, and a
// record outlives a submission that stopped waiting. Tasks on different bodies may run at once;
// two tasks that change one body at once, or change a body another task reads, are the host's
// error.
#ifndef KAVO_REALBODY_CRL_THREAD_MGR_H
#define KAVO_REALBODY_CRL_THREAD_MGR_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "IRLThreadMgr.h"
#include "kernel/thread_work_base.h"

class CRLThreadMgr : public thread_work_base, public IRLThreadMgr {
  public:
    // Tasks running at once at most.
    static constexpr int kMaxThreads = 8;
    // The name the hand-over had as a system-wide event; kept for the record only.
    static constexpr const char* kStartEventName = "QURLTHREADSTART";
    // The longest RunTask waits for a worker to take its task.
    static constexpr std::chrono::milliseconds kStartWait{100000};

    CRLThreadMgr() = default;
    CRLThreadMgr(const CRLThreadMgr&) = delete;
    CRLThreadMgr& operator=(const CRLThreadMgr&) = delete;
    // Waits for the tasks handed over and stops the workers, so that none runs on after the
    // manager (or the library) is gone.
    ~CRLThreadMgr() override;

    // False for a null task, a full pool (eight tasks running) or a pool that cannot start;
    // otherwise true once a worker has taken the task (or the wait ran out: the task stays
    // queued and runs). A pool with no task running is started when it is not running yet; a
    // running pool is never re-initialised.
    bool RunTask(IRLThreadTask* task, void* argument) override;
    // Waits for every task handed over, then stops the workers; 0 on success, -1 when called
    // from a task (which cannot wait for itself).
    int WaitAllAndTerminate() override;
    int GetBusyCount() override { return m_busyCount.load(); }

  protected:
    void process(void* record) override;

  private:
    struct HandOver;

    int m_maxThreads = kMaxThreads;
    // Changed only under m_lock, by the workers; read without it.
    std::atomic<int> m_busyCount{0};
    std::mutex m_lock;
    std::condition_variable m_started;
};

#endif
