// Number and date reading by the locale, the fixed patterns, replacing and trimming.
#include "platform/text_services.h"

#include "support/printers.h"

#include <QLocale>

#include "support/pinned_locale.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelamor::text {
namespace {

using testing::PinnedLocale;

TEST(TextServices, ReadsNumbersByTheLocale) {
    struct Case {
        const char* locale;
        const char16_t* text;
        // Empty when the text is no number, written {} in the rows below.
        std::optional<double> expected;
    };
    // The comma is the decimal sign in tr_TR, so "12,5" is 12.5, but a group separator in en_US,
    // so "1,250" is 1250. Spaces around a number are allowed, while other text after it, as in "5
    // kg", makes the whole reading fail. inf and nan do not count as numbers.
    const Case cases[] = {
        {"tr_TR", u"12,5", 12.5},  {"tr_TR", u" 20 ", 20.0}, {"tr_TR", u"-3", -3.0},
        {"tr_TR", u"20,0", 20.0},  {"tr_TR", u"abc", {}},    {"tr_TR", u"", {}},
        {"tr_TR", u"1e3", 1000.0}, {"en_US", u"12.5", 12.5}, {"en_US", u"1,250", 1250.0},
        {"en_US", u"inf", {}},     {"en_US", u"nan", {}},    {"en_US", u"5 kg", {}},
    };
    for (const Case& c : cases) {
        // Pinned before the reading and released at the end of each pass, so every row runs under
        // its own locale.
        const PinnedLocale locale(c.locale);
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(readNumber(text), c.expected) << c.locale << " '" << text.toStdString() << "'";
    }
}

// Whole numbers that other tools store as reals show as their digits, never with an
// exponent, and every text reads back as its number.
TEST(TextServices, WritesNumbersWithoutAnExponent) {
    struct Case {
        const char* locale;
        double value;
        const char16_t* text;
    };
    // Very small and very large values, such as 1e-7 and 1e21, are where general number formatting
    // turns to an exponent. The decimal sign follows the locale, but no group separators are
    // written: a million is 1000000 in both.
    const Case cases[] = {
        {"en_US", 501.0, u"501"},
        {"en_US", 1000000.0, u"1000000"},
        {"en_US", 1234567.0, u"1234567"},
        {"en_US", 12.5, u"12.5"},
        {"en_US", -0.25, u"-0.25"},
        {"en_US", 1e-7, u"0.0000001"},
        {"en_US", 1e21, u"1000000000000000000000"},
        {"tr_TR", 12.5, u"12,5"},
        {"tr_TR", 1000000.0, u"1000000"},
    };
    for (const Case& c : cases) {
        const PinnedLocale locale(c.locale);
        EXPECT_EQ(numberText(c.value), QString::fromUtf16(c.text)) << c.locale << " " << c.value;
        // Compared without a tolerance, so the text must carry enough digits to give back the very
        // same double.
        EXPECT_EQ(readNumber(numberText(c.value)), c.value) << c.locale << " " << c.value;
    }
}

TEST(TextServices, FormatsTheNumberPattern) {
    const PinnedLocale locale("en_US");
    // Twenty integer digits, the decimal sign and ten decimals, filled up with zeros. With this
    // fixed width, texts of numbers from zero up sort in the order of the numbers.
    EXPECT_EQ(formatNumberPattern(5), QStringLiteral("00000000000000000005.0000000000"));
    EXPECT_EQ(formatNumberPattern(12.5), QStringLiteral("00000000000000000012.5000000000"));
    EXPECT_EQ(formatNumberPattern(0), QStringLiteral("00000000000000000000.0000000000"));
    EXPECT_EQ(formatNumberPattern(0.00000000004),
              QStringLiteral("00000000000000000000.0000000000"));
    // The last decimal is rounded: 0.00000000004 is 0.4 of its unit and goes to 0, 0.00000000006
    // is 0.6 of it and goes to 1.
    EXPECT_EQ(formatNumberPattern(0.00000000006),
              QStringLiteral("00000000000000000000.0000000001"));
    // 1e20 has 21 integer digits, so 21 + 1 + 10 = 32 characters instead of 31.
    EXPECT_EQ(formatNumberPattern(1e20).size(), 32);  // a longer integer part grows the key
    const PinnedLocale turkish("tr_TR");
    EXPECT_EQ(formatNumberPattern(12.5), QStringLiteral("00000000000000000012,5000000000"));
}

TEST(TextServices, ReadsDateTimes) {
    const PinnedLocale locale("en_US");
    // A date without a time is read as midnight.
    EXPECT_EQ(readDateTime(u"2007-12-15"), QDateTime(QDate(2007, 12, 15), QTime(0, 0)));
    // The two-digit year 07 is read as 2007, not 1907.
    EXPECT_EQ(readDateTime(u"12/15/07"), QDateTime(QDate(2007, 12, 15), QTime(0, 0)));
    EXPECT_FALSE(readDateTime(u"not a date").has_value());
    EXPECT_FALSE(readDateTime(u"").has_value());
    // The stamp is year, month, day, hour, minute and second without separators, 14 digits in all.
    // The zero date is midnight of 30 December 1899.
    EXPECT_EQ(formatDateStamp(zeroDateTime()), QStringLiteral("18991230000000"));
    EXPECT_EQ(formatDateStamp(QDateTime(QDate(2007, 12, 15), QTime(9, 5, 7))),
              QStringLiteral("20071215090507"));
    const PinnedLocale turkish("tr_TR");
    EXPECT_EQ(readDateTime(u"15.12.2007"), QDateTime(QDate(2007, 12, 15), QTime(0, 0)));
}

TEST(TextServices, ReplacesInOneLeftToRightPass) {
    struct Case {
        // The length of the run at first, then the spaces left after each of the two passes.
        int spaces;
        int afterThrees;
        int afterTwos;
    };
    // A run of n spaces: (n div 3) + (n mod 3) after the first pass, m - (m div 2) after
    // the second.
    for (const Case& c :
         {Case{1, 1, 1}, Case{2, 2, 1}, Case{3, 1, 1}, Case{4, 2, 1}, Case{5, 3, 2}, Case{6, 2, 1},
          Case{7, 3, 2}, Case{8, 4, 2}, Case{9, 3, 2}, Case{10, 4, 2}, Case{11, 5, 3}}) {
        const QString run = u'a' + QString(c.spaces, u' ') + u'b';
        // Replaced text is not searched again. Eleven spaces hold three threes and two over, which
        // leaves 3 + 2 = 5; the second pass finds two pairs and one over, 2 + 1 = 3.
        const QString threes = replaceEach(run, u"   ", u" ");
        const QString twos = replaceEach(threes, u"  ", u" ");
        // The 2 taken off are the letters a and b around the run.
        EXPECT_EQ(threes.size() - 2, c.afterThrees) << c.spaces;
        EXPECT_EQ(twos.size() - 2, c.afterTwos) << c.spaces;
    }
}

TEST(TextServices, TrimsOnlySpaces) {
    EXPECT_EQ(trimSpaces(QStringLiteral("  isim  ")), QStringLiteral("isim"));
    // Tab, CR and LF stay, even at the ends; only the space after the line break goes.
    // QString::trimmed would remove them all.
    EXPECT_EQ(trimSpaces(QStringLiteral("\tisim\r\n ")), QStringLiteral("\tisim\r\n"));
    EXPECT_EQ(trimSpaces(QStringLiteral("   ")), QString());
}

}  // namespace
}  // namespace kelamor::text
