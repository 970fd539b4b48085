/*
 * Runs one process-wide pool whose workers take jobs from a single first-in, first-out queue. A
 * job goes from run, which waits until a worker has popped it, through serve to the owner's
 * process, and then lowers the owner's outstanding count, on which sync waits. Pool state is
 * guarded by the pool's lock and each owner's count by its own m_lock. Where both are held, the
 * pool's lock is taken first.
 */
#include "kernel/thread_work_base.h"

#include <deque>
#include <exception>
#include <thread>
#include <vector>

#include "kernel/tolerance.h"

struct thread_pool_access {
    static void process(thread_work_base* owner, void* arg) { owner->process(arg); }
    static void add_outstanding(thread_work_base* owner) {
        const std::lock_guard<std::mutex> g(owner->m_lock);
        ++owner->m_outstanding;
    }
    static void done(thread_work_base* owner) {
        const std::lock_guard<std::mutex> g(owner->m_lock);
        // Notifying with m_lock still held keeps the owner alive through the call: a destructor
        // waiting in sync cannot return until the lock is released.
        if (--owner->m_outstanding == 0) {
            owner->m_idle.notify_all();
        }
    }
};

namespace {

struct job {
    thread_work_base* owner;
    void* arg;
};

// The process's one pool. Never destroyed: a static destructor at unload may still terminate it.
struct pool_state {
    // Serialises initialize and terminate, which change the set of workers.
    std::mutex control;
    std::mutex lock;
    std::condition_variable work_ready;
    std::condition_variable accepted;
    std::condition_variable started;
    std::deque<job> queue;
    std::vector<std::thread> workers;
    // Running totals of items pushed and popped, not reset between pools; they agree again
    // whenever the queue is empty.
    unsigned long long queued = 0;
    unsigned long long taken = 0;
    int starting = 0;
    int start_failures = 0;
    int stop_failures = 0;
    bool stopping = false;
    bool live = false;
};

pool_state& pool() {
    static auto* const p = new pool_state();
    return *p;
}

thread_local bool t_on_worker = false;

// A null method counts as success, an exception as failure, and any nonzero return as 1.
int call(thread_method m) {
    if (m == nullptr) {
        return 1;
    }
    try {
        return m() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void serve(pool_state& p) {
    for (;;) {
        std::unique_lock<std::mutex> lk(p.lock);
        p.work_ready.wait(lk, [&p] { return !p.queue.empty() || p.stopping; });
        // Stopping alone does not end a worker: it leaves only once the queue is empty, so items
        // already accepted into it still run.
        if (p.queue.empty()) {
            return;
        }
        const job j = p.queue.front();
        p.queue.pop_front();
        ++p.taken;
        lk.unlock();
        // Callers of run wait for different tickets, so all are woken and each checks its own.
        p.accepted.notify_all();
        try {
            thread_pool_access::process(j.owner, j.arg);
        } catch (...) {
            // A failing item must not take its worker down.
        }
        thread_pool_access::done(j.owner);
    }
}

void worker_main(pool_state& p, thread_method init, thread_method term) {
    t_on_worker = true;
    // Taken before init, so tolerances that init changes stay on this worker; dropped only after
    // term has run.
    take_worker_tolerances();
    const int ok = call(init);
    {
        const std::lock_guard<std::mutex> g(p.lock);
        --p.starting;
        if (!ok) {
            ++p.start_failures;
        }
    }
    p.started.notify_all();
    serve(p);
    const int stopped = call(term);
    if (!stopped) {
        const std::lock_guard<std::mutex> g(p.lock);
        ++p.stop_failures;
    }
    drop_worker_tolerances();
    t_on_worker = false;
}

}  // namespace

thread_work_base::~thread_work_base() {
    sync();
}

int thread_work_base::initialize(int num_threads, thread_method init, thread_method term) {
    if (num_threads < 1 || num_threads > max_threads || t_on_worker) {
        return 0;
    }
    pool_state& p = pool();
    const std::lock_guard<std::mutex> control(p.control);
    std::unique_lock<std::mutex> lk(p.lock);
    if (p.live) {
        return 1;
    }
    p.live = true;
    p.starting = num_threads;
    p.start_failures = 0;
    p.stop_failures = 0;
    lk.unlock();
    std::vector<std::thread> made;
    try {
        for (int i = 0; i < num_threads; ++i) {
            made.emplace_back(worker_main, std::ref(p), init, term);
        }
    } catch (const std::exception&) {
        // Fewer threads than asked: the pool runs with those made.
    }
    lk.lock();
    // Threads that were never made will not report in. With 8 asked and 5 made, 3 is subtracted,
    // leaving the wait to end after five inits.
    p.starting -= num_threads - static_cast<int>(made.size());
    p.workers = std::move(made);
    p.started.wait(lk, [&p] { return p.starting == 0; });
    if (p.workers.empty()) {
        p.live = false;
        return 0;
    }
    // A 0 here still leaves the pool live with the workers it has, so terminate is needed to end
    // it.
    return p.start_failures == 0 && p.workers.size() == static_cast<std::size_t>(num_threads) ? 1
                                                                                              : 0;
}

int thread_work_base::terminate() {
    if (t_on_worker) {
        return -1;
    }
    pool_state& p = pool();
    const std::lock_guard<std::mutex> control(p.control);
    std::vector<std::thread> workers;
    {
        const std::lock_guard<std::mutex> g(p.lock);
        if (!p.live) {
            return 0;
        }
        p.stopping = true;
        workers = std::move(p.workers);
        p.workers.clear();
    }
    p.work_ready.notify_all();
    // Joined without p.lock, which the workers need to drain the queue and to count stop failures.
    for (std::thread& w : workers) {
        w.join();
    }
    const std::lock_guard<std::mutex> g(p.lock);
    p.stopping = false;
    p.live = false;
    return p.stop_failures;
}

bool thread_work_base::running() {
    pool_state& p = pool();
    const std::lock_guard<std::mutex> g(p.lock);
    return p.live;
}

bool thread_work_base::on_worker() {
    return t_on_worker;
}

int thread_work_base::run(void* arg) {
    pool_state& p = pool();
    std::unique_lock<std::mutex> lk(p.lock);
    if (!p.live || p.stopping || p.workers.empty()) {
        return 0;
    }
    // Counted before the push, so done cannot lower the count first.
    thread_pool_access::add_outstanding(this);
    p.queue.push_back(job{this, arg});
    // With 7 items queued so far the ticket is 8, and the wait ends once taken reaches 8.
    const unsigned long long ticket = ++p.queued;
    p.work_ready.notify_one();
    p.accepted.wait(lk, [&p, ticket] { return p.taken >= ticket; });
    return 1;
}

int thread_work_base::sync() {
    if (t_on_worker) {
        return 0;
    }
    std::unique_lock<std::mutex> lk(m_lock);
    m_idle.wait(lk, [this] { return m_outstanding == 0; });
    return 1;
}
