// Blocks of work on the import's threads: taken back in the order they were started,
// however they end, and a block's failure raised after the blocks before it.
#include "import/common/blocks_in_order.h"
#include "platform/steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace kelamor::importer {
namespace {

TEST(BlocksInOrder, ResultsComeInTheOrderStartedAndAFailureAfterTheBlocksBeforeIt) {
    std::vector<int> taken;
    const auto take = [&](int result) { taken.push_back(result); };
    std::string failure;
    {
        BlocksInOrder<int> blocks(8, 1 << 20);
        const std::optional<StepFailed> failed = failureOf([&] {
            for (int block = 0; block < 200; ++block) {
                blocks.makeRoom(1, take);
                blocks.start(1, [block] {
                    // The first blocks of each run of eight take longest, so that later
                    // ones end first.
                    std::this_thread::sleep_for(std::chrono::microseconds(8 - block % 8) * 50);
                    if (block == 150) {
                        fail("block 150");
                    }
                    return block;
                });
            }
            blocks.finish(take);
        });
        ASSERT_TRUE(failed);
        failure = failed->what();
    }
    EXPECT_EQ(failure, "block 150");
    ASSERT_EQ(taken.size(), 150U);
    for (int block = 0; block < 150; ++block) {
        EXPECT_EQ(taken[static_cast<std::size_t>(block)], block);
    }
}

}  // namespace
}  // namespace kelamor::importer
