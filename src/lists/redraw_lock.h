// The redraw lock: suspends the redrawing of one window and everything inside it.
//
// At most one window is locked at a time. A request while any window is locked is
// refused without effect and without failure; the release names no window and ends
// whatever lock is held; a release with nothing locked does nothing.
//
// What changes under the lock is still recorded; only the painting waits. The release
// then repaints what changed meanwhile, and nothing else.
#pragma once

#include <QPointer>
#include <QWidget>

#include <concepts>
#include <memory>

namespace kelamor {

class RedrawLock {
  public:
    RedrawLock();
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;
    ~RedrawLock();

    // Locks `window`; false when another (or the same) window is locked already.
    bool request(QWidget& window);
    // Ends the lock, whichever window holds it, and lets that window redraw.
    void release();
    // The locked window, or none.
    QWidget* lockedWindow() const { return locked_.data(); }
    // Whether `widget` is the locked window or inside it.
    bool holds(const QWidget& widget) const;

  private:
    class PaintHold;

    QPointer<QWidget> locked_;
    bool held_ = false;
    std::unique_ptr<PaintHold> hold_;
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
