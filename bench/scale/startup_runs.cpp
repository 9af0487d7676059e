// The start-up probe's run: a pipe for its report, the process and the clocks.
#include "startup_runs.h"

#include "measure/descriptor.h"
#include "platform/steps.h"

#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

// Spawns the probe with its standard output on a pipe, reads that pipe to its end, reaps the
// process and subtracts a clock reading taken just before the spawn from the nanosecond count the
// probe printed. The two figures can be subtracted only if the probe reads CLOCK_MONOTONIC too.
extern char** environ;

namespace kelamor::bench {

double startupMilliseconds(const QString& probe, const QString& dictionary) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        fail(std::string("pipe: ") + std::strerror(errno));
    }
    const measure::Descriptor readEnd(pipeEnds[0]);
    measure::Descriptor writeEnd(pipeEnds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 loses the close-on-exec flag, so the probe keeps its standard output
    // while both original pipe ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
    const QByteArray program = QFile::encodeName(probe);
    const QByteArray file = QFile::encodeName(dictionary);
    char* const arguments[] = {const_cast<char*>(program.constData()),
                               const_cast<char*>(file.constData()), nullptr};

    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted here.
    if (spawned != 0) {
        fail("cannot start " + probe.toStdString() + ": " + std::strerror(spawned));
    }
    writeEnd.reset();  // the probe's end: the read below ends when the probe does
    std::string output;
    char chunk[256];
    for (ssize_t n; (n = ::read(readEnd.get(), chunk, sizeof chunk)) > 0;) {
        output.append(chunk, static_cast<std::size_t>(n));
    }
    // Reaped only after the pipe is drained: a probe blocked on a full pipe would never exit.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        fail("the start-up probe failed");
    }
    const long long shown = std::stoll(output);
    const long long started =
        static_cast<long long>(before.tv_sec) * 1'000'000'000LL + before.tv_nsec;
    // 5,000,000,000 shown less 4,750,000,000 started gives 250.0 ms.
    return static_cast<double>(shown - started) / 1e6;
}

}  // namespace kelamor::bench
