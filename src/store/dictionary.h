// The dictionary file: its two tables as the program reads them, and the three queries
// of a lookup.
#pragma once

#include "store/database.h"

#include <QString>

#include <optional>
#include <string>

namespace kelamor {

// Which rows the headword query lists.
enum class ListingMode {
    HeadwordsOnly,  // only the words' own rows (MULT_NO "0")
    AllEntries,     // headwords and multi-word entries alike
};

class Dictionary {
  public:
    // A closed handle.
    Dictionary() = default;

    // Opens the file read-only and checks that both tables have every column the
    // program reads. Fails with the engine's message.
    static Dictionary open(const QString& path);

    bool isOpen() const { return database_.isOpen(); }

    // The distinct HEAD_MULT, WORD_ID, MULT_NO at or after `searchText` in Turkish order,
    // ordered by HEAD_MULT, WORD_ID, MULT_NO; at most `rowLimit` rows when given.
    ResultSet headwords(const QString& searchText, ListingMode mode,
                        std::optional<qint64> rowLimit) const;
    // Every column of the rows of one word, ordered by MULT_NO.
    ResultSet entriesOf(const QString& wordId) const;
    // Every column of the senses of one entry, ordered by MULT_NO, then SENSE_NO.
    ResultSet sensesOf(const QString& wordId, const QString& entryNumber) const;

    // Releases the file; closing a closed handle fails.
    void close() { database_.close(); }

  private:
    // The queries, made once at open for the column types of the file: a column is
    // compared with a bound text as "WORD_ID = ?1" where its type makes SQLite compare it
    // as the text it holds, else through a CAST, which finds the same rows without the
    // index.
    struct Queries {
        std::string headwordsOnly;
        std::string allEntries;
        std::string entries;
        std::string senses;
    };

    Database database_;
    Queries queries_;
};

}  // namespace kelamor
