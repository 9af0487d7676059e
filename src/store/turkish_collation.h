// The TURKISH collation that every connection to a dictionary registers, so that the
// headword query and the headword index compare texts in Turkish order.
#pragma once

#include <string_view>

struct sqlite3;

namespace kelamor {

inline constexpr std::string_view kTurkishCollation = "TURKISH";

// Registers the Turkish order under kTurkishCollation on `db`. The connection owns the
// collator from then on and frees it when it is finally closed, after its last statement.
void registerTurkishCollation(sqlite3* db);

}  // namespace kelamor
