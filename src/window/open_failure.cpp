// The one message the user can see: the dictionary would not open, or there was none.
#include "window/open_failure.h"

#include "store/open_problem.h"

#include <QMessageBox>

#include <cstdio>

namespace kelamor {

namespace {

void report(const QString& message, const QString& forTerminal) {
    std::fprintf(stderr, "kelamor: %s\n", qPrintable(forTerminal));
    QMessageBox::critical(nullptr, QStringLiteral("Türkçe Kelamor"), message);
}

// What the kind of file means and what the user can do, in one sentence. A file that is
// not a Kelamor dictionary may be another program's: the advice is to move it, never to
// write over it.
QString whatToDo(OpenProblem problem, const QString& path) {
    switch (problem) {
        case OpenProblem::Missing:
            return QStringLiteral(
                "Bu yolda artık dosya yok; bulunduktan sonra taşınmış ya da silinmiş olabilir: "
                "programı yeniden başlatın.");
        case OpenProblem::Unreadable:
            return QStringLiteral(
                       "%1 dosyası okunamıyor: dosyanın ve üstündeki klasörlerin izinlerini "
                       "denetleyin (\"ls -l %1\"); Kelamor dosyayı yalnızca okur.")
                .arg(path);
        case OpenProblem::NotADatabase:
            return QStringLiteral(
                "Bu yolda sözlük değil, başka bir dosya var: onu başka bir yere taşıyın, "
                "sonra sözlüğü kelamor-import ile yeniden yazın.");
        case OpenProblem::Damaged:
            return QStringLiteral(
                "Sözlük dosyası bozulmuş (yarıda kalmış bir kopyalama ya da disk hatası "
                "olabilir): sözlüğü \"kelamor-import --force\" ile yeniden yazın.");
        case OpenProblem::OtherTables:
            return QStringLiteral(
                "Bu bir veritabanı, ama Kelamor sözlüğünün iki tablosu (WORDMULT ve SENSES) "
                "içinde yok; başka bir programın dosyası olabilir: onu başka bir yere "
                "taşıyın, sonra sözlüğü kelamor-import ile yeniden yazın.");
        case OpenProblem::OtherColumns:
            return QStringLiteral(
                "Dosyada sözlüğün iki tablosu var, ama Kelamor'un okuduğu sütunların hepsi "
                "yok; başka bir programın ya da sürümün yazdığı bir dosya olabilir: sözlüğü "
                "\"kelamor-import --force\" ile yeniden yazın.");
    }
    return {};
}

}  // namespace

QString openFailureMessage(const QString& engineError, const QString& path) {
    return QStringLiteral("Sözlük açılamadı:\n%1\n\n%2\n\n%3")
        .arg(path, engineError, whatToDo(diagnoseOpenFailure(path), path));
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
    // The three formats the importer reads; the command for dictd, whose dictionaries
    // Debian packages, in full.
    message += QStringLiteral(
                   "\nDictd biçimindeki bir sözlüğü (FreeDict'inkiler gibi) \"kelamor-import "
                   "SÖZLÜK.index\" komutu %1 klasörüne çevirir ve Kelamor onu orada bulur; "
                   "bir StarDict sözlüğü için SÖZLÜK.ifo, Vikisözlük'ün ya da Wiktionary'nin "
                   "JSON Lines dosyası için SÖZLÜK.jsonl verin.")
                   .arg(userFolder);
    return message;
}

void reportOpenFailure(const QString& engineError, const QString& path) {
    const QString message = openFailureMessage(engineError, path);
    report(message, QString(message).replace(u'\n', u' '));
}

void reportNoDictionary(const std::vector<TriedPlace>& tried, const QString& userFolder) {
    // The places stay one a line on the terminal too, where they are easier to read.
    const QString message = noDictionaryMessage(tried, userFolder);
    report(message, message);
}

QString noSuchDictionaryMessage(const QString& named, const std::vector<FoundDictionary>& found) {
    QString message = QStringLiteral("\"%1\" adlı bir sözlük bulunamadı.").arg(named);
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
