// Finding the dictionary files in the data folders, and reading each one's name.
#include "store/dictionary_catalog.h"

#include "platform/steps.h"
#include "store/dictionary.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

// The *.mdb files of `folder`, by file name, letter case aside (the collation of the
// locale would make the order change with it); files only (a folder named x.mdb is none),
// readable or not: one the user cannot read is listed with its error, not passed over.
QStringList dictionariesIn(const QString& folder) {
    QFileInfoList files =
        QDir(folder).entryInfoList({u"*.mdb"_s}, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int order = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    });
    QStringList paths;
    for (const QFileInfo& file : files) {
        paths << file.filePath();
    }
    return paths;
}

QString nameFromFile(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

}  // namespace

QString userDictionaryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/kelamor"_s;
}

std::vector<QString> dictionaryFiles(const QString& besideProgram) {
    std::vector<QString> files;
    std::vector<QString> seen;  // canonical paths
    const auto add = [&](const QString& path) {
        const QFileInfo info(path);
        if (!info.isFile()) {
            return;
        }
        const QString canonical = info.canonicalFilePath();
        if (std::find(seen.begin(), seen.end(), canonical) != seen.end()) {
            return;
        }
        seen.push_back(canonical);
        files.push_back(path);
    };
    add(besideProgram);
    // The generic data locations are the user's folder first, then $XDG_DATA_DIRS in
    // order (by default /usr/local/share, /usr/share).
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const QString& path : dictionariesIn(folder + u"/kelamor"_s)) {
            add(path);
        }
    }
    return files;
}

std::vector<FoundDictionary> describeDictionaries(const std::vector<QString>& files) {
    const QString userFolder = QFileInfo(userDictionaryFolder()).absoluteFilePath();
    std::vector<FoundDictionary> found;
    for (const QString& path : files) {
        FoundDictionary entry{.path = path, .name = nameFromFile(path)};
        entry.usersOwn = QFileInfo(path).absolutePath() == userFolder;
        const auto failure = failureOf([&] {
            Dictionary dictionary = Dictionary::open(path);
            const DictionaryInfo& info = dictionary.info();
            if (!info.name.trimmed().isEmpty()) {
                entry.name = info.name.simplified();
            }
            entry.words = info.words;
            dictionary.close();
        });
        if (failure) {
            entry.error = QString::fromUtf8(failure->what());
        }
        found.push_back(std::move(entry));
    }
    return found;
}

std::optional<std::size_t> dictionaryNamed(std::vector<FoundDictionary>& found,
                                           const QString& nameOrFile) {
    const QFileInfo asFile(nameOrFile);
    if (nameOrFile.contains(u'/') || asFile.isFile()) {
        if (!asFile.isFile()) {
            return std::nullopt;
        }
        const QString canonical = asFile.canonicalFilePath();
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (QFileInfo(found[i].path).canonicalFilePath() == canonical) {
                return i;
            }
        }
        std::vector<FoundDictionary> added = describeDictionaries({nameOrFile});
        found.push_back(std::move(added.front()));
        return found.size() - 1;
    }
    for (const auto matches : {
             +[](const FoundDictionary&d, const QString&t) {
                 return d.name.compare(t, Qt::CaseInsensitive) == 0;
             },
             +[](const FoundDictionary&d, const QString&t) {
                 return nameFromFile(d.path).compare(t, Qt::CaseInsensitive) == 0;
             },
         }) {
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (matches(found[i], nameOrFile)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

}  // namespace kelamor
