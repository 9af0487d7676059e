// The failure policy of the program: every step may fail alone.
//
// A step that fails is skipped and the next one runs; nothing is reported to the user.
// Failures are one exception type, StepFailed, raised by the operations that can fail
// (the database engine, the value rules, the list operations, the Turkish collator, and
// the tools and importer for what they report); the text services give std::optional
// instead. Two primitives catch it: step() for a statement and attempt() for an
// expression. A test whose value cannot be had counts as true, which reads at the call
// site as `if (attempt(test).value_or(true))`. failureOf() gives the failure itself and
// belongs at the edges that show or log it. Anything else that escapes is a bug and
// propagates.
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

// Runs `f` and gives its failure, if it failed; for the edges that show or log the
// reason (the open at start, the command-line tools, the re-open of a changed file).
template <std::invocable F>
std::optional<StepFailed> failureOf(F&& f) {
    try {
        std::forward<F>(f)();
        return std::nullopt;
    } catch (const StepFailed& failure) {
        return failure;
    }
}

// Logs a step skipped for the reason given (category "kelamor.steps").
void logSkipped(const char* why);

// Runs one step. A StepFailed is logged and skipped; the result says whether the step ran
// to its end.
template <std::invocable F>
bool step(F&& f) {
    const std::optional<StepFailed> failure = failureOf(std::forward<F>(f));
    if (failure) {
        logSkipped(failure->what());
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

}  // namespace kelamor
