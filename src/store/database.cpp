// Database and result sets on SQLite's C API.
#include "store/database.h"

#include "platform/steps.h"
#include "store/engine_error.h"
#include "store/turkish_collation.h"
#include "store/value_text.h"

#include <QFile>
#include <QStringEncoder>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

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

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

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

// Runs one call into the engine that may compare texts in Turkish order, and gives its
// return code. A comparison that failed in it left the call's work out of that order (a
// row passed over or listed out of place, an index sorted wrong): the call then fails as
// it would had the engine itself run out of memory.
template <std::invocable Call>
int comparing(const CollationFailures& failures, Call&& call) {
    const std::uint64_t before = failures.count();
    const int rc = std::forward<Call>(call)();
    if (failures.count() != before) {
        fail(sqlite3_errstr(SQLITE_NOMEM));
    }
    return rc;
}

}  // namespace

// ---- the statement of a query ----

// The one statement of a query, and the number of the run that has it. A run ends the
// read of the run before it; the sets of older runs then find the statement taken.
class QueryStatement {
  public:
    QueryStatement(std::weak_ptr<sqlite3> connection, StatementHandle statement,
                   std::shared_ptr<const CollationFailures> collationFailures)
        : connection_(std::move(connection)),
          statement_(std::move(statement)),
          collationFailures_(std::move(collationFailures)) {}

    // A new run, with no values bound yet; fails when the connection has been closed.
    quint64 begin() {
        if (connection_.expired()) {
            fail("the database is not open");
        }
        reset();
        current_ = ++runs_;
        return current_;
    }

    // The statement while `run` has it, else none.
    sqlite3_stmt* statementOf(quint64 run) const {
        return run != 0 && run == current_ ? statement_.get() : nullptr;
    }

    // Steps the statement for `run`, which must have it.
    int step(quint64 run) const {
        sqlite3_stmt* statement = statementOf(run);
        return comparing(*collationFailures_, [&] { return sqlite3_step(statement); });
    }

    // Ends `run`, if it still has the statement.
    void end(quint64 run) {
        if (run != 0 && run == current_) {
            reset();
            current_ = 0;
        }
    }

  private:
    // The reset ends the statement's read of the file, as finalizing it would.
    void reset() {
        sqlite3_reset(statement_.get());
        sqlite3_clear_bindings(statement_.get());
    }

    std::weak_ptr<sqlite3> connection_;
    StatementHandle statement_;
    std::shared_ptr<const CollationFailures> collationFailures_;
    quint64 runs_ = 0;
    quint64 current_ = 0;  // 0: no run has it
};

namespace {

// Binds a value other than a text.
int bindValue(sqlite3_stmt* statement, int index, qint64 number) {
    return sqlite3_bind_int64(statement, index, number);
}
int bindValue(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}
int bindValue(sqlite3_stmt* statement, int index, std::monostate) {
    return sqlite3_bind_null(statement, index);
}

void bindValues(sqlite3_stmt* statement, std::span<const DictionaryValue> values) {
    sqlite3* db = sqlite3_db_handle(statement);
    int index = 1;
    for (const DictionaryValue& value : values) {
        const int rc = value.visit([&](const auto& payload) {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, QString>) {
                const QByteArray utf8 = payload.toUtf8();
                return sqlite3_bind_text(statement, index, utf8.constData(),
                                         static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            } else {
                return bindValue(statement, index, payload);
            }
        });
        check(rc, db);
        ++index;
    }
}

}  // namespace

// ---- ResultSet ----

ResultSet::Run::Run(std::shared_ptr<QueryStatement> query)
    : query_(std::move(query)), number_(query_->begin()) {}

ResultSet::Run::Run(Run&& other) noexcept
    : query_(std::move(other.query_)), number_(std::exchange(other.number_, 0)) {}

ResultSet::Run& ResultSet::Run::operator=(Run&& other) noexcept {
    if (this != &other) {
        end();
        query_ = std::move(other.query_);
        number_ = std::exchange(other.number_, 0);
    }
    return *this;
}

ResultSet::Run::~Run() {
    end();
}

sqlite3_stmt* ResultSet::Run::statement() const {
    return query_ ? query_->statementOf(number_) : nullptr;
}

int ResultSet::Run::step() const {
    return query_->step(number_);
}

void ResultSet::Run::end() {
    if (query_) {
        query_->end(number_);
        query_.reset();
    }
    number_ = 0;
}

ResultSet::ResultSet() = default;
ResultSet::ResultSet(ResultSet&&) noexcept = default;
ResultSet& ResultSet::operator=(ResultSet&&) noexcept = default;
ResultSet::~ResultSet() = default;

ResultSet::ResultSet(Run run) : run_(std::move(run)) {
    sqlite3_stmt* statement = open();
    const int columns = sqlite3_column_count(statement);
    columnNames_.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        columnNames_.emplace_back(name != nullptr ? name : "");
    }
    stepToNextRow();
}

bool ResultSet::isOpen() const {
    return run_.statement() != nullptr;
}

sqlite3_stmt* ResultSet::open() const {
    sqlite3_stmt* statement = run_.statement();
    if (statement == nullptr) {
        fail("the result set is not open");
    }
    return statement;
}

void ResultSet::stepToNextRow() {
    sqlite3_stmt* statement = open();
    if (onKeptRows_) {
        ++keptRow_;
        onRow_ = keptRow_ < keptRows_.size();
    } else {
        onRow_ = false;  // a step that fails leaves the set on no row
        onRow_ = check(run_.step(), sqlite3_db_handle(statement)) == SQLITE_ROW;
    }
    if (onRow_) {
        ++rowsSeen_;
    }
}

qint64 ResultSet::recordCount() const {
    open();
    return rowCount_ >= 0 ? rowCount_ : rowsSeen_;
}

void ResultSet::moveLast() {
    open();
    if (!onRow_ && rowsSeen_ == 0) {
        fail("no current record");
    }
    if (onRow_ && rowsSeen_ == 1 && !onKeptRows_) {
        // Still on the first row. The views count a set and then read it from the
        // first row, so a set of a few rows is read once, to its end, and kept: moveFirst
        // then starts over the kept rows without running the query again, and the count
        // and the rows come from one read of the file. A longer set is counted on to its
        // end, and moveFirst runs its query again.
        constexpr std::size_t kRowsKept = 1024;
        std::vector<std::vector<DictionaryValue>> rows;
        const int columns = static_cast<int>(columnNames_.size());
        while (onRow_ && rows.size() < kRowsKept) {
            std::vector<DictionaryValue>& row = rows.emplace_back();
            row.reserve(columnNames_.size());
            for (int column = 0; column < columns; ++column) {
                row.push_back(columnValue(column));
            }
            stepToNextRow();
        }
        if (!onRow_) {
            keptRows_ = std::move(rows);
            onKeptRows_ = true;
            keptRow_ = keptRows_.size();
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
    rowsSeen_ = 0;
    if (onKeptRows_) {
        keptRow_ = 0;
        onRow_ = !keptRows_.empty();
        rowsSeen_ = onRow_ ? 1 : 0;
    } else {
        check(sqlite3_reset(statement), sqlite3_db_handle(statement));
        stepToNextRow();
    }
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
    open();
    if (!onRow_) {
        fail("no current record");
    }
    return columnValue(columnIndex(columnName));
}

DictionaryValue ResultSet::columnValue(int column) const {
    if (onKeptRows_) {
        return keptRows_[keptRow_][static_cast<std::size_t>(column)];
    }
    sqlite3_stmt* statement = run_.statement();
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
    run_.end();
    onRow_ = false;
    onKeptRows_ = false;
    keptRows_.clear();
}

// ---- WriteStatement ----

WriteStatement::WriteStatement(WriteStatement&&) noexcept = default;
WriteStatement& WriteStatement::operator=(WriteStatement&&) noexcept = default;
WriteStatement::~WriteStatement() = default;

WriteStatement::WriteStatement(StatementHandle statement, sqlite3* db,
                               std::shared_ptr<const CollationFailures> collationFailures)
    : statement_(std::move(statement)), db_(db), collationFailures_(std::move(collationFailures)) {}

void WriteStatement::run(std::initializer_list<DictionaryValue> values) {
    run(std::span<const DictionaryValue>(values.begin(), values.size()));
}

void WriteStatement::run(std::span<const DictionaryValue> values) {
    row_.clear();
    for (const DictionaryValue& value : values) {
        row_.add(value);
    }
    run(row_, 0, row_.size());
}

void WriteStatement::run(const EncodedValues& values, std::size_t first, std::size_t count) {
    sqlite3_stmt* statement = statement_.get();
    if (statement == nullptr) {
        fail("the statement is not prepared");
    }
    check(sqlite3_reset(statement), db_);
    const std::span<const EncodedValues::Value> row =
        std::span(values.values_).subspan(first, count);
    int index = 1;
    for (const EncodedValues::Value& value : row) {
        const int rc = std::visit(
            [&](const auto& payload) {
                using Payload = std::decay_t<decltype(payload)>;
                if constexpr (std::is_same_v<Payload, EncodedValues::Text>) {
                    // The buffer is never empty, so even an empty text has a pointer
                    // (a null one would bind Null), and it stays as it is until the
                    // values change, after the run.
                    return sqlite3_bind_text(statement, index,
                                             values.texts_.data() + payload.offset,
                                             static_cast<int>(payload.length), SQLITE_STATIC);
                } else {
                    return bindValue(statement, index, payload);
                }
            },
            value);
        if (rc != SQLITE_OK) {
            check(rc, db_);
        }
        ++index;
    }
    check(comparing(*collationFailures_, [&] { return sqlite3_step(statement); }), db_);
}

// ---- EncodedValues ----

namespace {

// Writes the text in UTF-8 at `out`, and returns the end. Most texts of a dictionary
// are short and ASCII, and so encoded by a copy in line; where a text leaves ASCII, the
// rest goes to Qt's encoder, which costs more to set up than a short text costs to copy.
char* encodeUtf8(QStringView text, char* out) {
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    qsizetype ascii = 0;
    while (ascii < size && units[ascii] < 0x80) {
        out[ascii] = static_cast<char>(units[ascii]);
        ++ascii;
    }
    if (ascii == size) {
        return out + size;
    }
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return encoder.appendToBuffer(out + ascii, text.sliced(ascii));
}

}  // namespace

void EncodedValues::add(BorrowedValue value) {
    std::visit(
        [&](const auto& payload) {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, QStringView>) {
                // Each UTF-16 unit takes at most three bytes. The buffer only grows, and
                // by doubling, so a text costs no allocation once it has its size.
                const std::size_t most = 3 * static_cast<std::size_t>(payload.size());
                if (texts_.size() < used_ + most + 1) {
                    texts_.resize(std::max(2 * texts_.size(), used_ + most + 1));
                }
                char* const start = texts_.data() + used_;
                const auto length = static_cast<std::size_t>(encodeUtf8(payload, start) - start);
                values_.emplace_back(Text{used_, length});
                used_ += length;
            } else {
                values_.emplace_back(payload);
            }
        },
        value);
}

void EncodedValues::add(const DictionaryValue& value) {
    value.visit([&](const auto& payload) {
        using Payload = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<Payload, QString>) {
            add(BorrowedValue(QStringView(payload)));
        } else {
            add(BorrowedValue(payload));
        }
    });
}

void EncodedValues::clear() {
    values_.clear();
    used_ = 0;
}

// ---- Query ----

Query::Query() = default;
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;
Query::~Query() = default;

Query::Query(std::shared_ptr<QueryStatement> statement) : statement_(std::move(statement)) {}

ResultSet Query::run(std::initializer_list<DictionaryValue> parameters) const {
    return runWith(std::span<const DictionaryValue>(parameters.begin(), parameters.size()));
}

ResultSet Query::runWith(std::span<const DictionaryValue> parameters) const {
    if (!statement_) {
        fail("the query is not prepared");
    }
    ResultSet::Run run(statement_);
    bindValues(run.statement(), parameters);
    return ResultSet(std::move(run));
}

// ---- ReadTransaction ----

ReadTransaction::ReadTransaction(std::shared_ptr<sqlite3> connection)
    : connection_(std::move(connection)) {}
ReadTransaction::ReadTransaction(ReadTransaction&&) noexcept = default;

ReadTransaction& ReadTransaction::operator=(ReadTransaction&& other) noexcept {
    if (this != &other) {
        end();
        connection_ = std::move(other.connection_);
    }
    return *this;
}

ReadTransaction::~ReadTransaction() {
    end();
}

void ReadTransaction::end() {
    if (!connection_) {
        return;
    }
    // A read commits nothing; should the commit fail, the rollback still ends the read,
    // so that no lock on the file outlasts the transaction.
    if (sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    connection_.reset();
}

// ---- Database ----

Database::Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::openWithFlags(const QString& path, int flags, bool immutable) {
    // SQLite counts the memory it holds under one lock of the whole process, taken at
    // every allocation: reads on two threads (the counts beside a lookup) then take turns
    // at it and run four times as long as one alone. Nothing here reads those figures,
    // so every program turns the count off before its first open.
    // (The engine takes the setting only before it starts; after, it keeps its count.)
    static const bool memoryNotCounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    static_cast<void>(memoryNotCounted);
    const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    const QByteArray uri = fileUri(path, readOnly, immutable);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    Database database;
    database.db_ = std::shared_ptr<sqlite3>(raw, &sqlite3_close_v2);
    check(rc, raw);
    sqlite3_extended_result_codes(raw, 1);
    // A double-quoted name that names no column must be an error, not a string literal:
    // else a table without "CÜMLE" passes the check at open and every sense reads the
    // text CÜMLE. The schema of a file (its DDL) may still use such literals.
    check(sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr), raw);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    database.collationFailures_ = registerTurkishCollation(raw);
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
    return openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                         false);
}

Database Database::openTemporary() {
    // An empty name is the engine's own temporary database.
    return openWithFlags(QString(),
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, false);
}

sqlite3* Database::connection() const {
    if (!db_) {
        fail("the database is not open");
    }
    return db_.get();
}

void Database::stopWhen(const std::atomic<bool>& stop) const {
    // SQLite asks the handler every so many steps of a statement; a few thousand steps
    // take microseconds, so a stop takes effect at once.
    constexpr int kStepsBetweenLooks = 4096;
    sqlite3_progress_handler(
        connection(), kStepsBetweenLooks,
        [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(&stop));
}

Query Database::prepareQuery(std::string_view sql) const {
    return Query(
        std::make_shared<QueryStatement>(db_, prepare(connection(), sql), collationFailures_));
}

ResultSet Database::openResultSet(std::string_view sql,
                                  std::initializer_list<QString> parameters) const {
    const Query query = prepareQuery(sql);
    std::vector<DictionaryValue> values;
    values.reserve(parameters.size());
    for (const QString& parameter : parameters) {
        values.push_back(DictionaryValue::text(parameter));
    }
    return query.runWith(values);
}

void Database::forEachRow(std::string_view sql, std::initializer_list<QString> parameters,
                          const std::function<void(std::span<const std::string_view>)>& row) const {
    sqlite3* db = connection();
    const StatementHandle statement = prepare(db, sql);
    std::vector<DictionaryValue> values;
    values.reserve(parameters.size());
    for (const QString& parameter : parameters) {
        values.push_back(DictionaryValue::text(parameter));
    }
    bindValues(statement.get(), values);
    const int columns = sqlite3_column_count(statement.get());
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns));
    const auto step = [&] { return sqlite3_step(statement.get()); };
    while (check(comparing(*collationFailures_, step), db) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
            const int bytes = sqlite3_column_bytes(statement.get(), column);
            cells[static_cast<std::size_t>(column)] =
                text != nullptr ? std::string_view(text, static_cast<std::size_t>(bytes))
                                : std::string_view();
        }
        row(cells);
    }
}

ReadTransaction Database::beginRead() const {
    sqlite3* db = connection();
    if (sqlite3_get_autocommit(db) == 0) {
        return {};  // inside a transaction already, which this read is part of
    }
    execute("BEGIN");
    return ReadTransaction(db_);
}

WriteStatement Database::prepareWrite(std::string_view sql) const {
    sqlite3* db = connection();
    return WriteStatement(prepare(db, sql), db, collationFailures_);
}

void Database::execute(const std::string& sql) const {
    sqlite3* db = connection();
    std::unique_ptr<char, decltype(&sqlite3_free)> message(nullptr, &sqlite3_free);
    const int rc = comparing(*collationFailures_, [&] {
        char* text = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &text);
        message.reset(text);
        return result;
    });
    if (rc != SQLITE_OK) {
        fail(message ? message.get() : sqlite3_errstr(rc));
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
    db_.reset();
    collationFailures_.reset();
}

bool Database::outOfMemory() const {
    return db_ && (engineOutOfMemory(db_.get()) || collationFailures_->count() > 0);
}

}  // namespace kelamor
