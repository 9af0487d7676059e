// Hands SQLite's text comparisons under the TURKISH collation to ICU.
#include "store/turkish_collation.h"

#include "platform/turkish_order.h"
#include "store/engine_error.h"

#include <sqlite3.h>

#include <memory>
#include <string>

namespace kelamor {

namespace {

int compareTurkish(void* context, int lengthA, const void* a, int lengthB, const void* b) {
    const auto* order = static_cast<const TurkishOrder*>(context);
    return order->compareUtf8(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

void destroyOrder(void* context) {
    const std::unique_ptr<TurkishOrder> owned(static_cast<TurkishOrder*>(context));
}

}  // namespace

void registerTurkishCollation(sqlite3* db) {
    auto order = std::make_unique<TurkishOrder>();
    const std::string name(kTurkishCollation);
    check(sqlite3_create_collation_v2(db, name.c_str(), SQLITE_UTF8, order.get(), compareTurkish,
                                      destroyOrder),
          db);
    static_cast<void>(order.release());  // the connection owns it now
}

}  // namespace kelamor
