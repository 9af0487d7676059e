// The redraw lock on Qt's update switch: a locked widget and its children paint nothing
// until the lock ends, then the widget repaints as a whole.
#include "lists/redraw_lock.h"

namespace kelamor {

RedrawLock::~RedrawLock() {
    release();
}

bool RedrawLock::request(QWidget& window) {
    // A locked window that has since been destroyed holds no lock.
    if (held_ && !locked_.isNull()) {
        return false;
    }
    locked_ = &window;
    held_ = true;
    window.setUpdatesEnabled(false);
    return true;
}

void RedrawLock::release() {
    if (!held_) {
        return;
    }
    held_ = false;
    if (QWidget* const window = locked_.data()) {
        locked_.clear();
        // Turning updates back on schedules the repaint of the whole window.
        window->setUpdatesEnabled(true);
        window->update();
    }
}

}  // namespace kelamor
