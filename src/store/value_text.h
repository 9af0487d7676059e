// The VALUE_TEXT function that every connection to a dictionary registers, so that a
// query can compare a column of a file without column types with a bound text the way
// the program itself reads the column's values.
#pragma once

#include <string_view>

struct sqlite3;

namespace kelamor {

inline constexpr std::string_view kValueTextFunction = "VALUE_TEXT";

// Registers kValueTextFunction on `db`: VALUE_TEXT(x) is the text form the program gives
// the value x (a real as its decimal digits, 501.0 as "501"; an integer in decimal; a
// text, or the text a blob's bytes spell, as itself), and Null for Null.
void registerValueTextFunction(sqlite3* db);

}  // namespace kelamor
