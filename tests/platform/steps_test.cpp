// The failure policy: a failed step is skipped, a failed expression gives nothing.
#include "platform/steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace kelamor {
namespace {

TEST(Steps, FailedStepIsSkippedAndTheNextRuns) {
    std::string trace;
    const bool first = step([&] {
        trace += "a";
        // fail throws, which ends the step at once. What the step did before stays done, so the
        // "a" is still in the trace.
        fail("broken");
        trace += "never";  // NOLINT: unreachable on purpose
    });
    const bool second = step([&] { trace += "b"; });
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(trace, "ab");
}

TEST(Steps, OtherExceptionsAreBugsAndPropagate) {
    // step catches only what fail throws; a logic_error passes through to the caller.
    EXPECT_THROW(step([] { throw std::logic_error("bug"); }), std::logic_error);
}

TEST(Steps, AttemptGivesTheValueOrNothingWhenTheStepFailed) {
    const std::string word = "elma";
    EXPECT_EQ(attempt([&]() -> const std::string& { return word; }), "elma");
    // The return type has to be written out: a body that only calls fail would be deduced as void.
    EXPECT_EQ(attempt([]() -> int { fail("no selected row"); }), std::nullopt);
    EXPECT_THROW(attempt([]() -> int { throw std::logic_error("bug"); }), std::logic_error);
}

TEST(Steps, FailureOfGivesTheReason) {
    // Gives the caught failure itself, so its message can still be read, and nothing when the step
    // went through.
    const auto failure = failureOf([] { fail("no such table: SENSES"); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_STREQ(failure->what(), "no such table: SENSES");
    EXPECT_FALSE(failureOf([] {}).has_value());
}

}  // namespace
}  // namespace kelamor
