// The dictionary's places, from the folder of the running program and the data folders
// QStandardPaths gives.
#include "store/dictionary_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace kelamor {

QString DictionaryPath() {
    // applicationDirPath() resolves /proc/self/exe, so a symlink to the program still
    // finds the dictionary beside the real file.
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral("Kelamor.mdb");
}

namespace {

QString inDataFolder(const QString& folder) {
    return folder + QStringLiteral("/kelamor/Kelamor.mdb");
}

}  // namespace

QString userDictionaryPath() {
    return inDataFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::vector<QString> dictionaryPlaces(const QString& besideProgram) {
    // The generic data locations are the user's folder first, then $XDG_DATA_DIRS in
    // order (by default /usr/local/share, /usr/share).
    std::vector<QString> places{besideProgram};
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : folders) {
        const QString place = inDataFolder(folder);
        if (std::find(places.begin(), places.end(), place) == places.end()) {
            places.push_back(place);
        }
    }
    return places;
}

DictionarySearch findDictionary(const std::vector<QString>& places) {
    DictionarySearch search;
    for (const QString& place : places) {
        const QFileInfo info(place);
        if (info.isFile()) {
            // A file that cannot be read is still the one chosen: its open fails with
            // the engine's words, rather than a dictionary further down hiding it.
            search.found = place;
            return search;
        }
        search.tried.push_back({place, info.isDir()});
    }
    return search;
}

}  // namespace kelamor
