// The bare window's process: Xlib alone, no toolkit.
#include "bare_window.h"

#include "platform/steps.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelamor::bench {

namespace {

// Forks a child that opens a window and repaints it in black or white, while the parent keeps only
// the child's pid. The child loops until a signal ends it, so the destructor sends SIGTERM and
// then waits, which leaves no zombie behind.
[[noreturn]] void runBareWindow() {
    // Opened after the fork: a connection inherited from the parent would share its socket and mix
    // both streams.
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        _exit(1);
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 400, 300, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window, KeyPressMask | ExposureMask);
    XMapWindow(display, window);
    const GC gc = DefaultGC(display, screen);
    bool dark = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // An Expose repaints in the current colour; only a key press flips it.
        if (event.type == KeyPress) {
            dark = !dark;
        } else if (event.type != Expose) {
            continue;
        }
        XSetForeground(display, gc,
                       dark ? BlackPixel(display, screen) : WhitePixel(display, screen));
        XFillRectangle(display, window, gc, 0, 0, 400, 300);
        XFlush(display);
    }
}

}  // namespace

BareWindow::BareWindow() : pid_(::fork()) {
    if (pid_ < 0) {
        fail("cannot start the bare window's process");
    }
    if (pid_ == 0) {
        // Does not return, so the child never runs on into the parent's code.
        runBareWindow();
    }
}

BareWindow::~BareWindow() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

}  // namespace kelamor::bench
