// The failure policy's logging category and its one way to fail.
#include "platform/steps.h"

namespace kelamor {

Q_LOGGING_CATEGORY(lcSteps, "kelamor.steps", QtWarningMsg)

void logSkipped(const char* why) {
    qCDebug(lcSteps, "step skipped: %s", why);
}

void fail(const std::string& why) {
    throw StepFailed(why);
}

}  // namespace kelamor
