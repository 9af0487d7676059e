// Typing text into a widget with real key events, Turkish letters included (QTest's own
// keyClicks knows only ASCII keys).
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace kelamor::testing {

inline void typeText(QWidget& widget, const QString& text) {
    for (const QChar character : text) {
        const int key = QChar::toUpper(character.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&widget, &release);
    }
}

}  // namespace kelamor::testing
