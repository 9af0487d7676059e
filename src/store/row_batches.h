// Rows on their way into a dictionary's tables: as given, as borrowed values, and in
// batches of many rows a statement; and the writing of them, with its failures in the
// user's terms. Shared by the writer and its spool of senses.
#pragma once

#include "platform/steps.h"
#include "store/database.h"
#include "store/dictionary_value.h"

#include <QString>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace kelamor {

template <std::size_t Columns>
using GivenRow = std::array<DictionaryValue, Columns>;

// A row as it goes into its table: values borrowed from a job for as long as it is added.
template <std::size_t Columns>
using Row = std::array<BorrowedValue, Columns>;
using EntryRow = Row<8>;
using SenseRow = Row<12>;
using FormRow = Row<3>;

template <std::size_t N>
inline GivenRow<N> rowOf(std::span<const DictionaryValue, N> values) {
    GivenRow<N> row;
    std::copy(values.begin(), values.end(), row.begin());
    return row;
}

// Rows of one table, written many to a statement: a run of a statement costs the engine
// about as much again as the row it writes, and an import writes millions. A batch goes
// in once it is full, what is left of one at flush(), a row at a time; the rows keep the
// order they were added in, and so their rowids.
template <std::size_t kColumns>
class BatchedInsert {
  public:
    BatchedInsert(const Database& database, const std::string& tableAndColumns)
        : oneRow_(database.prepareWrite(sqlFor(tableAndColumns, 1))),
          fullBatch_(database.prepareWrite(sqlFor(tableAndColumns, kRowsABatch))) {}

    // A row of borrowed values, or one as it was given.
    template <class Value>
    void add(const std::array<Value, kColumns>& row) {
        for (const Value& value : row) {
            pending_.add(value);
        }
        if (pending_.size() == kColumns * kRowsABatch) {
            fullBatch_.run(pending_, 0, pending_.size());
            pending_.clear();
        }
    }

    void flush() {
        for (std::size_t at = 0; at < pending_.size(); at += kColumns) {
            oneRow_.run(pending_, at, kColumns);
        }
        pending_.clear();
    }

  private:
    static std::string sqlFor(const std::string& tableAndColumns, std::size_t rows) {
        std::string row = "(?";
        for (std::size_t column = 1; column < kColumns; ++column) {
            row += ", ?";
        }
        row += ')';
        std::string sql = "INSERT INTO " + tableAndColumns + " VALUES " + row;
        for (std::size_t more = 1; more < rows; ++more) {
            sql += ", " + row;
        }
        return sql;
    }

    // Past about 16 rows a batch the engine's cost of a row hardly falls any more.
    static constexpr std::size_t kRowsABatch = 16;
    WriteStatement oneRow_;
    WriteStatement fullBatch_;
    EncodedValues pending_;
};

inline BorrowedValue textOrNull(const QString& text) {
    return text.isEmpty() ? BorrowedValue() : BorrowedValue(QStringView(text));
}

// Runs an operation of the engine on a file being written; its failure ("database or
// disk is full") names the file the user asked for. The engine's running out of memory
// is the import's, and is reported as such.
template <std::invocable F>
void writingTo(const Database& database, const QString& destination, F&& f) {
    if (const std::optional<StepFailed> failure = failureOf(std::forward<F>(f))) {
        if (database.outOfMemory()) {
            throw std::bad_alloc();
        }
        fail("cannot write \"" + destination.toStdString() + "\": " + failure->what());
    }
}

}  // namespace kelamor
