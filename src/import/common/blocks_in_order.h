// Blocks of work run on threads beside the one that starts them, and taken back in the
// order they were started: a StarDict dictionary's words are converted a block at a time
// while the blocks before them are written, in the index's order, and its dictzip chunks
// inflated so while the ones before them are copied out.
#pragma once

#include "import/common/parallel_parts.h"

#include <QtGlobal>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>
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
    // At most `threads` blocks are held at once (running, or done and not yet taken),
    // and no more than `mostBytes` of input among them, but for a block larger than that
    // alone, which is then the only one held: a large entry costs no more memory than
    // when the words are converted one at a time.
    BlocksInOrder(std::size_t threads, qint64 mostBytes)
        : threads_(std::max<std::size_t>(threads, 1)), mostBytes_(mostBytes) {}
    BlocksInOrder(const BlocksInOrder&) = delete;
    BlocksInOrder& operator=(const BlocksInOrder&) = delete;
    // A block still running when a failure ends the import is waited for: its work
    // reads what the caller holds.
    ~BlocksInOrder() = default;

    // Hands `take` the results of the first blocks held, in order, until there is room
    // for a block of `bytes` of input.
    template <class Take>
    void makeRoom(qint64 bytes, Take&& take) {
        while (!held_.empty() && (held_.size() >= threads_ || heldBytes_ + bytes > mostBytes_)) {
            takeFirst(take);
        }
    }

    // Starts `work` (a block of `bytes` of input) on a thread of its own, once makeRoom()
    // has made room for it; where no thread can be made (the address space is short),
    // it runs on this one when its result is taken. A block's failure (StepFailed, or
    // any exception) is raised where its result would be taken: after every block before
    // it was taken.
    // `work` is copied, not moved, into the thread: the run on this thread is made from
    // it again when the thread cannot be made.
    template <class Work>
    void start(qint64 bytes, const Work& work) {
        held_.push_back({bytes, std::async(std::launch::async | std::launch::deferred, work)});
        heldBytes_ += bytes;
    }

    // Hands `take` the results of every block held, in order.
    template <class Take>
    void finish(Take&& take) {
        while (!held_.empty()) {
            takeFirst(take);
        }
    }

  private:
    struct Held {
        qint64 bytes = 0;
        std::future<Result> result;
    };

    template <class Take>
    void takeFirst(Take& take) {
        Held first = std::move(held_.front());
        held_.pop_front();
        heldBytes_ -= first.bytes;
        take(first.result.get());
    }

    std::size_t threads_;
    qint64 mostBytes_;
    std::deque<Held> held_;
    qint64 heldBytes_ = 0;
};

}  // namespace kelamor::importer
