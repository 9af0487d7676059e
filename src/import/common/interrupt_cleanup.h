// Removing the file being written when the user interrupts the importer (Ctrl-C), the
// session ends (SIGHUP) or the system asks it to stop (SIGTERM).
#pragma once

#include <QByteArray>
#include <QString>

#include <signal.h>
#include <array>

namespace kelamor::importer {

// While it lives, SIGINT, SIGTERM and SIGHUP remove the file it watches and end the
// program with 128 + the signal's number (130, 143, 129), as a shell reports a program
// that a signal ended. The handler only unlinks a path encoded beforehand and exits,
// which is safe in a signal handler. Until watch() names the file the signals wait, so
// that none ends the program between the file's creation and its watch. One at a time;
// the handlers and the signal mask in place before are restored when it ends.
class InterruptCleanup {
  public:
    InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;
    ~InterruptCleanup();

    // The file to remove from now on.
    void watch(const QString& path);

  private:
    QByteArray path_;
    std::array<struct sigaction, 3> previous_{};
    sigset_t previousMask_{};
    bool held_ = true;
};

}  // namespace kelamor::importer
