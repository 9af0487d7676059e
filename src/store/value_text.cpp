// The text form of a column's value inside SQL, by the program's own value rules.
#include "store/value_text.h"

#include "platform/text_services.h"
#include "store/engine_error.h"

#include <QByteArray>

#include <sqlite3.h>

#include <string>

namespace kelamor {

namespace {

void valueText(sqlite3_context* context, int /*argc*/, sqlite3_value** argv) {
    sqlite3_value* value = argv[0];
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            sqlite3_result_null(context);
            return;
        case SQLITE_FLOAT: {
            // SQLite's own text of a real is "501.0"; the program shows it as "501".
            const QByteArray utf8 = text::numberText(sqlite3_value_double(value)).toUtf8();
            sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()),
                                SQLITE_TRANSIENT);
            return;
        }
        case SQLITE_BLOB:
            if (sqlite3_value_bytes(value) == 0) {
                sqlite3_result_text(context, "", 0, SQLITE_STATIC);  // SQLite has no bytes to give
                return;
            }
            [[fallthrough]];
        default: {
            // Integers in decimal, texts as they are, blobs as the text of their bytes:
            // what CAST(x AS TEXT) gives, and what the program reads.
            const unsigned char* bytes = sqlite3_value_text(value);
            if (bytes == nullptr) {
                sqlite3_result_error_nomem(context);
                return;
            }
            sqlite3_result_text(context, reinterpret_cast<const char*>(bytes),
                                sqlite3_value_bytes(value), SQLITE_TRANSIENT);
            return;
        }
    }
}

}  // namespace

void registerValueTextFunction(sqlite3* db) {
    const std::string name(kValueTextFunction);
    // It reads nothing but its argument and changes nothing.
    check(sqlite3_create_function_v2(db, name.c_str(), 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                                     valueText, nullptr, nullptr, nullptr),
          db);
}

}  // namespace kelamor
