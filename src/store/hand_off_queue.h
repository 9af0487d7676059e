// A bounded hand-off of work from one thread to a thread of its own that does it in
// order: the writer's rows go to the database while the importer reads the next words.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace kelamor {

// Jobs are done one batch at a time on the queue's thread, in the order they were put
// in. The first job that raises ends the work: the jobs after it are dropped, and the
// exception is raised again on the putting thread at its next put() or wait(), so a
// failure reaches the caller as if the job had run there. At most `capacity` jobs wait
// at a time, which bounds the memory they hold. Destroying the queue drops what waits and
// joins the thread.
template <class Job>
class HandOffQueue {
  public:
    using Worker = std::function<void(std::vector<Job>&)>;

    HandOffQueue(Worker worker, std::size_t capacity)
        : worker_(std::move(worker)),
          capacity_(std::max<std::size_t>(capacity, 1)),
          batch_(std::max<std::size_t>(capacity_ / 8, 1)),
          thread_([this](const std::stop_token& stop) { run(stop); }) {}
    HandOffQueue(const HandOffQueue&) = delete;
    HandOffQueue& operator=(const HandOffQueue&) = delete;
    ~HandOffQueue() {
        {
            // Under the lock, so that the thread cannot miss the request between its
            // look at the queue and its wait.
            const std::lock_guard lock(mutex_);
            thread_.request_stop();
        }
        work_.notify_one();
    }

    void put(Job job) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return waiting_.size() < capacity_ || failure_; });
        raiseFailure();
        waiting_.push_back(std::move(job));
        // The thread is woken for a batch, not for each job: a job that costs less than
        // a wake-up would otherwise cost two.
        if (waiting_.size() >= batch_) {
            work_.notify_one();
        }
    }

    // Puts the jobs in, in order, with one look at the queue for as many as there is
    // room for: a job that costs less than a lock and a wake-up would otherwise cost
    // twice. Leaves `jobs` empty.
    void putAll(std::vector<Job>& jobs) {
        std::size_t next = 0;
        while (next < jobs.size()) {
            std::unique_lock lock(mutex_);
            room_.wait(lock, [&] { return waiting_.size() < capacity_ || failure_; });
            raiseFailure();
            const std::size_t room = std::min(capacity_ - waiting_.size(), jobs.size() - next);
            std::move(jobs.begin() + static_cast<std::ptrdiff_t>(next),
                      jobs.begin() + static_cast<std::ptrdiff_t>(next + room),
                      std::back_inserter(waiting_));
            next += room;
            if (waiting_.size() >= batch_) {
                work_.notify_one();
            }
        }
        jobs.clear();
    }

    // Returns once every job put so far is done.
    void wait() {
        std::unique_lock lock(mutex_);
        flushing_ = true;
        work_.notify_one();
        room_.wait(lock, [&] { return (waiting_.empty() && !busy_) || failure_; });
        flushing_ = false;
        raiseFailure();
    }

  private:
    void run(const std::stop_token& stop) {
        std::vector<Job> batch;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                busy_ = false;
                room_.notify_all();
                work_.wait(lock, [&] {
                    return waiting_.size() >= batch_ || (flushing_ && !waiting_.empty()) ||
                           stop.stop_requested();
                });
                if (stop.stop_requested()) {
                    return;
                }
                std::swap(batch, waiting_);
                busy_ = true;
                room_.notify_all();
            }
            // The thread's edge: whatever a job raises goes back to the putting thread.
            try {
                worker_(batch);
                batch.clear();
            } catch (...) {
                const std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
                waiting_.clear();
                busy_ = false;
                room_.notify_all();
                return;
            }
        }
    }

    // Called with the lock held.
    void raiseFailure() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

    const Worker worker_;
    const std::size_t capacity_;
    const std::size_t batch_;  // how many jobs wake the thread
    std::mutex mutex_;
    std::condition_variable work_;  // the thread waits for jobs
    std::condition_variable room_;  // the putting thread waits for room, or for the end
    std::vector<Job> waiting_;
    bool busy_ = false;
    bool flushing_ = false;  // a wait() wants what waits done, however few
    std::exception_ptr failure_;
    std::jthread thread_;  // last: it starts once everything it uses is there
};

// A hand-off for jobs that each cost less than a lock and a wake-up: they are gathered
// on the putting thread and handed over many at a time. A failure of an earlier job is
// raised by the put that hands over, or by wait().
template <class Job>
class GatheringHandOff {
  public:
    GatheringHandOff(typename HandOffQueue<Job>::Worker worker, std::size_t capacity)
        : queue_(std::move(worker), capacity) {}

    void put(Job job) {
        gathered_.push_back(std::move(job));
        if (gathered_.size() == kHandedOver) {
            queue_.putAll(gathered_);
        }
    }

    // Returns once every job put so far is done.
    void wait() {
        queue_.putAll(gathered_);
        queue_.wait();
    }

  private:
    static constexpr std::size_t kHandedOver = 64;
    std::vector<Job> gathered_;  // put, and not yet handed over
    HandOffQueue<Job> queue_;    // last: it ends before what it works on
};

}  // namespace kelamor
