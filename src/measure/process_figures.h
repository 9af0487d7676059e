// The figures of a running process that the kernel keeps: resident memory, CPU time, its
// state and its children, read from /proc and the clocks.
#pragma once

#include <sys/types.h>

#include <QtGlobal>

#include <optional>

namespace kelamor::measure {

struct ResidentMemory {
    qint64 currentKiB = 0;  // VmRSS
    qint64 peakKiB = 0;     // VmHWM
};

// The figures of /proc/PID/status (of this process without a pid); zeros where the
// system gives none, as for a process that has ended.
ResidentMemory residentMemory(std::optional<pid_t> pid = std::nullopt);

// CPU time in milliseconds: of the calling thread, or of the whole process with all its
// threads (Qt's painting hands parts of large fills to threads of its own).
double threadCpuMilliseconds();
double processCpuMilliseconds();

// The time the process has spent on a CPU so far (/proc/PID/schedstat), in milliseconds;
// nothing when it cannot be read.
std::optional<double> scheduledCpuMilliseconds(pid_t pid);

// The one-letter state of /proc/PID/stat ('R' running, 'S' sleeping ...); '?' unknown.
char processState(pid_t pid);

// The youngest child of the process, by /proc/PID/task/PID/children.
std::optional<pid_t> newestChild(pid_t pid);

}  // namespace kelamor::measure
