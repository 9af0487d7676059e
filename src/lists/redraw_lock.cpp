// The redraw lock on Qt's repaint requests. Qt paints a top-level window as one: every
// update() marks a region dirty, and the window's update request paints the dirty regions
// into its backing store and flushes them to the screen. While a window is locked, the
// update requests of its top-level window are held back; the changes go on being marked,
// so the release repaints exactly what changed, and the rest of the window is left alone.
#include "lists/redraw_lock.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace kelamor {

// Holds back the update requests of one top-level window, and asks for the one it held
// back when it lets go.
class RedrawLock::PaintHold : public QObject {
  public:
    explicit PaintHold(QWidget& topLevel) : topLevel_(&topLevel) {
        topLevel.installEventFilter(this);
    }
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;
    ~PaintHold() override {
        QWidget* const topLevel = topLevel_.data();
        if (topLevel == nullptr) {
            return;
        }
        topLevel->removeEventFilter(this);
        if (heldBack_) {
            // Late, as Qt's own requests are: the repaint comes when the current event
            // is done, after whatever else it changes. Qt takes the event over.
            QCoreApplication::postEvent(topLevel,
                                        std::make_unique<QEvent>(QEvent::UpdateRequest).release(),
                                        Qt::LowEventPriority);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == topLevel_ && event->type() == QEvent::UpdateRequest) {
            heldBack_ = true;
            return true;
        }
        return false;
    }

  private:
    QPointer<QWidget> topLevel_;
    bool heldBack_ = false;
};

RedrawLock::RedrawLock() = default;

RedrawLock::~RedrawLock() {
    release();
}

bool RedrawLock::request(QWidget& window) {
    // A locked window that has since been destroyed holds no lock.
    if (held_ && !locked_.isNull()) {
        return false;
    }
    hold_.reset();
    locked_ = &window;
    held_ = true;
    hold_ = std::make_unique<PaintHold>(*window.window());
    return true;
}

void RedrawLock::release() {
    if (!held_) {
        return;
    }
    held_ = false;
    locked_.clear();
    hold_.reset();
}

bool RedrawLock::holds(const QWidget& widget) const {
    const QWidget* const locked = locked_.data();
    return held_ && locked != nullptr && (locked == &widget || locked->isAncestorOf(&widget));
}

}  // namespace kelamor
