// The database engine as the program uses it: a read-only connection and result sets
// with the moves and reads of a cursor.
//
// A result set is a forward cursor over one prepared statement. It answers "are there
// rows" from the first row alone and counts the rows only when asked to move to the
// last one, so a query costs what the view reads of it. The connection keeps the
// statements of its result sets once they are released, and the next set of the same
// query runs the kept statement again: a lookup asks the same few queries every time,
// and preparing them would cost more than running them.
#pragma once

#include "store/dictionary_value.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kelamor {

// The kept statements of one connection, ready to run again; a detail of database.cpp.
class StatementCache;

class ResultSet {
  public:
    // A handle that was never filled.
    ResultSet();
    ResultSet(ResultSet&&) noexcept;
    // Filling a handle releases the set it held.
    ResultSet& operator=(ResultSet&&) noexcept;
    ~ResultSet();

    bool isOpen() const { return statement_ != nullptr; }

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
    friend class Database;
    // The set's statement, lent by its connection's cache and given back when the set
    // is released.
    class Lease;
    ResultSet(std::unique_ptr<Lease> statement, sqlite3* db, std::vector<QByteArray> parameters);

    sqlite3_stmt* open() const;  // fails when the set is closed
    void stepToNextRow();
    // The number of rows, counted by another statement of the query while this one
    // stays on its first row; none when that cannot be done.
    std::optional<qint64> countBesideFirstRow() const;
    int columnIndex(std::string_view columnName) const;

    std::unique_ptr<Lease> statement_;
    sqlite3* db_ = nullptr;
    std::vector<QByteArray> parameters_;  // as bound, for the statement that counts
    std::vector<std::string> columnNames_;
    bool onRow_ = false;     // the cursor stands on a row
    bool pastLast_ = false;  // the one move past the last row has been made
    qint64 rowsSeen_ =
        0;  // the rows the cursor has stood on, as the count before moveLast gives them
    qint64 rowCount_ = -1;  // known after moveLast
    // moveLast counted the rows elsewhere and left the statement on its first row.
    bool parkedOnFirst_ = false;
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

  private:
    friend class Database;
    // The prepared statement, finalized with the handle.
    class Prepared;
    WriteStatement(std::unique_ptr<Prepared> statement, sqlite3* db);
    template <class Values>
    void runWith(const Values& values);

    std::unique_ptr<Prepared> statement_;
    sqlite3* db_ = nullptr;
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

    bool isOpen() const { return db_ != nullptr; }

    // Runs the query with each parameter bound as text, ?1 to ?n in order. A query that
    // this connection has run before runs on its kept statement.
    ResultSet openResultSet(std::string_view sql, std::initializer_list<QString> parameters) const;
    // Prepares a statement to run many times (the tools' inserts).
    WriteStatement prepareWrite(std::string_view sql) const;
    // Runs statements that return no rows (the tools' schema and data scripts).
    void execute(const std::string& sql) const;
    // The declared type of a column, as the file's schema gives it.
    QString declaredType(std::string_view table, std::string_view column) const;

    // Releases the file; closing a closed handle fails.
    void close();

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    static Database openWithFlags(const QString& path, int flags, bool immutable);
    sqlite3* connection() const;

    std::unique_ptr<sqlite3, Closer> db_;
    // Declared after the connection, so that its statements are finalized first.
    std::shared_ptr<StatementCache> statements_;
};

}  // namespace kelamor
