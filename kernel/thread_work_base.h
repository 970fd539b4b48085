// The kernel's worker pool: one set of worker threads for the process, each of which runs the
// start method when it begins and the stop method when it ends; objects derived from
// thread_work_base hand work to it and have it processed on a worker.
//
// A pool worker takes its own copy of the kernel tolerances when it starts: what its work
// changes there stays on that worker. Work items on different bodies may run at once; work that
// changes one body while another reads or changes it is the caller's error.
#ifndef KAVO_KERNEL_THREAD_WORK_BASE_H
#define KAVO_KERNEL_THREAD_WORK_BASE_H

#include <condition_variable>
#include <mutex>

#include "KAVOExport.h"

// A start or stop method of the worker threads: 1 on success, 0 on failure.
typedef int (*thread_method)();

class KAVO_API thread_work_base {
  public:
    // Most workers a pool may have.
    static constexpr int max_threads = 64;

    thread_work_base() = default;
    thread_work_base(const thread_work_base&) = delete;
    thread_work_base& operator=(const thread_work_base&) = delete;
    // Waits for the work this object handed over (its workers may still be running it).
    virtual ~thread_work_base();

    // Creates the workers (1 to max_threads) and blocks until each has run init; 1 when every
    // init succeeded, 0 otherwise or for a bad count. On a pool that is running already it does
    // nothing and gives 1: a pool is never re-created under running work.
    static int initialize(int num_threads, thread_method init = nullptr,
                          thread_method term = nullptr);
    // Blocks until every queued work item has finished and every worker has run its stop method
    // and exited; 0 on success (also when no pool runs), -1 when called from a worker, which
    // cannot wait for itself.
    static int terminate();
    // True while a pool runs.
    static bool running();
    // True on a worker thread of the pool.
    static bool on_worker();

    // Hands arg to the pool and returns when a worker has accepted it (1). 0 when no pool runs:
    // the work is not taken.
    int run(void* arg);
    // Blocks until every item this object handed over has been processed; 1, or 0 on a worker
    // (which would wait for itself).
    int sync();

  protected:
    // The work: runs on a worker with the argument given to run.
    virtual void process(void* arg) = 0;

  private:
    friend struct thread_pool_access;
    std::mutex m_lock;
    std::condition_variable m_idle;
    int m_outstanding = 0;
};

#endif
