// The counts of a listing mode's rows, on threads of their own.
#include "store/listed_rows.h"

#include "platform/steps.h"
#include "store/database.h"

#include <chrono>
#include <span>
#include <string_view>

namespace kelamor {

// Each count runs as an async task that opens its own read-only connection, and its result or
// failure comes back through a shared future. A task given an earlier future first waits for that
// one to end, then runs its query through countOf. One atomic flag, shared by an object's two
// tasks, breaks off that waiting and is also handed to the database to stop the query.
qint64 countOf(const Database& database, const std::string& sql,
               const std::optional<QString>& bound) {
    qint64 count = -1;
    const auto answer = [&](std::span<const std::string_view> row) {
        count = QString::fromUtf8(row[0]).toLongLong();
    };
    if (bound) {
        database.forEachRow(sql, {*bound}, answer);
    } else {
        database.forEachRow(sql, {}, answer);
    }
    return count;
}

// The order is crossed: the rows count follows the keys count of `after`, and the keys count its
// rows count. stop_ must stay declared before both futures, since starting them copies it.
ListedRowsCount::ListedRowsCount(const QString& path, const Queries& queries,
                                 const ListedRowsCount* after)
    : rows_(countOnItsOwn(path, queries.rows, queries.bound,
                          after != nullptr ? after->keys_ : std::shared_future<qint64>())),
      keys_(countOnItsOwn(path, queries.keys, queries.bound,
                          after != nullptr ? after->rows_ : std::shared_future<qint64>())) {}

ListedRowsCount::~ListedRowsCount() {
    // The futures' ends wait for their threads, which the flag ends within a few steps.
    stop_->store(true);
}

std::shared_future<qint64> ListedRowsCount::countOnItsOwn(
    const QString& path, const std::string& sql, const std::optional<QString>& bound,
    const std::shared_future<qint64>& before) const {
    return std::async(std::launch::async,
                      [path, sql, bound, before, stop = stop_] {
                          if (before.valid()) {
                              constexpr std::chrono::milliseconds kLookEvery{5};
                              // A count that failed is ready too, so its failure does not hold
                              // this one back.
                              while (before.wait_for(kLookEvery) != std::future_status::ready &&
                                     !stop->load()) {
                              }
                          }
                          if (stop->load()) {
                              fail("the count is no longer wanted");
                          }
                          const Database database = Database::openReadOnly(path);
                          database.stopWhen(*stop);
                          return countOf(database, sql, bound);
                      })
        .share();
}

std::optional<ListedRowsCount::Counts> ListedRowsCount::wait() {
    // Both futures are waited for even when the first has failed.
    const std::optional<qint64> rows = attempt([&] { return rows_.get(); });
    const std::optional<qint64> keys = attempt([&] { return keys_.get(); });
    if (!rows || !keys) {
        return std::nullopt;
    }
    return Counts{*rows, *keys};
}

}  // namespace kelamor
