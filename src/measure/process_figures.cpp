// Process figures from /proc and the CPU clocks.
#include "process_figures.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ctime>

namespace kelamor::measure {

namespace {

// A file of /proc whole; empty when it cannot be read. Such a file has no size
// beforehand: it is read to its end.
QByteArray procFile(std::optional<pid_t> pid, const char* name) {
    const QString process = pid ? QString::number(*pid) : QStringLiteral("self");
    QFile file(QStringLiteral("/proc/%1/%2").arg(process, QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number of a "Name:   1234 kB" line of a status file.
qint64 statusField(const QByteArray& status, QByteArrayView name) {
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(name)) {
            const QByteArray figure = line.mid(name.size()).trimmed();
            return figure.left(figure.indexOf(' ')).toLongLong();
        }
    }
    return 0;
}

double cpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

ResidentMemory residentMemory(std::optional<pid_t> pid) {
    const QByteArray status = procFile(pid, "status");
    return ResidentMemory{.currentKiB = statusField(status, "VmRSS:"),
                          .peakKiB = statusField(status, "VmHWM:")};
}

double threadCpuMilliseconds() {
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double processCpuMilliseconds() {
    return cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

std::optional<double> scheduledCpuMilliseconds(pid_t pid) {
    const QByteArray schedstat = procFile(pid, "schedstat");
    if (schedstat.isEmpty()) {
        return std::nullopt;
    }
    // The first field: nanoseconds on a CPU.
    return schedstat.split(' ').front().toDouble() / 1e6;
}

char processState(pid_t pid) {
    const QByteArray line = procFile(pid, "stat");
    // pid (name) state ...: the name may hold spaces and parentheses.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line[close + 2] : '?';
}

std::optional<pid_t> newestChild(pid_t pid) {
    const QByteArray name = "task/" + QByteArray::number(pid) + "/children";
    const QList<QByteArray> pids = procFile(pid, name.constData()).simplified().split(' ');
    if (pids.isEmpty() || pids.back().isEmpty()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pids.back().toLong());
}

}  // namespace kelamor::measure
