// The redraw lock: marks one window, and everything inside it, as being rebuilt.
//
// At most one window is locked at a time. A request while any window is locked is
// refused without effect and without failure; the release names no window and ends
// whatever lock is held; a release with nothing locked does nothing.
//
// The lock holds back no painting: Qt paints once the event that changed the widgets is
// done, so a lookup run in one event is painted in one frame as it is. What the lock
// changes is the lists' work on the way (list_view.h): while it holds a list's window,
// the list leaves out the view's bookkeeping for each new current row and each changed
// row, and marks its whole viewport for the repaint instead.
#pragma once

#include <QPointer>
#include <QWidget>

#include <concepts>

namespace kelamor {

class RedrawLock {
  public:
    RedrawLock() = default;
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

    // Locks `window`; false when another (or the same) window is locked already.
    bool request(QWidget& window);
    // Ends the lock, whichever window holds it.
    void release() { locked_.clear(); }
    // The locked window, or none; a locked window that has been destroyed holds no lock.
    QWidget* lockedWindow() const { return locked_.data(); }
    // Whether `widget` is the locked window or inside it.
    bool holds(const QWidget& widget) const;

  private:
    QPointer<QWidget> locked_;
};

// Requests the lock for each window in turn when it comes, and releases the lock when it
// goes, on every way out of the scope. Like the lock's own release, the release at the
// end is unconditional: a locker whose requests were all refused still ends the lock that
// is held (the typed sort inside a lookup ends the lookup's lock so).
class RedrawLocker {
  public:
    template <std::derived_from<QWidget>... Windows>
    [[nodiscard]] explicit RedrawLocker(RedrawLock& lock, Windows&... windows) : lock_(lock) {
        (lock_.request(windows), ...);
    }
    RedrawLocker(const RedrawLocker&) = delete;
    RedrawLocker& operator=(const RedrawLocker&) = delete;
    ~RedrawLocker() { lock_.release(); }

  private:
    RedrawLock& lock_;
};

}  // namespace kelamor
