// The importer's commands over the dictionaries the viewer finds: where an import writes
// when no output is named, --list, --remove and --installed.
#pragma once

#include <QString>
#include <QTextStream>

namespace kelamor {

// The user's dictionary made from `source` when no output is named: the source file's
// name without its format's suffixes (and a compression's), as NAME.mdb in the user's
// folder.
QString userDictionaryFor(const QString& source);

// --list: one line a dictionary, in the viewer's order: name, words and file, separated
// by tabs; a file that does not open has the engine's words in place of the count.
// Returns the exit status.
int listDictionaries(QTextStream& out);

// --remove NAME: removes the one user's dictionary that NAME (or its file's base name)
// names. A system dictionary, the copy beside the program, an unknown or an ambiguous
// name are refused.
int removeDictionary(const QString& name, QTextStream& out, QTextStream& err);

// --installed: imports each FreeDict dictd dictionary of /usr/share/dictd and each
// StarDict dictionary of /usr/share/stardict/dic with Turkish on a side, unless the
// user has it already; one line each.
int importInstalled(QTextStream& out, QTextStream& err);

}  // namespace kelamor
