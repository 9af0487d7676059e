// What a dictionary file says of itself: the small KELAMOR_INFO table that the importer
// writes (its name, source, licence, URL, word count and import date). Files of other
// tools, and those of older importers, lack it; they are read as having nothing to say.
#pragma once

#include <QString>

#include <optional>

namespace kelamor {

class Database;

struct DictionaryInfo {
    QString name{};     // the name to show: the source's own, or the one the user gave
    QString source{};   // the file it was imported from
    QString licence{};  // where the source gives one
    QString url{};
    std::optional<qint64> words{};  // headwords, as the importer counted them
    QString imported{};             // when, as ISO 8601 UTC ("2026-12-17T17:50:00Z")
};

// The table's rows, or an empty record when the file has no such table (or one of
// another shape, which is read as none rather than failing the open).
DictionaryInfo readDictionaryInfo(const Database& database);

// Creates the table and writes every field that is set; for the writer, inside its
// transaction.
void writeDictionaryInfo(const Database& database, const DictionaryInfo& info);

// The date of an import: now, or SOURCE_DATE_EPOCH when the environment sets it (a whole
// number of seconds), so that the same input gives the same file.
QString importTimestamp();

}  // namespace kelamor
