// What a dictionary file that failed to open is, as far as the file itself tells: the
// start-up message says what it means and what to do beside the engine's words.
#pragma once

#include <QString>

namespace kelamor {

enum class OpenProblem {
    Missing,       // no file at the path any more (moved or deleted since it was found)
    Unreadable,    // the file cannot be read (its permissions, or its folders')
    NotADatabase,  // another kind of file, or an empty one
    Damaged,       // an SQLite file whose pages cannot be read: cut short or overwritten
    OtherTables,   // an SQLite database without the dictionary's two tables
    OtherColumns,  // the two tables, but without every column the program reads
};

// Looks at the file at `path` after its open failed. Reads the first bytes and the list
// of tables only, so it takes the same short time on a file of any size.
OpenProblem diagnoseOpenFailure(const QString& path);

}  // namespace kelamor
