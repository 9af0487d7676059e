// The failure policy's logging category and its one way to fail.
#include "platform/steps.h"

namespace kelamor {

Q_LOGGING_CATEGORY(lcSteps, "kelamor.steps", QtWarningMsg)

void fail(const std::string& why) {
    throw StepFailed(why);
}

}  // namespace kelamor
