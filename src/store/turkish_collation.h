// The TURKISH collation that every connection to a dictionary registers, so that the
// headword query and the headword index compare texts in Turkish order, and the count of
// its comparisons that could not be made.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3;

namespace kelamor {

inline constexpr std::string_view kTurkishCollation = "TURKISH";

// The comparisons of one connection's collation that ICU could not make, for want of
// memory. The engine's comparison cannot fail, so such a comparison gives byte order,
// which keeps its sorts total; but an index sorted so, or a query that searched with it,
// is out of Turkish order, and its statement must not stand. Counted on whichever thread
// compares (the engine sorts an index on worker threads of its own), and read by the
// statements of the connection after each step, once the comparisons of the step are done.
class CollationFailures {
  public:
    std::uint64_t count() const { return count_.load(std::memory_order_relaxed); }
    void add() { count_.fetch_add(1, std::memory_order_relaxed); }

  private:
    std::atomic<std::uint64_t> count_{0};
};

// Registers the Turkish order under kTurkishCollation on `db`. The connection owns the
// collator from then on and frees it when it is finally closed, after its last statement.
// Returns the count of its failed comparisons, which the connection shares.
std::shared_ptr<const CollationFailures> registerTurkishCollation(sqlite3* db);

}  // namespace kelamor
