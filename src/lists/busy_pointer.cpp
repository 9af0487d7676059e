// The busy pointer: Qt's override cursor, which is a stack, so that long work inside
// long work shows it once and restores it once each.
#include "lists/busy_pointer.h"

#include <QApplication>

namespace kelamor {

BusyPointer::~BusyPointer() {
    if (shown_) {
        QApplication::restoreOverrideCursor();
    }
}

void BusyPointer::showNow() {
    if (!shown_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        shown_ = true;
    }
}

}  // namespace kelamor
