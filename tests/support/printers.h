// Readable test failure output for Qt's string types.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// In the global namespace, as QString is, so that GoogleTest finds it by argument-dependent
// lookup; null and empty both print "".
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// An empty list prints {}, one empty text {""}.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? "" : ", ") << '"' << texts[i].toStdString() << '"';
    }
    *out << '}';
}
