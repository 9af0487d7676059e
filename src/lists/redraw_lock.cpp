// The redraw lock's one window.
#include "lists/redraw_lock.h"

namespace kelamor {

bool RedrawLock::request(QWidget& window) {
    // The pointer clears itself when its window is destroyed, so an unreleased lock cannot block
    // later requests.
    if (!locked_.isNull()) {
        return false;
    }
    locked_ = &window;
    return true;
}

bool RedrawLock::holds(const QWidget& widget) const {
    const QWidget* const locked = locked_.data();
    // isAncestorOf is false for the widget itself, hence the equality test, and for a child that
    // is a separate window.
    return locked != nullptr && (locked == &widget || locked->isAncestorOf(&widget));
}

}  // namespace kelamor
