// The failure policy of the program: every step may fail alone.
//
// A step that fails is skipped and the next one runs; nothing is reported to the user.
// Failures are one exception type, StepFailed, raised only at the boundary layers (the
// database engine, the value rules, the list operations, the text services). Anything
// else that escapes a step is a bug and propagates.
#pragma once

#include <QLoggingCategory>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace kelamor {

Q_DECLARE_LOGGING_CATEGORY(lcSteps)

// The one failure of the program: an operation that could not be carried out.
class StepFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raises StepFailed with the given reason.
[[noreturn]] void fail(const std::string& why);

// Runs `f` and gives its failure, if it failed; for the few places that show the
// reason to the user (the open at start, the command-line tools).
template <std::invocable F>
std::optional<StepFailed> failureOf(F&& f) {
    try {
        std::forward<F>(f)();
        return std::nullopt;
    } catch (const StepFailed& failure) {
        return failure;
    }
}

// Runs one step. A StepFailed is logged (category "kelamor.steps") and skipped; the
// result says whether the step ran to its end.
template <std::invocable F>
bool step(F&& f) {
    const std::optional<StepFailed> failure = failureOf(std::forward<F>(f));
    if (failure) {
        qCDebug(lcSteps, "step skipped: %s", failure->what());
    }
    return !failure;
}

// Runs one step that gives a value: the value, or nothing when the step failed (logged
// as step() logs it). For a value that may not be had, as in `if (!row) return;`.
template <std::invocable F>
requires(!std::is_void_v<std::invoke_result_t<F>>)
    std::optional<std::remove_cvref_t<std::invoke_result_t<F>>> attempt(F&& f) {
    std::optional<std::remove_cvref_t<std::invoke_result_t<F>>> result;
    step([&] { result.emplace(std::forward<F>(f)()); });
    return result;
}

// A test that guards steps. When the test's value cannot be had, the guarded steps run
// and the other branch is skipped, as when the test had been true.
template <std::invocable Test, std::invocable Then, std::invocable Otherwise>
void when(Test&& test, Then&& then, Otherwise&& otherwise) {
    bool holds = true;
    try {
        holds = std::forward<Test>(test)();
    } catch (const StepFailed& failure) {
        qCDebug(lcSteps, "test could not be had, its steps run: %s", failure.what());
    }
    if (holds) {
        std::forward<Then>(then)();
    } else {
        std::forward<Otherwise>(otherwise)();
    }
}

template <std::invocable Test, std::invocable Then>
void when(Test&& test, Then&& then) {
    when(std::forward<Test>(test), std::forward<Then>(then), [] {});
}

}  // namespace kelamor
