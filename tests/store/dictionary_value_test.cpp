// The value rules: joining, comparing with a text or a number, list cells, query values.
#include "store/dictionary_value.h"

#include "platform/steps.h"
#include "support/pinned_locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

namespace kelamor {
namespace {

using V = DictionaryValue;

// Tables of cases run a DictionaryValue through its text forms and its comparisons. Each case
// carries a name that is streamed into the failure message, since every case in a loop fails on
// the same line. Null needs the most care: it joins to nothing, equals no number and throws when a
// cell text is asked for.
TEST(DictionaryValue, JoinsAndComparesWithTheEmptyText) {
    struct Case {
        const char* name;
        V value;
        const char* joined;
        bool equalsEmpty;
        bool differsFromEmpty;
    };
    // Null has both flags false, as an SQL comparison with NULL is neither true nor false, so
    // differsFromText is not the negation of equalsText. An unset value goes with the empty text,
    // not with null.
    const Case cases[] = {
        {"text", V::text(QStringLiteral("isim")), "isim", false, true},
        {"empty text", V::text(QString()), "", true, false},
        {"integer", V::integer(501), "501", false, true},
        {"real", V::number(2.5), "2.5", false, true},
        {"null", V::null(), "", false, false},
        {"unset", V(), "", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.joined(), QString::fromUtf8(c.joined)) << c.name;
        EXPECT_EQ(c.value.queryText(), QString::fromUtf8(c.joined)) << c.name;
        EXPECT_EQ(c.value.equalsText(u""), c.equalsEmpty) << c.name;
        EXPECT_EQ(c.value.differsFromText(u""), c.differsFromEmpty) << c.name;
    }
}

TEST(DictionaryValue, ComparesWithANumber) {
    // Pinned for the whole test, so that reading texts as numbers does not depend on the machine's
    // locale.
    const testing::PinnedLocale english("en");
    struct Case {
        const char* name;
        V value;
        std::optional<bool> equalsOne;  // no value: the comparison fails
    };
    // Texts count by their numeric value, not their spelling: "01" and " 1 " both equal 1. A text
    // that is no number throws, while null just answers false.
    const Case cases[] = {
        {"integer 1", V::integer(1), true},
        {"integer 0", V::integer(0), false},
        {"real 1.0", V::number(1.0), true},
        {"text 1", V::text(QStringLiteral("1")), true},
        {"text ' 1 '", V::text(QStringLiteral(" 1 ")), true},
        {"text 01", V::text(QStringLiteral("01")), true},
        {"text 2", V::text(QStringLiteral("2")), false},
        {"text a", V::text(QStringLiteral("a")), std::nullopt},
        {"empty text", V::text(QString()), std::nullopt},
        {"null", V::null(), false},
    };
    for (const Case& c : cases) {
        if (c.equalsOne) {
            EXPECT_EQ(c.value.equalsNumber(1), *c.equalsOne) << c.name;
        } else {
            EXPECT_THROW(c.value.equalsNumber(1), StepFailed) << c.name;
        }
    }
}

TEST(DictionaryValue, NullCannotBeACellText) {
    EXPECT_EQ(V::text(QStringLiteral("kalem")).cellText(), QStringLiteral("kalem"));
    EXPECT_EQ(V::integer(10).cellText(), QStringLiteral("10"));
    EXPECT_EQ(V::text(QString()).cellText(), QString());
    EXPECT_THROW(V::null().cellText(), StepFailed);
}

}  // namespace
}  // namespace kelamor
