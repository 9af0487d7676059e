// Hands SQLite's text comparisons under the TURKISH collation to ICU, and counts the
// ones that ICU could not make.
#include "store/turkish_collation.h"

#include "platform/turkish_order.h"
#include "store/engine_error.h"

#include <sqlite3.h>

#include <optional>
#include <string>

namespace kelamor {

namespace {

// What the connection owns: the collator, and the count it shares with its statements.
struct ConnectionCollation {
    TurkishOrder order;
    std::shared_ptr<CollationFailures> failures = std::make_shared<CollationFailures>();
};

int compareTurkish(void* context, int lengthA, const void* a, int lengthB, const void* b) {
    const std::string_view textA(static_cast<const char*>(a), static_cast<std::size_t>(lengthA));
    const std::string_view textB(static_cast<const char*>(b), static_cast<std::size_t>(lengthB));
    auto* collation = static_cast<ConnectionCollation*>(context);
    if (const std::optional<int> sign = collation->order.compareUtf8(textA, textB)) {
        return *sign;
    }
    collation->failures->add();
    return textA < textB ? -1 : textA == textB ? 0 : 1;
}

void destroyCollation(void* context) {
    const std::unique_ptr<ConnectionCollation> owned(static_cast<ConnectionCollation*>(context));
}

}  // namespace

std::shared_ptr<const CollationFailures> registerTurkishCollation(sqlite3* db) {
    auto collation = std::make_unique<ConnectionCollation>();
    std::shared_ptr<const CollationFailures> failures = collation->failures;
    const std::string name(kTurkishCollation);
    check(sqlite3_create_collation_v2(db, name.c_str(), SQLITE_UTF8, collation.get(),
                                      compareTurkish, destroyCollation),
          db);
    static_cast<void>(collation.release());  // the connection owns it now
    return failures;
}

}  // namespace kelamor
