// Blocks of work run on threads beside the one that starts them, and taken back in the
// order they were started: a StarDict dictionary's words are converted a block at a time
// while the blocks before them are written, in the index's order, and its dictzip chunks
// inflated so while the ones before them are copied out.
#pragma once

#include "import/common/parallel_parts.h"
#include "import/common/worker_threads.h"

#include <QtGlobal>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <utility>

namespace kelamor::importer {

// The threads to work on beside the one that takes the results: the machine's cores
// but that one, and no more than six, beyond which the writing thread, not they, sets
// the pace (and each thread's memory of its own would only add to the peak).
inline std::size_t conversionThreads() {
    return std::clamp<std::size_t>(coreCount(), 2, 7) - 1;
}

template <class Result>
class BlocksInOrder {
  public:
    // At most `held` blocks are held at once (running, waiting for a thread, or done
    // and not yet taken), and no more than `mostBytes` of input among them, but for a
    // block larger than that alone, which is then the only one held: a large entry costs
    // no more memory than when the words are converted one at a time. They run on as
    // many threads as there are to convert on (conversionThreads()), or fewer.
    BlocksInOrder(std::size_t held, qint64 mostBytes)
        : held_(std::max<std::size_t>(held, 1)),
          mostBytes_(mostBytes),
          workers_(std::min(held_, conversionThreads())) {}
    BlocksInOrder(const BlocksInOrder&) = delete;
    BlocksInOrder& operator=(const BlocksInOrder&) = delete;
    // A block still running when a failure ends the import is waited for (its work
    // reads what the caller holds); one not yet begun is dropped.
    ~BlocksInOrder() = default;

    // Hands `take` the results of the first blocks held, in order, until there is room
    // for a block of `bytes` of input.
    template <class Take>
    void makeRoom(qint64 bytes, Take&& take) {
        while (!blocks_.empty() && (blocks_.size() >= held_ || heldBytes_ + bytes > mostBytes_)) {
            takeFirst(take);
        }
    }

    // Starts `work` (a block of `bytes` of input) on the first thread free, once
    // makeRoom() has made room for it; where no thread could be made (the address space
    // is short), it runs on this one when its result is taken. A block's failure
    // (StepFailed, or any exception) is raised where its result would be taken: after
    // every block before it was taken.
    template <class Work>
    void start(qint64 bytes, Work work) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        Held block{bytes, task->get_future(), nullptr};
        if (workers_.empty()) {
            block.here = std::move(task);
        } else {
            workers_.run([task = std::move(task)] { (*task)(); });
        }
        blocks_.push_back(std::move(block));
        heldBytes_ += bytes;
    }

    // Hands `take` the results of every block held, in order.
    template <class Take>
    void finish(Take&& take) {
        while (!blocks_.empty()) {
            takeFirst(take);
        }
    }

  private:
    struct Held {
        qint64 bytes = 0;
        std::future<Result> result;
        std::shared_ptr<std::packaged_task<Result()>> here;  // to run here, with no threads
    };

    template <class Take>
    void takeFirst(Take& take) {
        Held first = std::move(blocks_.front());
        blocks_.pop_front();
        heldBytes_ -= first.bytes;
        if (first.here) {
            (*first.here)();
        }
        take(first.result.get());
    }

    std::size_t held_;
    qint64 mostBytes_;
    std::deque<Held> blocks_;
    qint64 heldBytes_ = 0;
    WorkerThreads workers_;  // last: its threads end before the blocks they fill
};

}  // namespace kelamor::importer
