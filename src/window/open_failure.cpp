// The one message the user can see: the dictionary would not open, or there was none.
#include "window/open_failure.h"

#include <QMessageBox>

#include <cstdio>

namespace kelamor {

namespace {

// Needs a live QApplication, which main has built before any failure is reported. The terminal
// line goes out first because the message box blocks until the user closes it.
void report(const QString& message, const QString& forTerminal) {
    std::fprintf(stderr, "kelamor: %s\n", qPrintable(forTerminal));
    QMessageBox::critical(nullptr, QStringLiteral("Türkçe Kelamor"), message);
}

}  // namespace

QString openFailureMessage(const QString& engineError, const QString& path) {
    // The path fills %1 and the engine's error %2, the reverse of the parameter order. One arg()
    // call fills both, so a "%2" inside the path stays as it is.
    return QStringLiteral("Sözlük açılamadı:\n%1\n\n%2").arg(path, engineError);
}

QString noDictionaryMessage(const std::vector<TriedPlace>& tried, const QString& userFolder) {
    QString message = QStringLiteral("Sözlük bulunamadı. Şu yerlerde arandı:\n");
    for (const TriedPlace& place : tried) {
        message += QStringLiteral("  ") + place.path;
        if (place.folder) {
            message += QStringLiteral(" (bir klasör, dosya değil)");
        }
        message += u'\n';
    }
    // arg() binds to this literal alone, not to the message built so far, so a '%1' in a tried
    // path is left untouched.
    message += QStringLiteral(
                   "\nDictd biçimindeki bir sözlüğü \"kelamor-import SÖZLÜK.index\" komutu "
                   "%1 klasörüne çevirir ve Kelamor onu orada bulur.")
                   .arg(userFolder);
    return message;
}

void reportOpenFailure(const QString& engineError, const QString& path) {
    const QString message = openFailureMessage(engineError, path);
    // Flattens a copy to one terminal line, while the box keeps its line breaks; the blank line
    // becomes two spaces.
    report(message, QString(message).replace(u'\n', u' '));
}

void reportNoDictionary(const std::vector<TriedPlace>& tried, const QString& userFolder) {
    // The places stay one a line on the terminal too, where they are easier to read.
    const QString message = noDictionaryMessage(tried, userFolder);
    report(message, message);
}

QString noSuchDictionaryMessage(const QString& named, const std::vector<FoundDictionary>& found) {
    QString message = QStringLiteral("\"%1\" adlı bir sözlük bulunamadı.").arg(named);
    // With nothing found, the message ends after its first sentence, with no empty list.
    if (!found.empty()) {
        message += QStringLiteral(" Bulunan sözlükler:\n");
        for (const FoundDictionary& dictionary : found) {
            message += QStringLiteral("  %1 (%2)\n").arg(dictionary.name, dictionary.path);
        }
    }
    return message;
}

void reportNoSuchDictionary(const QString& named, const std::vector<FoundDictionary>& found) {
    const QString message = noSuchDictionaryMessage(named, found);
    report(message, message);
}

}  // namespace kelamor
