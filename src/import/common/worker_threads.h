// A few threads kept for a whole step of an import, that take its tasks in the order
// they are given: a large dictionary's words are converted in thousands of blocks, and
// a thread made for each block cost the thread that makes them a third of its time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace kelamor::importer {

class WorkerThreads {
  public:
    // Up to `count` threads: fewer, or none, where the system can make no more (the
    // address space is short).
    explicit WorkerThreads(std::size_t count) {
        // Room first: a thread's future dropped for want of memory would wait for a
        // thread that nothing tells to stop.
        workers_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // std::async runs the loop on a thread of its own, or not at all (deferred)
            // where it cannot make one: that worker is then not kept.
            std::future<void> worker =
                std::async(std::launch::async | std::launch::deferred, [this] { work(); });
            if (worker.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) {
                break;
            }
            workers_.push_back(std::move(worker));
        }
    }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    // Drops the tasks that have not begun, and waits for the ones that have.
    ~WorkerThreads() = default;

    bool empty() const { return workers_.empty(); }

    // Hands `task` to the first thread free; it must raise nothing (a packaged task
    // keeps what it raises for its future). Not for a pool without threads.
    void run(std::function<void()> task) {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

  private:
    void work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
                if (stopping_) {
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    // Tells the threads to end once their task is done, and drops what waits.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            tasks_.clear();
        }
        wake_.notify_all();
    }

    struct Stopper {
        WorkerThreads& pool;
        ~Stopper() { pool.stop(); }
    };

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    // The threads; a future of std::async waits for its thread as it goes.
    std::vector<std::future<void>> workers_;
    // Last, so first to go, also when the constructor fails after some threads began:
    // they are told to stop before their futures wait for them.
    Stopper stopper_{*this};
};

}  // namespace kelamor::importer
