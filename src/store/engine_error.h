// The one place that turns an SQLite return code into the program's failure.
#pragma once

struct sqlite3;

namespace kelamor {

// Raises StepFailed with the engine's message when `rc` is an error code; returns `rc`
// otherwise (SQLITE_OK, SQLITE_ROW or SQLITE_DONE).
int check(int rc, sqlite3* db);

// Whether the last failure on the connection was the engine's running out of memory.
bool engineOutOfMemory(sqlite3* db);

}  // namespace kelamor
