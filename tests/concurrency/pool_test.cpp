// The director's worker pool: refusals, the busy count, the pool's restart, and kernel work on
// the workers with their own modeller and tolerances.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "IQURLDirector.h"
#include "KAVOGeoModelConfig.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"
#include "kernel/thread_work_base.h"
#include "kernel/tolerance.h"
#include "realbody/CRLThreadMgr.h"

namespace {

// Called afresh at each use, also from inside a worker by TerminatingTask.
IRLThreadMgr* Pool() {
    return GetIRLDirector()->GetThreadMgr();
}

// Tasks that block until the test opens the gate.
class Gate {
  public:
    void Open() {
        {
            // The flag is set under the mutex. Otherwise a waiter could find it false, miss the
            // notify that follows and sleep for good.
            const std::lock_guard<std::mutex> g(m_lock);
            m_open = true;
        }
        // One Open has to release eight blocked tasks, so notify_one would not do. The lock is
        // already released here, so woken waiters do not run straight into it.
        m_cv.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lk(m_lock);
        // The predicate handles spurious wake-ups, and also a task that arrives after Open, which
        // passes without sleeping. The gate never closes again.
        m_cv.wait(lk, [this] { return m_open; });
    }

  private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = false;
};

class BlockingTask : public IRLThreadTask {
  public:
    explicit BlockingTask(Gate& gate) : m_gate(gate) {}
    // One task object runs on eight workers at once, so Run keeps no state of its own in it. The
    // counter comes through the argument, must be atomic, and stays at 0 until the gate opens.
    int Run(void* argument) override {
        m_gate.Wait();
        static_cast<std::atomic<int>*>(argument)->fetch_add(1);
        return 0;
    }

  private:
    Gate& m_gate;
};

class CountingTask : public IRLThreadTask {
  public:
    int Run(void* argument) override {
        static_cast<std::atomic<int>*>(argument)->fetch_add(1);
        // Non-zero on purpose to note: the tests using this task still expect 0 from
        // WaitAllAndTerminate, so a task's return value does not become the result of the wait.
        return 1;
    }
};

// Reads what the worker's kernel sees: started modeller, tolerances, a Boolean-free volume.
struct WorkerView {
    // The fields are plain, not atomic: each task writes its own view, and the test reads it only
    // after the pool has been waited for.
    bool started = false;
    bool onWorker = false;
    double resabs = 0.0;
    double volume = 0.0;
};

class KernelTask : public IRLThreadTask {
  public:
    int Run(void* argument) override {
        auto* view = static_cast<WorkerView*>(argument);
        view->started = modeller_started();
        view->onWorker = thread_work_base::on_worker();
        // A change on a worker stays on that worker.
        SPAresabs = 0.25;
        view->resabs = SPAresabs;
        BODY* box = nullptr;
        // If the cuboid cannot be made, volume stays 0.0 and the test's check against 2 * 3 * 4 =
        // 24 fails.
        if (api_make_cuboid(2.0, 3.0, 4.0, box).ok()) {
            SPAposition c;
            double acc = 0.0;
            api_body_mass_pr(box, 0, 1e-6, view->volume, c, acc);
            // The box is deleted on the worker that made it, while that worker's modeller is still
            // running.
            api_del_entity(box);
        }
        return 0;
    }
};

class ThrowingTask : public IRLThreadTask {
  public:
    // The exception leaves Run, so whatever calls Run on the worker has to catch it for the test
    // to go on.
    int Run(void*) override { throw std::runtime_error("task failure"); }
};

// A task that asks the pool to wait for itself.
class TerminatingTask : public IRLThreadTask {
  public:
    int Run(void* argument) override {
        *static_cast<int*>(argument) = Pool()->WaitAllAndTerminate();
        return 0;
    }
};

TEST(ThreadMgr, RefusesANullTask) {
    int argument = 0;
    EXPECT_FALSE(Pool()->RunTask(nullptr, &argument));
    // A refused task must not be counted as busy.
    EXPECT_EQ(Pool()->GetBusyCount(), 0);
}

TEST(ThreadMgr, EightBlockingTasksFillThePoolAndTheNinthIsRefusedAtOnce) {
    Gate gate;
    BlockingTask task(gate);
    std::atomic<int> finished{0};
    // The loop follows kMaxThreads, but the checks below use the literal 8, so a change of the
    // constant has to be carried into them.
    for (int i = 0; i < CRLThreadMgr::kMaxThreads; ++i) {
        ASSERT_TRUE(Pool()->RunTask(&task, &finished)) << "task " << i;
        // The hand-over returns only after the worker has counted itself busy.
        EXPECT_EQ(Pool()->GetBusyCount(), i + 1);
    }
    EXPECT_EQ(Pool()->GetBusyCount(), 8);
    const auto before = std::chrono::steady_clock::now();
    // The gate is still closed, so no worker can come free. A RunTask that waited for one would
    // hang here, because only this thread opens the gate.
    EXPECT_FALSE(Pool()->RunTask(&task, &finished));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_EQ(finished.load(), 0);

    gate.Open();
    // This wait must come after Open; before it, the eight tasks could never finish.
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    // The count is 8 and not 9: the refused task was not queued for later.
    EXPECT_EQ(finished.load(), 8);
    EXPECT_EQ(Pool()->GetBusyCount(), 0);
    EXPECT_FALSE(thread_work_base::running());

    // The pool starts again for the next task.
    std::atomic<int> counted{0};
    CountingTask again;
    EXPECT_TRUE(Pool()->RunTask(&again, &counted));
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    EXPECT_EQ(counted.load(), 1);
}

TEST(ThreadMgr, ManyShortTasksAllRunAndTheCountReturnsToZero) {
    std::atomic<int> counted{0};
    CountingTask task;
    int accepted = 0;
    for (int i = 0; i < 200; ++i) {
        // A full pool refuses; the host tries again.
        while (!Pool()->RunTask(&task, &counted)) {
            std::this_thread::yield();
        }
        ++accepted;
    }
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    EXPECT_EQ(counted.load(), accepted);
    EXPECT_EQ(Pool()->GetBusyCount(), 0);
}

TEST(ThreadMgr, AnIdleRunningPoolIsNotStartedAgain) {
    std::atomic<int> counted{0};
    CountingTask task;
    ASSERT_TRUE(Pool()->RunTask(&task, &counted));
    // RunTask returns after the worker has counted itself busy, so a count of 0 here means the
    // first task has ended, not that it has yet to begin.
    while (Pool()->GetBusyCount() != 0) {
        std::this_thread::yield();
    }
    // Busy count 0 on a running pool: the workers stay, no second set is made.
    EXPECT_TRUE(thread_work_base::running());
    EXPECT_EQ(thread_work_base::initialize(8), 1);
    ASSERT_TRUE(Pool()->RunTask(&task, &counted));
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    EXPECT_EQ(counted.load(), 2);
}

TEST(ThreadMgr, WorkersStartTheirModellerAndKeepTheirOwnTolerances) {
    // Taken before any worker changes its tolerance, to be compared at the end. Were SPAresabs
    // shared by all threads, the host would then read 0.25.
    const double host = SPAresabs;
    WorkerView view[4];
    KernelTask task;
    for (WorkerView& v : view) {
        ASSERT_TRUE(Pool()->RunTask(&task, &v));
    }
    // The wait must precede the reads of view, and it also keeps the array and the task alive for
    // as long as workers use them.
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    for (const WorkerView& v : view) {
        EXPECT_TRUE(v.started);
        EXPECT_TRUE(v.onWorker);
        EXPECT_DOUBLE_EQ(v.resabs, 0.25);
        EXPECT_NEAR(v.volume, 24.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(SPAresabs), host);
    EXPECT_FALSE(thread_work_base::on_worker());
    // The workers' stops leave the host's modeller running.
    EXPECT_TRUE(modeller_started());
}

TEST(ThreadMgr, AFailingTaskLeavesItsWorkerAndTheCountSound) {
    ThrowingTask bad;
    // The throwing task goes first, so the good task shows that the pool still takes work. The
    // final busy count of 0 shows that the throwing path also counts itself down.
    ASSERT_TRUE(Pool()->RunTask(&bad, nullptr));
    std::atomic<int> counted{0};
    CountingTask good;
    ASSERT_TRUE(Pool()->RunTask(&good, &counted));
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    EXPECT_EQ(counted.load(), 1);
    EXPECT_EQ(Pool()->GetBusyCount(), 0);
}

TEST(ThreadMgr, ATaskCannotWaitForItself) {
    // Starts at 0, so the -1 can only come from the task's own call, which is refused instead of
    // deadlocking. The outer wait, made on the test thread, still succeeds.
    int result = 0;
    TerminatingTask task;
    ASSERT_TRUE(Pool()->RunTask(&task, &result));
    EXPECT_EQ(Pool()->WaitAllAndTerminate(), 0);
    EXPECT_EQ(result, -1);
}

class Recorder : public thread_work_base {
  public:
    std::atomic<int> seen{0};

  protected:
    void process(void* arg) override { seen += *static_cast<int*>(arg); }
};

// The pool must be down on entry; the tests above that start one end by terminating it. The return
// codes differ: run and initialize give 0 for a refusal, while terminate gives 0 here with nothing
// to stop.
TEST(ThreadWorkBase, RefusesBadCountsAndWorkWithoutAPool) {
    Recorder recorder;
    int three = 3;
    EXPECT_EQ(recorder.run(&three), 0);
    EXPECT_EQ(recorder.sync(), 1);
    EXPECT_EQ(recorder.seen.load(), 0);
    EXPECT_EQ(thread_work_base::initialize(0), 0);
    EXPECT_EQ(thread_work_base::initialize(thread_work_base::max_threads + 1), 0);
    EXPECT_FALSE(thread_work_base::running());
    EXPECT_EQ(thread_work_base::terminate(), 0);
}

TEST(ThreadWorkBase, SyncWaitsForTheItemsOfItsObject) {
    ASSERT_EQ(thread_work_base::initialize(3), 1);
    Recorder recorder;
    int one = 1;
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(recorder.run(&one), 1);
    }
    // The sync must come before the read of seen: 50 accepted items, each adding 1, give 50 only
    // when all have been processed. The pool is still running then and is stopped separately.
    EXPECT_EQ(recorder.sync(), 1);
    EXPECT_EQ(recorder.seen.load(), 50);
    EXPECT_EQ(thread_work_base::terminate(), 0);
}

}  // namespace
