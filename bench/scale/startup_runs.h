// Start-up as a user waits through it: a probe program started on the dictionary, timed
// from just before its process is made to its report of the shown window.
#pragma once

#include <QString>

namespace kelamor::bench {

// Fails (StepFailed) when the probe cannot be started or fails.
double startupMilliseconds(const QString& probe, const QString& dictionary);

}  // namespace kelamor::bench
