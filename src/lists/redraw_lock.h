// The redraw lock: suspends the redrawing of one window and everything inside it.
//
// At most one window is locked at a time. A request while any window is locked is
// refused without effect and without failure; the release names no window and ends
// whatever lock is held; a release with nothing locked does nothing.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kelamor {

class RedrawLock {
  public:
    RedrawLock() = default;
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;
    ~RedrawLock();

    // Locks `window`; false when another (or the same) window is locked already.
    bool request(QWidget& window);
    // Ends the lock, whichever window holds it, and lets that window redraw.
    void release();
    // The locked window, or none.
    QWidget* lockedWindow() const { return locked_.data(); }

  private:
    QPointer<QWidget> locked_;
    bool held_ = false;
};

}  // namespace kelamor
