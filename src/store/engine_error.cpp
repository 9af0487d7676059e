// Engine errors become StepFailed carrying SQLite's own message.
#include "store/engine_error.h"

#include "platform/steps.h"

#include <sqlite3.h>

#include <string>

namespace kelamor {

// Lets the three non-error codes through and raises the rest, preferring the connection's message
// unless it has recorded no error.
int check(int rc, sqlite3* db) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) {
        return rc;
    }
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (message == nullptr || std::string_view(message) == "not an error") {
        message = sqlite3_errstr(rc);
    }
    fail(message);
}

bool engineOutOfMemory(sqlite3* db) {
    // Reflects the latest call on the connection, so ask before making another.
    return sqlite3_errcode(db) == SQLITE_NOMEM;
}

}  // namespace kelamor
