// The dictionary file: its two tables as the program reads them, and the three queries
// of a lookup.
#pragma once

#include "store/database.h"
#include "store/dictionary_info.h"
#include "store/listed_rows.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    bool isOpen() const { return opened_.database.isOpen(); }

    // What the file says of itself (see DictionaryInfo), as read when it opened.
    const DictionaryInfo& info() const { return opened_.info; }
    // The number of headword rows (MULT_NO "0"), counted: for files that do not say.
    qint64 countHeadwords() const;

    // Each query reads the file as it is now: a file that was written, overwritten or
    // replaced since the last query is opened and checked anew first. When the path holds
    // no file any more, or one that fails the open, the queries go on reading the file
    // that is open, and a good file that appears at the path later is taken up.
    //
    // The distinct HEAD_MULT, WORD_ID, MULT_NO at or after `searchText` in Turkish order,
    // ordered by HEAD_MULT, WORD_ID, MULT_NO; at most `rowLimit` rows when given.
    ResultSet headwords(const QString& searchText, ListingMode mode,
                        std::optional<qint64> rowLimit) const;
    // How many rows headwords() gives for these without a row limit, counted on the
    // headword index without reading a row, so that a long list can be read as it is
    // shown. None for a file whose rows are not keyed (a row without a WORD_ID, or two
    // rows of the same WORD_ID and MULT_NO among those the mode lists), where the rows
    // listed may be fewer than the rows: such a list is read whole. The first count of a
    // mode after the file opens checks the table once (see countListedRowsAhead), which
    // takes about as long as reading the WORD_ID and MULT_NO of every row from their
    // index.
    std::optional<qint64> countHeadwordRows(const QString& searchText, ListingMode mode) const;
    // Starts the checks of the table that countHeadwordRows needs, for both modes, on
    // threads of their own, now and after each new open of the file: for a window that
    // may list many rows, so that its first long list need not wait for them. Never
    // fails: what cannot start now is checked when a long list asks for it.
    void countListedRowsAhead();
    // The rows of headwords() for a file whose rows the mode lists are keyed (where
    // countHeadwordRows gives a count), read without the fold of alike rows, which keyed
    // rows never are: a long read then keeps no record of the rows it has passed.
    ResultSet keyedHeadwords(const QString& searchText, ListingMode mode, qint64 rowLimit) const;
    // The same rows from the last one back, after the last `skipped` of them: keyed rows
    // have no ties in their order, so this is the reverse of keyedHeadwords. Opened
    // while a set of keyedHeadwords is read, it reads the same state of the file. A set
    // never filled for a file without an index in that order, which would sort every
    // row before the first.
    ResultSet keyedHeadwordsFromEnd(const QString& searchText, ListingMode mode,
                                    qint64 skipped) const;
    // Whether the file that is open is still as it was when this was asked; for a read
    // that goes on past the lookup that began it (a list read as it shows). A file
    // written over in place (its path names it still, with another size or time) reads
    // as changed: what was read of it before may no longer match what is read now. A
    // file moved away, deleted or replaced by another at its path is intact, as the open
    // file is read as it was.
    std::function<bool()> openFileIntact() const;
    // Every column of the rows of one word, ordered by MULT_NO.
    ResultSet entriesOf(const QString& wordId) const;
    // Every column of the senses of one entry, ordered by MULT_NO, then SENSE_NO.
    ResultSet sensesOf(const QString& wordId, const QString& entryNumber) const;

    // The root finder's reads.
    //
    // Every headword row (MULT_NO "0"): its HEAD_MULT and the WORD_TYPE1 of its first
    // sense, as UTF-8 in file order, handed to `row` one at a time. The part of speech is
    // empty where the entry has no sense, and for every row of a file without an index
    // of the senses by word, whose look-up of each row's first sense would not stay
    // linear.
    void readHeadwords(const std::function<void(std::string_view headword,
                                                std::string_view partOfSpeech)>& row) const;
    // Whether the file lists inflected forms of its words (the optional FORMS table, with
    // a row at least).
    bool hasForms() const;
    // The forms the file lists equal to `form` in Turkish order: the HEAD_MULT of the word
    // each is a form of, and the source's grammatical TAGS. Fails when the file has no
    // FORMS table.
    ResultSet formsOf(const QString& form) const;
    // A number that changes whenever the file is opened anew (a replaced file), so that
    // what was read from the file can be read again.
    quint64 generation() const;

    // Releases the file; closing a closed handle fails.
    void close() { opened_.database.close(); }

    // One state of the file for every query until the snapshot ends: the views of one
    // lookup read the same rows, and the file is checked and locked once for all of them
    // rather than at each query. The dictionary must outlive its snapshots.
    class Snapshot {
      public:
        Snapshot(Snapshot&& other) noexcept;
        Snapshot& operator=(Snapshot&&) = delete;
        ~Snapshot();

      private:
        friend class Dictionary;
        Snapshot(const Dictionary* dictionary, ReadTransaction transaction);
        const Dictionary* dictionary_ = nullptr;  // none: nothing to end
        ReadTransaction transaction_;
    };
    // On a closed dictionary the snapshot holds nothing, and the queries fail as ever.
    Snapshot snapshot() const;

  private:
    // The queries, prepared once at open for the column types of the file: a column is
    // compared with a bound text as "WORD_ID = ?1" where its type makes SQLite compare it
    // as the text it holds, else through VALUE_TEXT, the text the program gives its value,
    // which finds the same rows without the index.
    struct Queries {
        Query headwordsOnly;       // ?1 search text, ?2 "0", ?3 row limit (-1: none)
        Query allEntries;          // ?1 search text, ?2 row limit
        Query headwordsOnlyKeyed;  // as headwordsOnly, without DISTINCT
        Query allEntriesKeyed;     // as allEntries, without DISTINCT
        // As the keyed ones backwards, ?3 or ?2 the rows skipped; never prepared where no
        // index gives that order.
        Query headwordsOnlyFromEnd;
        Query allEntriesFromEnd;
        Query headwordsOnlyCount;        // ?1 search text, ?2 "0"
        Query allEntriesCount;           // ?1 search text
        Query headwordsOnlyOutside;      // ?1 search text, ?2 "0", ?3 most rows counted
        Query allEntriesOutside;         // ?1 search text, ?2 most rows counted
        Query entries;                   // ?1 word id
        Query senses;                    // ?1 word id, ?2 entry number
        Query forms;                     // ?1 form; never prepared for a file without FORMS
        std::string headwordsWithParts;  // ?1 "0"; run once per read of the lexicon
    };

    // What tells one version of the file from another: which file the path names, its
    // size and its modification time.
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    static std::optional<FileStamp> stampOf(const QString& path);

    // One open of the file: the connection, the queries prepared for its column types,
    // and the stamp of the file as it was when opened. The queries go before the
    // connection.
    struct Opened {
        Database database;
        Queries queries;
        std::optional<FileStamp> stamp;
        quint64 generation = 0;
        DictionaryInfo info;
        // What the headword mode and the all-entries mode list of the whole table (see
        // countHeadwordRows): once checked, or the counts that will tell it under way.
        struct ListedRows {
            qint64 rows = 0;
            bool keyed = false;
        };
        struct ModeRows {
            std::optional<ListedRows> known;
            std::unique_ptr<ListedRowsCount> counting;
        };
        mutable std::array<ModeRows, 2> listed;
    };
    static Opened openAt(const QString& path);
    // Whether the path still names the file that is open, as it was when opened.
    bool pathHolds(const Opened& opened) const;
    // Starts the counts of a mode's rows beside the open file, where the path holds it.
    void startCounting(const Opened& opened, ListingMode mode) const;
    // What the mode lists of the whole table, checked now where it is not known yet;
    // none when a file took the open one's place while it was checked.
    std::optional<Opened::ListedRows> listedRows(const Opened& opened, ListingMode mode) const;

    // The open of the file as it is now. SQLite keeps the pages and the schema it has
    // read, and trusts them as long as the change counter in the file's header stays the
    // same; a program that overwrites or replaces the file (a copy over it, another
    // build of the same dictionary) need not change that counter. So the file's stamp is
    // compared before each query, and a changed file is opened anew. The open is a
    // cache of the file, hence mutable: the queries stay const to their callers.
    const Opened& current() const;

    // What the path held when its file last failed to open: that file is not tried again
    // until the path holds another.
    struct Refusal {
        std::optional<FileStamp> pathHeld;  // none: no file at the path
    };

    QString path_;
    mutable Opened opened_;
    mutable std::optional<Refusal> refused_;  // none: no file refused since the last open
    // How many times a file was opened at the path.
    mutable quint64 opens_ = 0;
    // Snapshots in force: while there is one, the open file is read as it is.
    mutable int snapshots_ = 0;
    // Whether each open starts the counts of countHeadwordRows (countListedRowsAhead).
    bool countsAhead_ = false;
};

}  // namespace kelamor
