// How many rows a listing mode lists from the whole table, and whether they are keyed:
// two counts of the table, each run on a thread and a connection of its own.
#pragma once

#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace kelamor {

class Database;

// The two counts of the rows that one listing mode lists from the whole table: the rows,
// and their distinct keys. Each runs on a thread of its own from the moment this is made,
// on a read-only connection of its own to the file at `path`, so that the lookup that
// needs them can go on meanwhile. Destroying it stops what still runs.
class ListedRowsCount {
  public:
    struct Queries {
        std::string rows;  // one row of one number; ?1 bound to `bound` when given
        std::string keys;
        std::optional<QString> bound;
    };
    struct Counts {
        qint64 rows = 0;
        qint64 keys = 0;
    };

    // Given `after`, each count begins once one of its counts has ended: the counts of
    // two modes then take turns on two threads rather than share the machine four ways,
    // and the first mode's answer comes sooner.
    ListedRowsCount(const QString& path, const Queries& queries,
                    const ListedRowsCount* after = nullptr);
    ListedRowsCount(const ListedRowsCount&) = delete;
    ListedRowsCount& operator=(const ListedRowsCount&) = delete;
    ~ListedRowsCount();

    // Waits for both counts; none when either failed (the file could not be opened).
    std::optional<Counts> wait();

  private:
    std::shared_future<qint64> countOnItsOwn(const QString& path, const std::string& sql,
                                             const std::optional<QString>& bound,
                                             const std::shared_future<qint64>& before) const;

    // Shared with the threads, which may outlive a stop by a few steps of a statement.
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_future<qint64> rows_;
    std::shared_future<qint64> keys_;
};

// The first column of the one row of `sql` on `database`, as a number; ?1 bound to
// `bound` when given.
qint64 countOf(const Database& database, const std::string& sql,
               const std::optional<QString>& bound);

}  // namespace kelamor
