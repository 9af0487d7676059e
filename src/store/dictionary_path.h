// Where the dictionary file is looked for: beside the running program first, then in
// the user's and the system's data folders as the freedesktop base-directory rules
// name them.
#pragma once

#include <QString>

#include <vector>

namespace kelamor {

// The folder of the running program (symlinks resolved), a separator, "Kelamor.mdb"; the
// design's Module1.DictionaryPath.
QString DictionaryPath();

// One place looked at, and whether a folder stood where the file should be.
struct TriedPlace {
    QString path;
    bool folder = false;
};

// What the search found: the file to open (empty when none), or else every place tried.
struct DictionarySearch {
    QString found;
    std::vector<TriedPlace> tried;
};

// The user's own dictionary: $XDG_DATA_HOME/kelamor/Kelamor.mdb (by default
// ~/.local/share/kelamor/Kelamor.mdb). kelamor-import writes here unless told otherwise.
QString userDictionaryPath();

// The places in the order they are tried: `besideProgram`, the user's dictionary, then
// kelamor/Kelamor.mdb in each folder of $XDG_DATA_DIRS.
std::vector<QString> dictionaryPlaces(const QString& besideProgram = DictionaryPath());

// The first place that holds a file (a symlink to one counts; a folder does not). Only
// looks: nothing is opened, created or written.
DictionarySearch findDictionary(const std::vector<QString>& places);

}  // namespace kelamor
