// The database engine as the program uses it: a read-only connection, queries prepared
// once and run many times, result sets with the moves and reads of a cursor, and read
// transactions that give several queries one state of the file.
//
// A result set is a forward cursor over one prepared statement. It answers "are there
// rows" from the first row alone and counts the rows only when asked to move to the
// last one, so a query costs what the view reads of it; a short set counted so is kept,
// and read again from memory. A lookup asks the same few queries every time, and
// preparing them would cost more than running them: the dictionary prepares them at
// open, and each keeps its one statement for the next run.
#pragma once

#include "store/dictionary_value.h"
#include "store/engine_error.h"

#include <QString>
#include <QStringView>

#include <atomic>

#include <functional>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kelamor {

// Finalizes a prepared statement: the owner of every statement is a StatementHandle.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The one statement of a query and the run that has it; a detail of database.cpp.
class QueryStatement;
class CollationFailures;

class ResultSet {
  public:
    // A handle that was never filled.
    ResultSet();
    ResultSet(ResultSet&&) noexcept;
    // Filling a handle releases the set it held.
    ResultSet& operator=(ResultSet&&) noexcept;
    ~ResultSet();

    // False once closed, and once its query has been run again.
    bool isOpen() const;

    // Right after the open: greater than zero exactly when there are rows. After
    // moveLast: the number of rows.
    qint64 recordCount() const;
    // Counts the rows; the cursor then stands past the last one until moveFirst.
    void moveLast();
    // Back to the first row.
    void moveFirst();
    // One row on; one move past the last row succeeds, a second one fails.
    void moveNext();

    // The value of a column of the current row, by its upper-case name.
    DictionaryValue value(std::string_view columnName) const;

    // Releases the set; closing a closed or never-filled set fails.
    void close();

  private:
    friend class Query;
    // The set's run of its query's statement. Its end (on close, on destruction, when the
    // handle is filled anew) ends the statement's read of the file, unless a newer run of
    // the query has the statement already.
    class Run {
      public:
        Run() = default;
        explicit Run(std::shared_ptr<QueryStatement> query);
        Run(Run&& other) noexcept;
        Run& operator=(Run&& other) noexcept;
        ~Run();

        // The statement, or none when the run has ended or a newer one has begun.
        sqlite3_stmt* statement() const;
        // Steps the statement, which the run must have; see sqlite3_step.
        int step() const;
        void end();

      private:
        std::shared_ptr<QueryStatement> query_;
        quint64 number_ = 0;
    };
    explicit ResultSet(Run run);

    sqlite3_stmt* open() const;  // fails when the set is closed
    void stepToNextRow();
    // The current row's value of a column, from the statement or from the kept rows.
    DictionaryValue columnValue(int column) const;
    int columnIndex(std::string_view columnName) const;

    Run run_;
    std::vector<std::string> columnNames_;
    bool onRow_ = false;     // the cursor stands on a row
    bool pastLast_ = false;  // the one move past the last row has been made
    qint64 rowsSeen_ =
        0;  // the rows the cursor has stood on, as the count before moveLast gives them
    qint64 rowCount_ = -1;  // known after moveLast
    // The rows that moveLast read from the first to the last, when they were few: the
    // cursor then moves over these, and the query is not run again.
    std::vector<std::vector<DictionaryValue>> keptRows_;
    bool onKeptRows_ = false;
    std::size_t keptRow_ = 0;
};

// A query prepared once and run many times, on one statement: each run takes it, and a
// set of an earlier run that is still open reads as closed from then on. The program's
// views close each set before the next run of its query.
class Query {
  public:
    // A query that was never prepared; running it fails.
    Query();
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    ~Query();

    bool isPrepared() const { return statement_ != nullptr; }

    // Runs the query with ?1 to ?n bound to the values in order (texts, numbers, Null).
    ResultSet run(std::initializer_list<DictionaryValue> parameters) const;

  private:
    friend class Database;
    explicit Query(std::shared_ptr<QueryStatement> statement);
    ResultSet runWith(std::span<const DictionaryValue> parameters) const;

    std::shared_ptr<QueryStatement> statement_;
};

// A read transaction: while it lasts, every query of its connection reads one and the
// same state of the file, under one lock taken by the first of them. Ending it (its
// destruction) ends the read; a transaction begun inside another is part of that one.
class ReadTransaction {
  public:
    // A transaction that holds nothing.
    ReadTransaction() = default;
    ReadTransaction(ReadTransaction&&) noexcept;
    ReadTransaction& operator=(ReadTransaction&&) noexcept;
    ~ReadTransaction();

  private:
    friend class Database;
    explicit ReadTransaction(std::shared_ptr<sqlite3> connection);
    void end();

    std::shared_ptr<sqlite3> connection_;  // none: nothing to end
};

// A value to be written, borrowed from its owner only until it is added to
// EncodedValues: Null, a text, an integer or a number.
using BorrowedValue = std::variant<std::monostate, QStringView, qint64, double>;

// Values gathered for the runs of a write statement, their texts already in UTF-8 in one
// buffer of their own: the strings they came from need not outlive add(), and a run binds
// them without a copy or an allocation. An import writes millions of rows, and a row's
// own values, counted, copied and freed one by one, cost as much as the engine's insert.
class EncodedValues {
  public:
    void add(BorrowedValue value);
    void add(const DictionaryValue& value);

    std::size_t size() const { return values_.size(); }
    void clear();

  private:
    friend class WriteStatement;
    struct Text {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    using Value = std::variant<std::monostate, Text, qint64, double>;

    std::vector<Value> values_;
    std::vector<char> texts_ = std::vector<char>(1);  // never empty: see bind
    std::size_t used_ = 0;                            // of texts_
};

// A statement that the tools which write dictionaries run many times with new values.
class WriteStatement {
  public:
    WriteStatement(WriteStatement&&) noexcept;
    WriteStatement& operator=(WriteStatement&&) noexcept;
    ~WriteStatement();

    // Binds the values to ?1 .. ?n (texts, numbers, Null) and runs the statement once.
    void run(std::initializer_list<DictionaryValue> values);
    void run(std::span<const DictionaryValue> values);
    // The same with `count` values of `values` from `first` on.
    void run(const EncodedValues& values, std::size_t first, std::size_t count);

  private:
    friend class Database;
    WriteStatement(StatementHandle statement, sqlite3* db,
                   std::shared_ptr<const CollationFailures> collationFailures);

    StatementHandle statement_;
    sqlite3* db_ = nullptr;
    std::shared_ptr<const CollationFailures> collationFailures_;
    EncodedValues row_;  // the values of a run given as DictionaryValues
};

class Database {
  public:
    // A closed handle.
    Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Opens the file read-only: it is never written, and no journal or WAL file is made
    // beside it. Fails with the engine's message.
    static Database openReadOnly(const QString& path);
    // Opens or creates a file for writing; for the tools that build dictionaries.
    static Database openForWriting(const QString& path);
    // Opens a private database of the writer's own, in a file of the temporary folder
    // that the engine deletes as it makes it: nothing of it outlives the connection.
    static Database openTemporary();
    bool isOpen() const { return db_ != nullptr; }

    // Prepares a query to run many times. Fails with the engine's message.
    Query prepareQuery(std::string_view sql) const;
    // Runs a query once, with each parameter bound as text, ?1 to ?n in order.
    ResultSet openResultSet(std::string_view sql, std::initializer_list<QString> parameters) const;
    // Runs a query once with each parameter bound as text, and hands every row's columns
    // to `row` as UTF-8 (Null as the empty text), valid during the call: for reading a
    // whole table without making a value of each cell.
    void forEachRow(std::string_view sql, std::initializer_list<QString> parameters,
                    const std::function<void(std::span<const std::string_view>)>& row) const;
    // Begins a read transaction, or joins the one that is open.
    ReadTransaction beginRead() const;
    // Prepares a statement to run many times (the tools' inserts).
    WriteStatement prepareWrite(std::string_view sql) const;
    // Runs statements that return no rows (the tools' schema and data scripts).
    void execute(const std::string& sql) const;
    // The declared type of a column, as the file's schema gives it.
    QString declaredType(std::string_view table, std::string_view column) const;
    // Makes every query of the connection fail (as interrupted) once `stop` is set, also
    // one that is running: for a read on a thread of its own that may no longer be
    // wanted. The flag must outlive the connection.
    void stopWhen(const std::atomic<bool>& stop) const;

    // Releases the file; closing a closed handle fails.
    void close();
    // Whether the last of the engine's failures on the connection was for want of
    // memory, or any comparison in Turkish order failed so (which fails its statement as
    // the engine's own running out of memory does): a writer reports either as the
    // program's own memory failure.
    bool outOfMemory() const;

  private:
    static Database openWithFlags(const QString& path, int flags, bool immutable);
    sqlite3* connection() const;

    // Shared with the read transactions and watched by the queries, which prepare no
    // statement once it is closed. Closing a connection whose statements are still
    // prepared leaves it to be freed with the last of them.
    std::shared_ptr<sqlite3> db_;
    // The connection's comparisons in Turkish order that failed; every statement of the
    // connection fails a step in which one did.
    std::shared_ptr<const CollationFailures> collationFailures_;
};

}  // namespace kelamor
