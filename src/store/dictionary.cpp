// The dictionary's tables, the check made when a file opens, and the lookup queries.
#include "store/dictionary.h"

#include "platform/steps.h"
#include "store/turkish_collation.h"
#include "store/value_text.h"

#include <QFile>

#include <sys/stat.h>

#include <future>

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

// The query of the forms the file lists, or none when the file has no FORMS table of the
// columns it reads: such a file is read as one without forms.
Query formsQuery(const Database& database) {
    Query query;
    const auto failure = failureOf([&] {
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

// The first column of a query's one row as a number; a query of the headword mode binds
// "0" to ?1.
qint64 countOf(const Database& database, const std::string& sql, ListingMode mode) {
    qint64 count = -1;
    const auto answer = [&](std::span<const std::string_view> row) {
        count = QString::fromUtf8(row[0]).toLongLong();
    };
    if (mode == ListingMode::HeadwordsOnly) {
        database.forEachRow(sql, {QStringLiteral("0")}, answer);
    } else {
        database.forEachRow(sql, {}, answer);
    }
    return count;
}

// Whether the rows that a mode lists are keyed: none without a WORD_ID (which ends a
// list at that row), and no two of the same WORD_ID and MULT_NO. Rows alike in all
// three listed columns are listed once, so that the rows may be more than the list;
// rows of one key that differ in their text or in the type of a value are listed each,
// but telling them apart would read them all, so any two rows of one key make the file
// unkeyed. The check is two counts of the table, of its rows and of its keys, which take
// longer than the count of a list: they run beside it, each on a connection of its own
// to `path` when given (the file at the path is the one open).
class KeyCheck {
  public:
    KeyCheck(const Database& database, ListingMode mode, const std::optional<QString>& path)
        : database_(database), mode_(mode) {
        const std::string filter =
            mode == ListingMode::HeadwordsOnly
                ? sqlOf(" WHERE ", equalsParameter(database, "WORDMULT", "MULT_NO", 1))
                : std::string();
        rowsSql_ = sqlOf("SELECT COUNT(*) FROM WORDMULT", filter);
        keysSql_ = sqlOf("SELECT COUNT(*) FROM (SELECT DISTINCT ",
                         mode == ListingMode::HeadwordsOnly ? "WORD_ID" : "WORD_ID, MULT_NO",
                         " FROM WORDMULT", filter, ")");
        if (path) {
            rows_ = beside(*path, rowsSql_);
            keys_ = beside(*path, keysSql_);
        }
    }

    bool keyed() {
        const qint64 rows = rows_.valid() ? rows_.get() : countOf(database_, rowsSql_, mode_);
        const qint64 keys = keys_.valid() ? keys_.get() : countOf(database_, keysSql_, mode_);
        return rows == keys &&
               countOf(database_, "SELECT EXISTS (SELECT 1 FROM WORDMULT WHERE WORD_ID IS NULL)",
                       ListingMode::AllEntries) == 0;
    }

  private:
    std::future<qint64> beside(const QString& path, const std::string& sql) const {
        return std::async(std::launch::async, [path, sql, mode = mode_] {
            return countOf(Database::openReadOnly(path), sql, mode);
        });
    }

    const Database& database_;
    ListingMode mode_;
    std::string rowsSql_;
    std::string keysSql_;
    std::future<qint64> rows_;
    std::future<qint64> keys_;
};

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
    const std::string headwordsOnlyFilter = equalsParameter(database, "WORDMULT", "MULT_NO", 2);
    // The rows of the range, counted on the index alone: as many as the distinct rows
    // where the rows are keyed (see KeyCheck).
    const std::string rowsInRange =
        sqlOf("SELECT COUNT(*) AS ROWS FROM WORDMULT WHERE HEAD_MULT >= ?1 COLLATE ", collation);
    // SQLite reads a negative LIMIT as no limit.
    opened.queries = Queries{
        .headwordsOnly = database.prepareQuery(
            sqlOf(headwords, " AND ", headwordsOnlyFilter, headwordOrder, " LIMIT ?3")),
        .allEntries = database.prepareQuery(sqlOf(headwords, headwordOrder, " LIMIT ?2")),
        .headwordsOnlyKeyed = database.prepareQuery(
            sqlOf(keyedHeadwords, " AND ", headwordsOnlyFilter, headwordOrder, " LIMIT ?3")),
        .allEntriesKeyed = database.prepareQuery(sqlOf(keyedHeadwords, headwordOrder, " LIMIT ?2")),
        .headwordsOnlyCount =
            database.prepareQuery(sqlOf(rowsInRange, " AND ", headwordsOnlyFilter)),
        .allEntriesCount = database.prepareQuery(rowsInRange),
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

std::optional<qint64> Dictionary::countHeadwordRows(const QString& searchText,
                                                    ListingMode mode) const {
    const Opened& opened = current();
    std::optional<bool>& keyed = opened.rowsKeyed[mode == ListingMode::HeadwordsOnly ? 0 : 1];
    std::optional<KeyCheck> check;
    const auto pathHoldsTheFile = [&] { return opened.stamp && stampOf(path_) == opened.stamp; };
    const bool checkedBeside = !keyed && pathHoldsTheFile();
    if (!keyed) {
        check.emplace(opened.database, mode, checkedBeside ? std::optional(path_) : std::nullopt);
    }
    const DictionaryValue text = DictionaryValue::text(searchText);
    ResultSet counted = mode == ListingMode::HeadwordsOnly
                            ? opened.queries.headwordsOnlyCount.run(
                                  {text, DictionaryValue::text(QStringLiteral("0"))})
                            : opened.queries.allEntriesCount.run({text});
    const qint64 rows = counted.value("ROWS").joined().toLongLong();
    counted.close();
    if (check) {
        const bool answer = check->keyed();
        // A file that took the open one's place meanwhile answered for itself.
        if (checkedBeside && !pathHoldsTheFile()) {
            return std::nullopt;
        }
        keyed = answer;
    }
    return *keyed ? std::optional(rows) : std::nullopt;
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
    }
    return opened_;
}

ResultSet Dictionary::headwords(const QString& searchText, ListingMode mode,
                                std::optional<qint64> rowLimit) const {
    const Queries& queries = current().queries;
    const DictionaryValue text = DictionaryValue::text(searchText);
    const DictionaryValue limit = DictionaryValue::integer(rowLimit.value_or(-1));
    if (mode == ListingMode::HeadwordsOnly) {
        return queries.headwordsOnly.run({text, DictionaryValue::text(QStringLiteral("0")), limit});
    }
    return queries.allEntries.run({text, limit});
}

ResultSet Dictionary::keyedHeadwords(const QString& searchText, ListingMode mode,
                                     qint64 rowLimit) const {
    const Queries& queries = current().queries;
    const DictionaryValue text = DictionaryValue::text(searchText);
    const DictionaryValue limit = DictionaryValue::integer(rowLimit);
    if (mode == ListingMode::HeadwordsOnly) {
        return queries.headwordsOnlyKeyed.run(
            {text, DictionaryValue::text(QStringLiteral("0")), limit});
    }
    return queries.allEntriesKeyed.run({text, limit});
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
