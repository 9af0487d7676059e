// The busy pointer over the whole program while a long piece of work runs on the event
// thread, when the window answers nothing.
#pragma once

#include <QElapsedTimer>

namespace kelamor {

// Shows the busy pointer from when the work is known to be long (showNow, for work
// whose size says so before it starts) or has run longer than a frame (poll, called
// as the work goes), and restores the pointer on every way out of the scope.
class BusyPointer {
  public:
    // A frame at 60 Hz.
    static constexpr qint64 kFrameMs = 16;

    BusyPointer() { running_.start(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer();

    void showNow();
    void poll() {
        if (!shown_ && running_.elapsed() >= kFrameMs) {
            showNow();
        }
    }

  private:
    QElapsedTimer running_;
    bool shown_ = false;
};

}  // namespace kelamor
