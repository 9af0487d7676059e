// The dictionary's tables, the check made when a file opens, and the lookup queries.
#include "store/dictionary.h"

#include "platform/steps.h"
#include "store/turkish_collation.h"
#include "store/value_text.h"

#include <QFile>

#include <sys/stat.h>

#include <string>
#include <utility>

namespace kelamor {

namespace {

constexpr std::string_view kWordMultColumns =
    "HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL";
constexpr std::string_view kSensesColumns =
    "WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, "
    "USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, \"CÜMLE\"";

// SQLite's rules for the affinity of a declared column type, as far as they matter
// here: with TEXT, INTEGER, REAL or NUMERIC affinity a comparison with a bound text
// finds the rows whose value reads as that text; without affinity it does not.
bool comparesWithTextDirectly(const QString& declaredType) {
    const QString type = declaredType.toUpper();
    const bool hasTypeWord = type.contains(u"INT") || type.contains(u"CHAR") ||
                             type.contains(u"CLOB") || type.contains(u"TEXT");
    return hasTypeWord || !(type.isEmpty() || type.contains(u"BLOB"));
}

// Joins the pieces of a query. (Appending keeps clear of a false -Wrestrict warning that
// GCC 12 gives for a literal + std::string in optimised builds.)
template <class... Pieces>
std::string sqlOf(const Pieces&... pieces) {
    std::string sql;
    (sql.append(pieces), ...);
    return sql;
}

std::string equalsParameter(const Database& database, std::string_view table,
                            std::string_view column, int parameter) {
    const std::string name(column);
    const std::string bound = sqlOf("?", std::to_string(parameter));
    if (comparesWithTextDirectly(database.declaredType(table, column))) {
        return sqlOf(name, " = ", bound);
    }
    // Without affinity the value is compared as the text the program shows for it: a
    // CAST would make the real 501.0 "501.0", while the list shows it, and the views
    // bind it, as "501".
    return sqlOf(kValueTextFunction, "(", name, ") = ", bound);
}

void checkColumns(const Database& database, std::string_view table, std::string_view columns) {
    // Preparing a query of every column the program reads fails with the engine's
    // own words ("no such table: SENSES", "no such column: MEANING", "file is not a
    // database") for a file that lacks one.
    std::string sql = "SELECT ";
    sql += columns;
    sql += " FROM ";
    sql += table;
    sql += " LIMIT 0";
    database.openResultSet(sql, {}).close();
}

// The headwords are read in the file's order (NOT INDEXED): the words' senses then lie
// in the order they are looked up, where the headword index's order would visit them
// at random and read the file many times over.
//
// Whether an index of SENSES begins with WORD_ID: without one, a look-up of one word's
// senses reads the whole table.
bool sensesAreIndexedByWord(const Database& database) {
    bool indexed = false;
    database.forEachRow(
        "SELECT 1 FROM pragma_index_list('SENSES') AS list, pragma_index_info(list.name) AS info "
        "WHERE info.seqno = 0 AND info.name = 'WORD_ID' LIMIT 1",
        {}, [&](std::span<const std::string_view>) { indexed = true; });
    return indexed;
}

// A query prepared as it is, or never prepared where SQLite would sort every row it gives
// before the first (no index of the file gives its order): a read from the end of a long
// list is then no quicker than one from its start, and sorting at every fill would not be.
Query unlessSorted(const Database& database, const std::string& sql) {
    bool sorts = false;
    database.forEachRow(
        sqlOf("EXPLAIN QUERY PLAN ", sql), {}, [&](std::span<const std::string_view> row) {
            sorts = sorts || (!row.empty() && row.back().find("TEMP B-TREE FOR ORDER BY") !=
                                                  std::string_view::npos);
        });
    return sorts ? Query() : database.prepareQuery(sql);
}

// The query of the forms the file lists, or none when the file has no FORMS table of the
// columns it reads, or an empty one: such a file is read as one without forms. Most files
// have the table and no row in it (only some sources list forms), and the root finder
// would otherwise run the query for every word it is given, which took two thirds of
// its time.
Query formsQuery(const Database& database) {
    Query query;
    const auto failure = failureOf([&] {
        bool listsForms = false;
        database.forEachRow("SELECT 1 FROM FORMS LIMIT 1", {},
                            [&](std::span<const std::string_view>) { listsForms = true; });
        if (!listsForms) {
            return;
        }
        query = database.prepareQuery(sqlOf(
            "SELECT W.HEAD_MULT, F.TAGS FROM FORMS AS F JOIN WORDMULT AS W ON W.WORD_ID = "
            "F.WORD_ID WHERE F.FORM = ?1 COLLATE ",
            std::string(kTurkishCollation), " AND W.",
            equalsParameter(database, "WORDMULT", "MULT_NO", 2), " ORDER BY W.HEAD_MULT, F.TAGS"));
    });
    if (failure) {
        qCDebug(lcSteps, "the file's forms are not read: %s", failure->what());
    }
    return query;
}

// Whether the rows that a mode lists are keyed: none without a WORD_ID (which ends a
// list at that row), and no two of the same WORD_ID and MULT_NO. Rows alike in all
// three listed columns are listed once, so that the rows may be more than the list;
// rows of one key that differ in their text or in the type of a value are listed each,
// but telling them apart would read them all, so any two rows of one key make the file
// unkeyed. The check is two counts of the table, of its rows and of its keys, and a look
// for a row without a WORD_ID on its index. The counts take longer than the count of a
// list, and run beside the lookups (ListedRowsCount) wherever they can.
ListedRowsCount::Queries listedRowsQueries(const Database& database, ListingMode mode) {
    const bool headwordsOnly = mode == ListingMode::HeadwordsOnly;
    const std::string filter =
        headwordsOnly ? sqlOf(" WHERE ", equalsParameter(database, "WORDMULT", "MULT_NO", 1))
                      : std::string();
    return {
        .rows = sqlOf("SELECT COUNT(*) FROM WORDMULT", filter),
        .keys =
            sqlOf("SELECT COUNT(*) FROM (SELECT DISTINCT ",
                  headwordsOnly ? "WORD_ID" : "WORD_ID, MULT_NO", " FROM WORDMULT", filter, ")"),
        .bound = headwordsOnly ? std::optional(QStringLiteral("0")) : std::nullopt,
    };
}

// Runs the headword query of a mode with the search text as ?1 and `last` as the last
// parameter: the headword mode's query binds "0" to ?2 between them.
ResultSet runInMode(ListingMode mode, const Query& headwordsOnly, const Query& allEntries,
                    const QString& searchText, const DictionaryValue& last) {
    const DictionaryValue text = DictionaryValue::text(searchText);
    if (mode == ListingMode::HeadwordsOnly) {
        return headwordsOnly.run({text, DictionaryValue::text(QStringLiteral("0")), last});
    }
    return allEntries.run({text, last});
}

std::size_t indexOf(ListingMode mode) {
    return mode == ListingMode::HeadwordsOnly ? 0 : 1;
}

}  // namespace

std::optional<Dictionary::FileStamp> Dictionary::stampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{
        .device = static_cast<quint64>(status.st_dev),
        .inode = static_cast<quint64>(status.st_ino),
        .size = static_cast<qint64>(status.st_size),
        .modifiedNs = static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 +
                      static_cast<qint64>(status.st_mtim.tv_nsec),
    };
}

Dictionary Dictionary::open(const QString& path) {
    Dictionary dictionary;
    dictionary.path_ = path;
    dictionary.opened_ = openAt(path);
    dictionary.opened_.generation = ++dictionary.opens_;
    return dictionary;
}

Dictionary::Opened Dictionary::openAt(const QString& path) {
    Opened opened;
    // Stamped before the open: a change made while it opens shows at the next query.
    opened.stamp = stampOf(path);
    opened.database = Database::openReadOnly(path);
    const Database& database = opened.database;
    checkColumns(database, "WORDMULT", kWordMultColumns);
    checkColumns(database, "SENSES", kSensesColumns);
    opened.info = readDictionaryInfo(database);
    const std::string collation(kTurkishCollation);
    const std::string rows = sqlOf(
        "HEAD_MULT, WORD_ID, MULT_NO FROM WORDMULT WHERE HEAD_MULT >= ?1 COLLATE ", collation);
    const std::string headwords = sqlOf("SELECT DISTINCT ", rows);
    const std::string keyedHeadwords = sqlOf("SELECT ", rows);
    const std::string headwordOrder =
        sqlOf(" ORDER BY HEAD_MULT COLLATE ", collation, ", WORD_ID, MULT_NO");
    const std::string reverseOrder =
        sqlOf(" ORDER BY HEAD_MULT COLLATE ", collation, " DESC, WORD_ID DESC, MULT_NO DESC");
    const std::string headwordsOnlyFilter = equalsParameter(database, "WORDMULT", "MULT_NO", 2);
    // The rows of the range, counted on the index alone: as many as the distinct rows
    // where the rows are keyed (see KeyCheck).
    const std::string rowsInRange =
        sqlOf("SELECT COUNT(*) AS ROWS FROM WORDMULT WHERE HEAD_MULT >= ?1 COLLATE ", collation);
    // The rows outside the range: those before the search text (counted up to a bound)
    // and those without a HEAD_MULT, which are in no range.
    const auto rowsOutside = [&](const std::string& filter, int bound) {
        return sqlOf(
            "SELECT (SELECT COUNT(*) FROM (SELECT 1 FROM WORDMULT WHERE HEAD_MULT < ?1 "
            "COLLATE ",
            collation, filter, " LIMIT ?", std::to_string(bound),
            ")) AS BEFORE, (SELECT COUNT(*) FROM WORDMULT WHERE HEAD_MULT IS NULL", filter,
            ") AS HEADLESS");
    };
    // SQLite reads a negative LIMIT as no limit.
    opened.queries = Queries{
        .headwordsOnly = database.prepareQuery(
            sqlOf(headwords, " AND ", headwordsOnlyFilter, headwordOrder, " LIMIT ?3")),
        .allEntries = database.prepareQuery(sqlOf(headwords, headwordOrder, " LIMIT ?2")),
        .headwordsOnlyKeyed = database.prepareQuery(
            sqlOf(keyedHeadwords, " AND ", headwordsOnlyFilter, headwordOrder, " LIMIT ?3")),
        .allEntriesKeyed = database.prepareQuery(sqlOf(keyedHeadwords, headwordOrder, " LIMIT ?2")),
        .headwordsOnlyFromEnd =
            unlessSorted(database, sqlOf(keyedHeadwords, " AND ", headwordsOnlyFilter, reverseOrder,
                                         " LIMIT -1 OFFSET ?3")),
        .allEntriesFromEnd =
            unlessSorted(database, sqlOf(keyedHeadwords, reverseOrder, " LIMIT -1 OFFSET ?2")),
        .headwordsOnlyCount =
            database.prepareQuery(sqlOf(rowsInRange, " AND ", headwordsOnlyFilter)),
        .allEntriesCount = database.prepareQuery(rowsInRange),
        .headwordsOnlyOutside =
            database.prepareQuery(rowsOutside(sqlOf(" AND ", headwordsOnlyFilter), 3)),
        .allEntriesOutside = database.prepareQuery(rowsOutside({}, 2)),
        .entries = database.prepareQuery(sqlOf("SELECT * FROM WORDMULT WHERE ",
                                               equalsParameter(database, "WORDMULT", "WORD_ID", 1),
                                               " ORDER BY MULT_NO")),
        .senses = database.prepareQuery(
            sqlOf("SELECT * FROM SENSES WHERE ", equalsParameter(database, "SENSES", "WORD_ID", 1),
                  " AND ", equalsParameter(database, "SENSES", "MULT_NO", 2),
                  " ORDER BY MULT_NO, SENSE_NO")),
        .forms = formsQuery(database),
        .headwordsWithParts =
            sqlOf("SELECT HEAD_MULT, ",
                  sensesAreIndexedByWord(database)
                      ? "(SELECT S.WORD_TYPE1 FROM SENSES AS S WHERE S.WORD_ID = W.WORD_ID AND "
                        "S.MULT_NO = W.MULT_NO ORDER BY S.SENSE_NO LIMIT 1)"
                      : "NULL",
                  " FROM WORDMULT AS W NOT INDEXED WHERE ",
                  equalsParameter(database, "WORDMULT", "MULT_NO", 1)),
    };
    return opened;
}

bool Dictionary::pathHolds(const Opened& opened) const {
    return opened.stamp && stampOf(path_) == opened.stamp;
}

void Dictionary::startCounting(const Opened& opened, ListingMode mode) const {
    Opened::ModeRows& listed = opened.listed[indexOf(mode)];
    if (!listed.known && !listed.counting && pathHolds(opened)) {
        // The all-entries counts of a file whose headword counts run take their turn
        // after them.
        const std::unique_ptr<ListedRowsCount>& headwords =
            opened.listed[indexOf(ListingMode::HeadwordsOnly)].counting;
        listed.counting = std::make_unique<ListedRowsCount>(
            path_, listedRowsQueries(opened.database, mode),
            mode == ListingMode::AllEntries ? headwords.get() : nullptr);
    }
}

void Dictionary::countListedRowsAhead() {
    countsAhead_ = true;
    // What cannot start now is counted when a long list asks for it.
    step([&] {
        const Opened& opened = current();
        if (opened.database.isOpen()) {
            startCounting(opened, ListingMode::HeadwordsOnly);
            startCounting(opened, ListingMode::AllEntries);
        }
    });
}

std::optional<Dictionary::Opened::ListedRows> Dictionary::listedRows(const Opened& opened,
                                                                     ListingMode mode) const {
    Opened::ModeRows& listed = opened.listed[indexOf(mode)];
    if (listed.known) {
        return listed.known;
    }
    startCounting(opened, mode);
    std::optional<ListedRowsCount::Counts> counts;
    if (listed.counting) {
        counts = listed.counting->wait();
        listed.counting.reset();
        // A file that took the open one's place meanwhile answered for itself.
        if (!pathHolds(opened)) {
            return std::nullopt;
        }
    }
    const Database& database = opened.database;
    if (!counts) {
        // The path holds another file, or the counts beside could not open it: the open
        // file counts for itself.
        const ListedRowsCount::Queries queries = listedRowsQueries(database, mode);
        counts = {countOf(database, queries.rows, queries.bound),
                  countOf(database, queries.keys, queries.bound)};
    }
    const bool everyRowHasAWord =
        countOf(database, "SELECT EXISTS (SELECT 1 FROM WORDMULT WHERE WORD_ID IS NULL)", {}) == 0;
    listed.known =
        Opened::ListedRows{counts->rows, counts->rows == counts->keys && everyRowHasAWord};
    return listed.known;
}

std::optional<qint64> Dictionary::countHeadwordRows(const QString& searchText,
                                                    ListingMode mode) const {
    const Opened& opened = current();
    const std::optional<Opened::ListedRows> listed = listedRows(opened, mode);
    if (!listed || !listed->keyed) {
        return std::nullopt;
    }
    // A list from early in the alphabet is counted as the rows of the whole table less
    // those before it, a step of the index each; a list from further on by its own rows.
    const qint64 mostBefore = listed->rows / 2 + 1;
    ResultSet outside =
        runInMode(mode, opened.queries.headwordsOnlyOutside, opened.queries.allEntriesOutside,
                  searchText, DictionaryValue::integer(mostBefore));
    const qint64 before = outside.value("BEFORE").joined().toLongLong();
    const qint64 rows = listed->rows - before - outside.value("HEADLESS").joined().toLongLong();
    outside.close();
    if (before < mostBefore && rows >= 0) {
        return rows;
    }
    const DictionaryValue text = DictionaryValue::text(searchText);
    ResultSet counted = mode == ListingMode::HeadwordsOnly
                            ? opened.queries.headwordsOnlyCount.run(
                                  {text, DictionaryValue::text(QStringLiteral("0"))})
                            : opened.queries.allEntriesCount.run({text});
    const qint64 inRange = counted.value("ROWS").joined().toLongLong();
    counted.close();
    return inRange;
}

std::function<bool()> Dictionary::openFileIntact() const {
    const std::optional<FileStamp> opened = current().stamp;
    return [path = path_, opened] {
        const std::optional<FileStamp> now = stampOf(path);
        const bool sameFile =
            opened && now && now->device == opened->device && now->inode == opened->inode;
        return !sameFile || now == opened;
    };
}

qint64 Dictionary::countHeadwords() const {
    qint64 count = 0;
    current().database.forEachRow(
        sqlOf("SELECT COUNT(*) FROM WORDMULT WHERE ",
              equalsParameter(current().database, "WORDMULT", "MULT_NO", 1)),
        {QStringLiteral("0")}, [&](std::span<const std::string_view> row) {
            count = QString::fromUtf8(row[0]).toLongLong();
        });
    return count;
}

const Dictionary::Opened& Dictionary::current() const {
    // A closed dictionary stays closed, and its queries fail.
    if (!opened_.database.isOpen() || snapshots_ > 0) {
        return opened_;
    }
    const std::optional<FileStamp> now = stampOf(path_);
    if (now == opened_.stamp || (refused_ && refused_->pathHeld == now)) {
        return opened_;
    }
    // A file moved away or deleted stays readable through the connection that has it
    // open, and a replacement that fails the checks (a half-copied file, another
    // program's) must not blank the views: the open one is kept until a good file comes.
    const auto failure = failureOf([&] {
        opened_ = openAt(path_);
        opened_.generation = ++opens_;
    });
    if (failure) {
        refused_ = Refusal{now};
        qCDebug(lcSteps, "the dictionary at the path cannot be opened, the open one is read: %s",
                failure->what());
    } else {
        refused_.reset();
        if (countsAhead_) {
            step([&] { startCounting(opened_, ListingMode::HeadwordsOnly); });
            step([&] { startCounting(opened_, ListingMode::AllEntries); });
        }
    }
    return opened_;
}

ResultSet Dictionary::headwords(const QString& searchText, ListingMode mode,
                                std::optional<qint64> rowLimit) const {
    const Queries& queries = current().queries;
    return runInMode(mode, queries.headwordsOnly, queries.allEntries, searchText,
                     DictionaryValue::integer(rowLimit.value_or(-1)));
}

ResultSet Dictionary::keyedHeadwords(const QString& searchText, ListingMode mode,
                                     qint64 rowLimit) const {
    const Queries& queries = current().queries;
    return runInMode(mode, queries.headwordsOnlyKeyed, queries.allEntriesKeyed, searchText,
                     DictionaryValue::integer(rowLimit));
}

ResultSet Dictionary::keyedHeadwordsFromEnd(const QString& searchText, ListingMode mode,
                                            qint64 skipped) const {
    const Queries& queries = current().queries;
    if (!queries.headwordsOnlyFromEnd.isPrepared() || !queries.allEntriesFromEnd.isPrepared()) {
        return {};
    }
    return runInMode(mode, queries.headwordsOnlyFromEnd, queries.allEntriesFromEnd, searchText,
                     DictionaryValue::integer(skipped));
}

ResultSet Dictionary::entriesOf(const QString& wordId) const {
    return current().queries.entries.run({DictionaryValue::text(wordId)});
}

ResultSet Dictionary::sensesOf(const QString& wordId, const QString& entryNumber) const {
    return current().queries.senses.run(
        {DictionaryValue::text(wordId), DictionaryValue::text(entryNumber)});
}

void Dictionary::readHeadwords(
    const std::function<void(std::string_view headword, std::string_view partOfSpeech)>& row)
    const {
    const Opened& opened = current();
    opened.database.forEachRow(opened.queries.headwordsWithParts, {QStringLiteral("0")},
                               [&](std::span<const std::string_view> cells) {
                                   if (cells.size() == 2) {
                                       row(cells[0], cells[1]);
                                   }
                               });
}

bool Dictionary::hasForms() const {
    return current().queries.forms.isPrepared();
}

ResultSet Dictionary::formsOf(const QString& form) const {
    return current().queries.forms.run(
        {DictionaryValue::text(form), DictionaryValue::text(QStringLiteral("0"))});
}

quint64 Dictionary::generation() const {
    return current().generation;
}

Dictionary::Snapshot Dictionary::snapshot() const {
    const Opened& opened = current();
    if (!opened.database.isOpen()) {
        return Snapshot(nullptr, ReadTransaction());
    }
    return Snapshot(this, opened.database.beginRead());
}

Dictionary::Snapshot::Snapshot(const Dictionary* dictionary, ReadTransaction transaction)
    : dictionary_(dictionary), transaction_(std::move(transaction)) {
    if (dictionary_ != nullptr) {
        ++dictionary_->snapshots_;
    }
}

Dictionary::Snapshot::Snapshot(Snapshot&& other) noexcept
    : dictionary_(std::exchange(other.dictionary_, nullptr)),
      transaction_(std::move(other.transaction_)) {}

Dictionary::Snapshot::~Snapshot() {
    // The read ends before the file may be checked again.
    transaction_ = ReadTransaction();
    if (dictionary_ != nullptr) {
        --dictionary_->snapshots_;
    }
}

}  // namespace kelamor
