// The signal handlers of the importer, with nothing in them but unlink() and _exit().
#include "import/common/interrupt_cleanup.h"

#include <QFile>

#include <pthread.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <iterator>

namespace kelamor::importer {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The one file the handler removes. A signal handler can reach nothing else: the
// pointer is set before the path may be needed and cleared before its bytes go.
std::atomic<const char*> watchedPath{nullptr};

extern "C" void removeAndExit(int signal) {
    if (const char* path = watchedPath.load()) {
        ::unlink(path);
    }
    ::_exit(128 + signal);
}

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
    const sigset_t handled = handledSignals();
    pthread_sigmask(SIG_BLOCK, &handled, &previousMask_);
    struct sigaction action {};
    action.sa_handler = removeAndExit;
    action.sa_mask = handled;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

InterruptCleanup::~InterruptCleanup() {
    if (held_) {
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }
    // A signal from here on finds its old handler, and the file is its owner's to remove.
    const sigset_t handled = handledSignals();
    pthread_sigmask(SIG_BLOCK, &handled, nullptr);
    watchedPath.store(nullptr);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void InterruptCleanup::watch(const QString& path) {
    watchedPath.store(nullptr);
    path_ = QFile::encodeName(path);
    watchedPath.store(path_.constData());
    if (held_) {
        held_ = false;
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }
}

}  // namespace kelamor::importer
