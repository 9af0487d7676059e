// The signal handlers of the importer, with nothing in them but unlink() and _exit().
#include "import/common/interrupt_cleanup.h"

#include <QFile>

#include <unistd.h>
#include <atomic>
#include <csignal>
#include <iterator>

namespace kelamor::import {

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

}  // namespace

InterruptCleanup::InterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = removeAndExit;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

InterruptCleanup::~InterruptCleanup() {
    watchedPath.store(nullptr);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
}

void InterruptCleanup::watch(const QString& path) {
    watchedPath.store(nullptr);
    path_ = QFile::encodeName(path);
    watchedPath.store(path_.constData());
}

}  // namespace kelamor::import
