// Database and result sets on SQLite's C API.
#include "store/database.h"

#include "platform/steps.h"
#include "store/engine_error.h"
#include "store/turkish_collation.h"
#include "store/value_text.h"

#include <QFile>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace kelamor {

namespace {

// A lock held by another process makes a read wait this long before it fails, so that
// a busy file slows a lookup down but never hangs the window.
constexpr int kBusyTimeoutMs = 250;

// Byte 18 of the file header is 2 for a file in WAL mode.
bool isInWalMode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2;
}

QByteArray fileUri(const QString& path, bool readOnly, bool immutable) {
    // The path goes into a URI; percent-encoding keeps ?, # and % in it from being read
    // as URI syntax.
    QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/");
    if (readOnly) {
        uri += "?mode=ro";
        if (immutable) {
            uri += "&immutable=1";
        }
    }
    return uri;
}

}  // namespace

namespace {

// Finalizes a prepared statement.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares one statement; fails with the engine's message.
StatementHandle prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    StatementHandle statement(raw);
    check(rc, db);
    if (!statement) {
        fail("the query is empty");
    }
    return statement;
}

}  // namespace

// ---- the statement cache ----

// Released statements by their SQL text, at most two for each text and a few in all: the
// program runs a handful of distinct queries, and a caller that makes many (a limit typed
// anew each time) only finds its statements finalized instead of kept.
class StatementCache {
  public:
    // A kept statement of the query, reset and without bindings, or none.
    StatementHandle take(std::string_view sql) {
        const auto kept = std::find_if(idle_.begin(), idle_.end(), [&](const StatementHandle& s) {
            return std::string_view(sqlite3_sql(s.get())) == sql;
        });
        if (kept == idle_.end()) {
            return nullptr;
        }
        StatementHandle statement = std::move(*kept);
        idle_.erase(kept);
        return statement;
    }

    void keep(StatementHandle statement) {
        const std::string_view sql(sqlite3_sql(statement.get()));
        const auto copies =
            std::count_if(idle_.begin(), idle_.end(), [&](const StatementHandle& s) {
                return std::string_view(sqlite3_sql(s.get())) == sql;
            });
        if (copies < kCopiesOfOneQuery && idle_.size() < kCapacity) {
            idle_.push_back(std::move(statement));
        }
    }

  private:
    // Two of each: a result set's own, and the one that counts its rows.
    static constexpr std::ptrdiff_t kCopiesOfOneQuery = 2;
    static constexpr std::size_t kCapacity = 16;
    std::vector<StatementHandle> idle_;
};

namespace {

// Gives a result set's statement back to its connection's cache when the set is
// released; finalizes it when the connection has been closed since.
struct StatementReturn {
    std::weak_ptr<StatementCache> cache;
    void operator()(sqlite3_stmt* raw) const {
        StatementHandle statement(raw);
        // The reset ends the statement's read of the file, as finalizing it would.
        sqlite3_reset(raw);
        sqlite3_clear_bindings(raw);
        if (const std::shared_ptr<StatementCache> kept = cache.lock()) {
            kept->keep(std::move(statement));
        }
    }
};
using LeasedStatement = std::unique_ptr<sqlite3_stmt, StatementReturn>;

// A statement of the query from the cache, or a new one; the cache takes it back when
// it is released.
LeasedStatement leaseStatement(sqlite3* db, const std::shared_ptr<StatementCache>& cache,
                               std::string_view sql) {
    StatementHandle ready = cache ? cache->take(sql) : nullptr;
    return LeasedStatement(ready ? ready.release() : prepare(db, sql).release(),
                           StatementReturn{cache});
}

void bindTexts(sqlite3* db, sqlite3_stmt* statement, const std::vector<QByteArray>& parameters) {
    int index = 1;
    for (const QByteArray& utf8 : parameters) {
        check(sqlite3_bind_text(statement, index++, utf8.constData(), static_cast<int>(utf8.size()),
                                SQLITE_TRANSIENT),
              db);
    }
}

}  // namespace

// ---- ResultSet ----

class ResultSet::Lease {
  public:
    explicit Lease(LeasedStatement statement) : statement_(std::move(statement)) {}
    sqlite3_stmt* get() const { return statement_.get(); }
    // The cache the statement goes back to; none once the connection has been closed.
    std::shared_ptr<StatementCache> cache() const { return statement_.get_deleter().cache.lock(); }

  private:
    LeasedStatement statement_;
};

ResultSet::ResultSet() = default;
ResultSet::ResultSet(ResultSet&&) noexcept = default;
ResultSet& ResultSet::operator=(ResultSet&&) noexcept = default;
ResultSet::~ResultSet() = default;

ResultSet::ResultSet(std::unique_ptr<Lease> statement, sqlite3* db,
                     std::vector<QByteArray> parameters)
    : statement_(std::move(statement)), db_(db), parameters_(std::move(parameters)) {
    const int columns = sqlite3_column_count(statement_->get());
    columnNames_.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(statement_->get(), i);
        columnNames_.emplace_back(name != nullptr ? name : "");
    }
    stepToNextRow();
}

sqlite3_stmt* ResultSet::open() const {
    if (!statement_) {
        fail("the result set is not open");
    }
    return statement_->get();
}

void ResultSet::stepToNextRow() {
    const int rc = sqlite3_step(open());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        onRow_ = false;
        check(rc, db_);
    }
    onRow_ = rc == SQLITE_ROW;
    if (onRow_) {
        ++rowsSeen_;
    }
}

qint64 ResultSet::recordCount() const {
    open();
    return rowCount_ >= 0 ? rowCount_ : rowsSeen_;
}

std::optional<qint64> ResultSet::countBesideFirstRow() const {
    // The connection's cache goes with the connection: a set that outlived its
    // connection counts by stepping itself.
    const std::shared_ptr<StatementCache> cache = statement_->cache();
    if (!cache) {
        return std::nullopt;
    }
    qint64 rows = 0;
    const std::optional<StepFailed> failure = failureOf([&] {
        LeasedStatement counter = leaseStatement(db_, cache, sqlite3_sql(statement_->get()));
        bindTexts(db_, counter.get(), parameters_);
        for (int rc = sqlite3_step(counter.get()); rc != SQLITE_DONE;
             rc = sqlite3_step(counter.get())) {
            if (rc != SQLITE_ROW) {
                check(rc, db_);
            }
            ++rows;
        }
    });
    return failure ? std::nullopt : std::optional(rows);
}

void ResultSet::moveLast() {
    open();
    if (!onRow_ && rowsSeen_ == 0) {
        fail("no current record");
    }
    if (onRow_ && rowsSeen_ == 1) {
        // Still on the first row: a second statement of the same query counts the rows
        // while this one stays where it is. The read of the file that this statement
        // holds open covers the count, so both see the same rows, the count takes no
        // new lock on the file, and moveFirst has nothing to run again. When the count
        // cannot be had so, the set counts by stepping itself, as below.
        if (const std::optional<qint64> rows = countBesideFirstRow()) {
            onRow_ = false;
            parkedOnFirst_ = true;
            rowsSeen_ = *rows;
            rowCount_ = *rows;
            return;
        }
    }
    while (onRow_) {
        stepToNextRow();
    }
    rowCount_ = rowsSeen_;
}

void ResultSet::moveFirst() {
    sqlite3_stmt* statement = open();
    pastLast_ = false;
    if (parkedOnFirst_) {
        parkedOnFirst_ = false;
        onRow_ = true;
        rowsSeen_ = 1;
        return;
    }
    check(sqlite3_reset(statement), db_);
    rowsSeen_ = 0;
    stepToNextRow();
    if (!onRow_) {
        fail("no current record");
    }
}

void ResultSet::moveNext() {
    open();
    if (onRow_) {
        stepToNextRow();
        pastLast_ = !onRow_;
        return;
    }
    if (pastLast_ || rowsSeen_ == 0) {
        fail("no current record");
    }
    pastLast_ = true;
}

int ResultSet::columnIndex(std::string_view columnName) const {
    for (std::size_t i = 0; i < columnNames_.size(); ++i) {
        const std::string& name = columnNames_[i];
        if (name.size() == columnName.size() &&
            sqlite3_strnicmp(name.data(), columnName.data(), static_cast<int>(name.size())) == 0) {
            return static_cast<int>(i);
        }
    }
    fail("no column " + std::string(columnName) + " in the result set");
}

DictionaryValue ResultSet::value(std::string_view columnName) const {
    sqlite3_stmt* statement = open();
    if (!onRow_) {
        fail("no current record");
    }
    const int column = columnIndex(columnName);
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return DictionaryValue::null();
        case SQLITE_INTEGER:
            return DictionaryValue::integer(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return DictionaryValue::number(sqlite3_column_double(statement, column));
        default: {
            // Texts and blobs alike show as the text their bytes spell; bytes that are
            // not UTF-8 show as replacement characters.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const int size = sqlite3_column_bytes(statement, column);
            return DictionaryValue::text(QString::fromUtf8(bytes, size));
        }
    }
}

void ResultSet::close() {
    open();
    statement_.reset();
    onRow_ = false;
    parkedOnFirst_ = false;
}

// ---- WriteStatement ----

class WriteStatement::Prepared {
  public:
    explicit Prepared(StatementHandle statement) : statement_(std::move(statement)) {}
    sqlite3_stmt* get() const { return statement_.get(); }

  private:
    StatementHandle statement_;
};

WriteStatement::WriteStatement(WriteStatement&&) noexcept = default;
WriteStatement& WriteStatement::operator=(WriteStatement&&) noexcept = default;
WriteStatement::~WriteStatement() = default;

WriteStatement::WriteStatement(std::unique_ptr<Prepared> statement, sqlite3* db)
    : statement_(std::move(statement)), db_(db) {}

template <class Values>
void WriteStatement::runWith(const Values& values) {
    sqlite3_stmt* statement = statement_ ? statement_->get() : nullptr;
    if (statement == nullptr) {
        fail("the statement is not prepared");
    }
    check(sqlite3_reset(statement), db_);
    int index = 1;
    for (const DictionaryValue& value : values) {
        const int rc = value.visit([&](const auto& payload) {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, QString>) {
                const QByteArray utf8 = payload.toUtf8();
                return sqlite3_bind_text(statement, index, utf8.constData(),
                                         static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            } else if constexpr (std::is_same_v<Payload, qint64>) {
                return sqlite3_bind_int64(statement, index, payload);
            } else if constexpr (std::is_same_v<Payload, double>) {
                return sqlite3_bind_double(statement, index, payload);
            } else {
                return sqlite3_bind_null(statement, index);
            }
        });
        check(rc, db_);
        ++index;
    }
    check(sqlite3_step(statement), db_);
}

void WriteStatement::run(std::initializer_list<DictionaryValue> values) {
    runWith(values);
}
void WriteStatement::run(std::span<const DictionaryValue> values) {
    runWith(values);
}

// ---- Database ----

void Database::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

Database::Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::openWithFlags(const QString& path, int flags, bool immutable) {
    const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    const QByteArray uri = fileUri(path, readOnly, immutable);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    Database database;
    database.db_.reset(raw);
    check(rc, raw);
    database.statements_ = std::make_shared<StatementCache>();
    sqlite3_extended_result_codes(raw, 1);
    // A double-quoted name that names no column must be an error, not a string literal:
    // else a table without "CÜMLE" passes the check at open and every sense reads the
    // text CÜMLE. The schema of a file (its DDL) may still use such literals.
    check(sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr), raw);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    registerTurkishCollation(raw);
    registerValueTextFunction(raw);
    if (readOnly) {
        // Sorting and distinct work stays in memory: no temporary files anywhere.
        database.execute("PRAGMA query_only = 1; PRAGMA temp_store = MEMORY;");
    }
    return database;
}

Database Database::openReadOnly(const QString& path) {
    // A WAL file would want -wal and -shm files beside it even to be read; opened as
    // immutable it is read as it stands.
    return openWithFlags(path, SQLITE_OPEN_READONLY, isInWalMode(path));
}

Database Database::openForWriting(const QString& path) {
    return openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false);
}

sqlite3* Database::connection() const {
    if (!db_) {
        fail("the database is not open");
    }
    return db_.get();
}

ResultSet Database::openResultSet(std::string_view sql,
                                  std::initializer_list<QString> parameters) const {
    sqlite3* db = connection();
    LeasedStatement statement = leaseStatement(db, statements_, sql);
    std::vector<QByteArray> texts;
    texts.reserve(parameters.size());
    for (const QString& parameter : parameters) {
        texts.push_back(parameter.toUtf8());
    }
    bindTexts(db, statement.get(), texts);
    return ResultSet(std::make_unique<ResultSet::Lease>(std::move(statement)), db,
                     std::move(texts));
}

WriteStatement Database::prepareWrite(std::string_view sql) const {
    sqlite3* db = connection();
    return WriteStatement(std::make_unique<WriteStatement::Prepared>(prepare(db, sql)), db);
}

void Database::execute(const std::string& sql) const {
    sqlite3* db = connection();
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::unique_ptr<char, decltype(&sqlite3_free)> owned(message, &sqlite3_free);
    if (rc != SQLITE_OK) {
        fail(message != nullptr ? message : sqlite3_errstr(rc));
    }
}

QString Database::declaredType(std::string_view table, std::string_view column) const {
    const char* type = nullptr;
    const std::string tableName(table);
    const std::string columnName(column);
    check(
        sqlite3_table_column_metadata(connection(), nullptr, tableName.c_str(), columnName.c_str(),
                                      &type, nullptr, nullptr, nullptr, nullptr),
        db_.get());
    return QString::fromUtf8(type != nullptr ? type : "");
}

void Database::close() {
    connection();
    statements_.reset();
    db_.reset();
}

}  // namespace kelamor
