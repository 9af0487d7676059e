// The one message the user can see: the dictionary would not open.
#include "window/open_failure.h"

#include <QMessageBox>

#include <cstdio>

namespace kelamor {

QString openFailureMessage(const QString& engineError, const QString& path) {
    return QStringLiteral("Sözlük açılamadı:\n%1\n\n%2").arg(path, engineError);
}

void reportOpenFailure(const QString& engineError, const QString& path) {
    const QString message = openFailureMessage(engineError, path);
    std::fprintf(stderr, "kelamor: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
    QMessageBox::critical(nullptr, QStringLiteral("Türkçe Kelamor"), message);
}

}  // namespace kelamor
