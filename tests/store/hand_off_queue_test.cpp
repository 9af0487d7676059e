// The hand-off queue: order, failures raised on the putting thread, and an end that
// never waits for what is still queued.
#include "store/hand_off_queue.h"

#include "platform/steps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace kelamor {
namespace {

TEST(HandOffQueue, DoesEveryJobInOrder) {
    std::vector<int> done;
    {
        HandOffQueue<int> queue(
            [&](std::vector<int>& jobs) { done.insert(done.end(), jobs.begin(), jobs.end()); }, 4);
        // One at a time, and in groups of up to 12, more than the queue's room.
        std::vector<int> group;
        for (int i = 0, round = 0; i < 10000; ++round) {
            if (round % 2 == 0) {
                queue.put(i++);
                continue;
            }
            for (int k = 0; k <= round % 12 && i < 10000; ++k) {
                group.push_back(i++);
            }
            queue.putAll(group);
            ASSERT_TRUE(group.empty());
        }
        queue.wait();
        ASSERT_EQ(done.size(), 10000U);
    }
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(done[static_cast<std::size_t>(i)], i);
    }
}

// A failure reaches the thread that puts, at its next put or wait, and stays: nothing
// after the failed job is done.
TEST(HandOffQueue, RaisesTheFailureOfAJobOnThePuttingThread) {
    std::atomic<int> last = -1;
    HandOffQueue<int> queue(
        [&](std::vector<int>& jobs) {
            for (const int job : jobs) {
                if (job == 5) {
                    fail("job 5 failed");
                }
                last = job;
            }
        },
        2);
    const std::optional<StepFailed> failure = failureOf([&] {
        for (int i = 0; i < 1000; ++i) {
            queue.put(i);
        }
        queue.wait();
    });
    ASSERT_TRUE(failure);
    EXPECT_STREQ(failure->what(), "job 5 failed");
    EXPECT_EQ(last, 4);
    EXPECT_TRUE(failureOf([&] { queue.wait(); }));
    EXPECT_TRUE(failureOf([&] { queue.put(1); }));
}

// Destroying the queue drops the jobs that wait and returns once the one running ends.
TEST(HandOffQueue, EndsWithoutDoingWhatStillWaits) {
    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    std::atomic<int> done = 0;
    std::jthread releaser;
    {
        // A queue of eight wakes its thread for every job.
        constexpr std::size_t kCapacity = 8;
        HandOffQueue<int> queue(
            [&](std::vector<int>& jobs) {
                started = true;
                while (!released) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                done += static_cast<int>(jobs.size());
            },
            kCapacity);
        // The one job put before the thread starts is its first batch; those put after
        // wait, fewer than the queue holds, so that putting them never waits for room.
        queue.put(0);
        while (!started) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 1; i < static_cast<int>(kCapacity); ++i) {
            queue.put(i);
        }
        // Released long after the queue has been told to end, in its destructor below.
        releaser = std::jthread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            released = true;
        });
    }
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace kelamor
