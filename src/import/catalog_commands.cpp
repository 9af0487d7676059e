// Naming the user's dictionaries, listing and removing them, and importing the
// system's packaged dictionaries with Turkish on a side.
#include "import/catalog_commands.h"

#include "import/import_command.h"
#include "platform/steps.h"
#include "store/dictionary.h"
#include "store/dictionary_catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

// Prints, removes and creates the user's dictionary files, reporting on the streams passed in and
// returning 0 or kExitFailed. Listing and removal both start from a fresh
// describeDictionaries(dictionaryFiles()), so neither keeps a list between calls. The bulk import
// gathers source paths from two system folders, maps each to an output path with
// userDictionaryFor(), and calls runImport() only where no file stands at that path. The mapping
// therefore also decides whether a source is imported at all.
constexpr int kExitFailed = 1;

// Where the packages put their dictionaries.
const QString kDictdFolder = u"/usr/share/dictd"_s;
const QString kStardictFolder = u"/usr/share/stardict/dic"_s;

// The words of a dictionary that opens: as the file says, else counted.
QString wordsOf(const FoundDictionary& found) {
    if (found.words) {
        return QString::number(*found.words);
    }
    // Stays empty when opening or counting does not finish, which the caller then sees as "?" and
    // not as a count of 0.
    std::optional<qint64> counted;
    step([&] { counted = Dictionary::open(found.path).countHeadwords(); });
    return counted ? QString::number(*counted) : u"?"_s;
}

// Whether a StarDict dictionary has Turkish on a side: its header's name or its file's
// says so, the format having no field for the languages.
bool stardictIsTurkish(const QString& header) {
    QFile file(header);
    // A header that cannot be opened gives an empty text, so the file's name alone decides.
    const QString text =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(64 * 1024)) : QString();
    // The short codes count only with no letter a-z on either side: "eng-tur" matches, "culture"
    // does not. The longer words match anywhere in the name.
    static const QRegularExpression turkish(
        u"(^|[^a-z])(tur|tr)([^a-z]|$)|turkish|türkçe|türk|turc|türkisch"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch inName = turkish.match(QFileInfo(header).completeBaseName());
    // The leading newline ties the key to the start of a line. It is counted in the 10 characters
    // skipped, and section() then keeps the rest of that line only.
    const qsizetype bookname = text.indexOf(u"\nbookname="_s);
    const QString name = bookname < 0 ? QString() : text.sliced(bookname + 10).section(u'\n', 0, 0);
    return inName.hasMatch() || turkish.match(name).hasMatch();
}

// The packaged dictionaries with Turkish on a side, dictd's first, each by name.
QStringList installedSources() {
    QStringList sources;
    // FreeDict names its files freedict-FROM-TO by ISO 639-3 codes.
    static const QRegularExpression freedict(u"^freedict-(tur-[a-z]{3}|[a-z]{3}-tur)\\.index$"_s);
    for (const QString& name :
         QDir(kDictdFolder).entryList({u"freedict-*.index"_s}, QDir::Files, QDir::Name)) {
        if (freedict.match(name).hasMatch()) {
            sources << kDictdFolder + u'/' + name;
        }
    }
    for (const QString& name :
         QDir(kStardictFolder).entryList({u"*.ifo"_s}, QDir::Files, QDir::Name)) {
        const QString path = kStardictFolder + u'/' + name;
        if (stardictIsTurkish(path)) {
            sources << path;
        }
    }
    return sources;
}

}  // namespace

QString userDictionaryFor(const QString& source) {
    QString name = QFileInfo(source).fileName();
    // No break here, unlike the loop below: each compression suffix is tried once, in this order,
    // and then at most one format suffix goes. "words.jsonl.gz" becomes "words.jsonl", then
    // "words", and ends as words.mdb.
    for (const QString& suffix : {u".gz"_s, u".xz"_s, u".dz"_s}) {
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
        }
    }
    for (const QString& suffix : {u".index"_s, u".ifo"_s, u".jsonl"_s, u".json"_s, u".dict"_s}) {
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
            break;
        }
    }
    // A hidden name would be taken for a file being written, and passed over.
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    // A source called just ".index" has nothing left by now.
    if (name.isEmpty()) {
        name = u"sözlük"_s;
    }
    return userDictionaryFolder() + u'/' + name + u".mdb"_s;
}

int listDictionaries(QTextStream& out) {
    for (const FoundDictionary& found : describeDictionaries(dictionaryFiles())) {
        const QString words = found.error.isEmpty() ? wordsOf(found) : u"-"_s;
        out << found.name << '\t' << words << '\t' << found.path;
        if (!found.error.isEmpty()) {
            out << '\t' << "cannot be opened: " << found.error;
        }
        out << '\n';
    }
    return 0;
}

int removeDictionary(const QString& name, QTextStream& out, QTextStream& err) {
    std::vector<FoundDictionary> found = describeDictionaries(dictionaryFiles());
    // These point into `found`, which must stay unchanged while they are used; the loop takes
    // references for the same reason.
    std::vector<const FoundDictionary*> named;
    for (const FoundDictionary& dictionary : found) {
        if (dictionary.name.compare(name, Qt::CaseInsensitive) == 0 ||
            QFileInfo(dictionary.path).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
            named.push_back(&dictionary);
        }
    }
    if (named.empty()) {
        err << "kelamor-import: no dictionary is named " << name
            << "; kelamor-import --list shows them\n";
        return kExitFailed;
    }
    std::vector<const FoundDictionary*> own;
    // Ownership is checked after the name, so a system dictionary of the same name does not make
    // the user's own one ambiguous.
    for (const FoundDictionary* dictionary : named) {
        if (dictionary->usersOwn) {
            own.push_back(dictionary);
        }
    }
    if (own.empty()) {
        err << "kelamor-import: " << named.front()->path
            << " is not one of your dictionaries; only those in " << userDictionaryFolder()
            << " can be removed\n";
        return kExitFailed;
    }
    if (own.size() > 1) {
        err << "kelamor-import: " << own.size() << " of your dictionaries are named " << name
            << "; name one by its file's name:";
        for (const FoundDictionary* dictionary : own) {
            err << ' ' << QFileInfo(dictionary->path).completeBaseName();
        }
        err << '\n';
        return kExitFailed;
    }
    QFile file(own.front()->path);
    if (!file.remove()) {
        err << "kelamor-import: cannot remove " << file.fileName() << ": " << file.errorString()
            << '\n';
        return kExitFailed;
    }
    out << "kelamor-import: removed " << own.front()->name << " (" << own.front()->path << ")\n";
    return 0;
}

int importInstalled(QTextStream& out, QTextStream& err) {
    const QStringList sources = installedSources();
    if (sources.isEmpty()) {
        out << "kelamor-import: no dictionary with Turkish on a side is installed in "
            << kDictdFolder << " or " << kStardictFolder << '\n';
        return 0;
    }
    int status = 0;
    qsizetype number = 0;
    for (const QString& source : sources) {
        // The source goes in last, so that a "%1" within its path is not taken for a place to
        // fill. The number rises for skipped sources too, keeping it in step with the total.
        const QString progress =
            u"kelamor-import: [%1/%2] %3: "_s.arg(++number).arg(sources.size()).arg(source);
        const QString output = userDictionaryFor(source);
        // Only the path is looked at: a source that has changed since its import is still skipped.
        if (QFileInfo::exists(output)) {
            out << progress << "already imported as " << output << '\n';
            continue;
        }
        // The import's own messages are caught here, so that each source gives one line on the
        // caller's streams.
        QString summary;
        QString problems;
        QTextStream summaryStream(&summary);
        QTextStream problemStream(&problems);
        const int result = runImport({source}, summaryStream, problemStream, false);
        summaryStream.flush();
        problemStream.flush();
        if (result == 0) {
            out << progress << "imported as " << output << '\n';
        } else {
            // One failure marks the whole run as failed, but the sources after it are still tried.
            status = kExitFailed;
            // Only the first line of the problems is shown, without the program's name, which
            // `progress` already begins with.
            const QString why = problems.section(u'\n', 0, 0).remove(u"kelamor-import: "_s);
            err << progress << "failed: " << why << '\n';
        }
        out.flush();
    }
    return status;
}

}  // namespace kelamor
