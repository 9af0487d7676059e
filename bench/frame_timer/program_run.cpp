// Starting and ending the program, and counting its logged lookups.
#include "program_run.h"

#include "measure/process_figures.h"
#include "platform/steps.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

// Places the program and a link to the dictionary in one temporary folder, spawns it with its
// standard error on a pipe, and counts the lookup lines that come back. The pipe is read only when
// lookups() is called, and a line cut off between two reads waits in pending_ for the next call.
// The destructor ends the process and reaps it.
extern char** environ;

namespace kelamor::bench {

using namespace Qt::StringLiterals;

ProgramCopy::ProgramCopy(const QString& program, const QString& dictionary) {
    // The steps run in this order and stop at the first that fails. The link needs an absolute
    // target, because a relative one would be resolved from the temporary folder.
    if (!dir_.isValid() || !QFile::copy(program, path()) ||
        !QFile::setPermissions(path(), QFile::ReadOwner | QFile::ExeOwner) ||
        !QFile::link(QFileInfo(dictionary).absoluteFilePath(), dir_.filePath(u"Kelamor.mdb"_s))) {
        fail("cannot place a copy of " + program.toStdString() + " beside " +
             dictionary.toStdString());
    }
}

ProgramRun::ProgramRun(const ProgramCopy& copy) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of the spawned program; the duplicate made on its standard
    // error below does not inherit the flag.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        fail(std::string("pipe: ") + std::strerror(errno));
    }
    errors_ = measure::Descriptor(pipeEnds[0]);
    const measure::Descriptor writeEnd(pipeEnds[1]);
    ::fcntl(errors_.get(), F_SETFL, O_NONBLOCK);

    // The environment of this process, with the platform and the lookup log set.
    std::vector<std::string> environment;
    // Inherited values are dropped rather than followed by a second entry, since a name that
    // occurs twice may be read from its first.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("QT_LOGGING_RULES=")) {
            environment.emplace_back(text);
        }
    }
    environment.emplace_back("QT_QPA_PLATFORM=xcb");
    // More rules for a profiling run, such as Qt's own categories of its platform.
    std::string rules = "QT_LOGGING_RULES=kelamor.lookups.debug=true";
    const QByteArray moreRules = qgetenv("KELAMOR_FRAME_TIMER_LOGGING");
    if (!moreRules.isEmpty()) {
        rules += ';';
        rules.append(moreRules.constData(), static_cast<std::size_t>(moreRules.size()));
    }
    environment.push_back(std::move(rules));
    // These pointers lead into the strings of environment, which must not grow or change until the
    // spawn is done.
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDERR_FILENO);
    std::string program = QFile::encodeName(copy.path()).toStdString();
    char* const arguments[] = {program.data(), nullptr};
    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so the message uses that and not errno.
    if (spawned != 0) {
        pid_ = -1;
        fail("cannot start " + program + ": " + std::strerror(spawned));
    }
}

ProgramRun::~ProgramRun() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

double ProgramRun::mainThreadCpuMs() const {
    return measure::scheduledCpuMilliseconds(pid_).value_or(0);
}

int ProgramRun::lookups() {
    char chunk[4096];
    // The read end does not block: an empty pipe gives -1 and a closed one 0, and either ends the
    // loop.
    for (ssize_t n; (n = ::read(errors_.get(), chunk, sizeof chunk)) > 0;) {
        pending_.append(chunk, n);
    }
    // With "lookup: a\nloo" pending, one lookup is counted and "loo" stays for the next call.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (line.contains("lookup: ")) {
            ++lookups_;
        } else if (!line.trimmed().isEmpty()) {
            // Anything else the program says goes on to the reader.
            std::fprintf(stderr, "kelamor: %s\n", line.constData());
        }
    }
    return lookups_;
}

}  // namespace kelamor::bench
