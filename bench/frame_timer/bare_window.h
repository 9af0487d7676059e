// The floor of the method: a bare Xlib window in a process of its own that fills itself
// with another colour at every key press, timed as the program is.
#pragma once

#include <sys/types.h>

namespace kelamor::bench {

// Starts the process; its window is mapped at the top level. Ends with the object.
class BareWindow {
  public:
    BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow();

  private:
    pid_t pid_ = -1;
};

}  // namespace kelamor::bench
