// The one message the user can see: the dictionary would not open, or there was none.
#include "window/open_failure.h"

#include <QMessageBox>

#include <cstdio>

namespace kelamor {

namespace {

void report(const QString& message, const QString& forTerminal) {
    std::fprintf(stderr, "kelamor: %s\n", qPrintable(forTerminal));
    QMessageBox::critical(nullptr, QStringLiteral("Türkçe Kelamor"), message);
}

}  // namespace

QString openFailureMessage(const QString& engineError, const QString& path) {
    return QStringLiteral("Sözlük açılamadı:\n%1\n\n%2").arg(path, engineError);
}

QString noDictionaryMessage(const std::vector<TriedPlace>& tried, const QString& userDictionary) {
    QString message = QStringLiteral("Sözlük bulunamadı. Kelamor.mdb şu yerlerde arandı:\n");
    for (const TriedPlace& place : tried) {
        message += QStringLiteral("  ") + place.path;
        if (place.folder) {
            message += QStringLiteral(" (bir klasör, dosya değil)");
        }
        message += u'\n';
    }
    message += QStringLiteral(
                   "\nDictd biçimindeki bir sözlüğü \"kelamor-import SÖZLÜK.index\" komutu "
                   "%1 dosyasına çevirir ve Kelamor onu orada bulur.")
                   .arg(userDictionary);
    return message;
}

void reportOpenFailure(const QString& engineError, const QString& path) {
    const QString message = openFailureMessage(engineError, path);
    report(message, QString(message).replace(u'\n', u' '));
}

void reportNoDictionary(const std::vector<TriedPlace>& tried, const QString& userDictionary) {
    // The places stay one a line on the terminal too, where they are easier to read.
    const QString message = noDictionaryMessage(tried, userDictionary);
    report(message, message);
}

}  // namespace kelamor
