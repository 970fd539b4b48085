#include "realbody/CRLThreadMgr.h"

#include <memory>

#include "kernel/modeller.h"

// One submission: the task and its argument until a worker has copied them.
struct CRLThreadMgr::HandOver {
    IRLThreadTask* task = nullptr;
    void* argument = nullptr;
    bool taken = false;
};

namespace {

int StartWorker() {
    return api_start_modeller(0).ok() ? 1 : 0;
}

int StopWorker() {
    return api_stop_modeller().ok() ? 1 : 0;
}

}  // namespace

CRLThreadMgr::~CRLThreadMgr() {
    WaitAllAndTerminate();
}

bool CRLThreadMgr::RunTask(IRLThreadTask* task, void* argument) {
    if (task == nullptr) {
        return false;
    }
    const int busy = m_busyCount.load();
    if (busy >= m_maxThreads) {
        return false;
    }
    if (busy == 0) {
        // Starts the workers when none runs; a failed modeller start on a worker only shows in
        // initialize's result.
        initialize(m_maxThreads, StartWorker, StopWorker);
    }
    auto record = std::make_shared<HandOver>();
    record->task = task;
    record->argument = argument;
    // The worker owns the box and drops it once it has copied the pair.
    auto box = std::make_unique<std::shared_ptr<HandOver>>(record);
    if (!run(box.get())) {
        return false;
    }
    box.release();
    std::unique_lock<std::mutex> lk(m_lock);
    m_started.wait_for(lk, kStartWait, [&record] { return record->taken; });
    return true;
}

int CRLThreadMgr::WaitAllAndTerminate() {
    if (on_worker()) {
        return -1;
    }
    sync();
    return terminate();
}

void CRLThreadMgr::process(void* arg) {
    IRLThreadTask* task = nullptr;
    void* argument = nullptr;
    {
        const std::unique_ptr<std::shared_ptr<HandOver>> box(
            static_cast<std::shared_ptr<HandOver>*>(arg));
        const std::lock_guard<std::mutex> g(m_lock);
        HandOver& h = **box;
        task = h.task;
        argument = h.argument;
        h.taken = true;
        ++m_busyCount;
    }
    m_started.notify_all();
    struct Lower {
        CRLThreadMgr& mgr;
        ~Lower() {
            const std::lock_guard<std::mutex> g(mgr.m_lock);
            --mgr.m_busyCount;
        }
    } lower{*this};
    task->Run(argument);
}
