// The dictionaries the viewer finds, in the order it offers them: the portable copy
// beside the program, then every dictionary in the user's data folder, then those of the
// system's data folders. Each is opened once to read its name; a file that fails the open
// is listed with the engine's words, never passed over.
#pragma once

#include "store/dictionary_path.h"

#include <QString>

#include <optional>
#include <vector>

namespace kelamor {

struct FoundDictionary {
    QString path{};
    QString name{};                 // the file's own name for itself, else its file's base name
    std::optional<qint64> words{};  // as the file says; none when it does not
    QString error{};                // why it does not open; empty when it does
    bool usersOwn = false;          // in the user's data folder, where the importer writes
};

// $XDG_DATA_HOME/kelamor (by default ~/.local/share/kelamor): where kelamor-import
// writes a dictionary when no output is named.
QString userDictionaryFolder();

// The dictionary files in the viewer's order: `besideProgram` when it is a file; the
// *.mdb files of the user's folder by name; kelamor/*.mdb of each folder of
// $XDG_DATA_DIRS, folder by folder. A file reached twice (a symlink, a folder named
// twice) is listed once. Only looks: nothing is opened.
std::vector<QString> dictionaryFiles(const QString& besideProgram = DictionaryPath());

// Every file opened read-only, its name read and the file closed again.
std::vector<FoundDictionary> describeDictionaries(const std::vector<QString>& files);

// The dictionary that `nameOrFile` names: a path to one of them (or any path that holds
// a file, added to the end), else the first whose name or file's base name is that text,
// letter case aside. None when nothing matches.
std::optional<std::size_t> dictionaryNamed(std::vector<FoundDictionary>& found,
                                           const QString& nameOrFile);

}  // namespace kelamor
