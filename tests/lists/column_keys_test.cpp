// Number and date keys, and the packed tags that carry a cell's text meanwhile.
#include "lists/column_keys.h"

#include "lists/sort_list_column.h"
#include "platform/text_services.h"
#include "support/printers.h"

#include <QLocale>

#include "support/pinned_locale.h"

#include <gtest/gtest.h>

#include <random>

namespace kelamor {
namespace {

using testing::PinnedLocale;

// The key by the rule, through the locale's own reading and formatting.
QString keyByTheRule(QStringView text) {
    // A text the locale cannot read as a number, such as "abc" or "5 kg", gets the empty key.
    const std::optional<double> number = text::readNumber(text);
    if (!number) {
        return {};
    }
    // Minus zero also passes this test, and the literal 0.0 takes its place so that no minus sign
    // can reach the formatted key.
    if (*number >= 0) {
        return text::formatNumberPattern(*number == 0 ? 0.0 : *number);
    }
    // For -5 the pattern of 5 ends in 05.0000000000 and its complement in 94.9999999999; for -10
    // the complement ends in 89.9999999999. The larger magnitude thus gets the lower key, as the
    // order of negative numbers needs.
    return u'&' + lists::ComplementDigits(text::formatNumberPattern(0 - *number));
}

// A digit d becomes 9 - d and a hyphen becomes a space, while the point, the comma and other
// characters stay: "012.5-" gives "987.4 ".
TEST(ColumnKeys, ComplementsDigitsAndHyphens) {
    EXPECT_EQ(lists::ComplementDigits(u"012.5-"), QStringLiteral("987.4 "));
    EXPECT_EQ(lists::ComplementDigits(u"9,0&a"), QStringLiteral("0,9&a"));
    EXPECT_EQ(lists::ComplementDigits(u""), QString());
}

TEST(ColumnKeys, NumberKeysAsTheExamplesGiveThem) {
    const PinnedLocale locale("en_US");
    const NumberKeys keys;
    struct Case {
        const char16_t* text;
        const char16_t* key;
    };
    // A key has twenty digits before the point and ten after. The last case rounds to zero at ten
    // decimals but is still below zero, so it becomes "&" and nines and not the key of 0.
    const Case cases[] = {
        {u"5", u"00000000000000000005.0000000000"},
        {u"12.5", u"00000000000000000012.5000000000"},
        {u"0", u"00000000000000000000.0000000000"},
        {u"-0", u"00000000000000000000.0000000000"},
        {u"-5", u"&99999999999999999994.9999999999"},
        {u"-10", u"&99999999999999999989.9999999999"},
        {u"abc", u""},
        {u"", u""},
        {u"-0.00000000001", u"&99999999999999999999.9999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keys.keyOf(QString::fromUtf16(c.text)), QString::fromUtf16(c.key));
    }
}

TEST(ColumnKeys, NumberKeysFollowTheLocaleAsItsOwnReadingDoes) {
    // Plain numbers are read without the locale; every text must come out as the
    // locale's own reading and formatting give it.
    const char16_t* const texts[] = {
        u"0",
        u"-0",
        u"7",
        u"007",
        u"12,5",
        u"12.5",
        u"-3,25",
        u"1.250",
        u"1,250",
        u" 42 ",
        u"1e3",
        u"+5",
        u",5",
        u".5",
        u"-,5",
        u"1,",
        u"1.",
        u"00,5",
        u"00.5",
        u"--1",
        u"1-",
        u"5 kg",
        u"",
        u"abc",
        u"0,00000000005",
        u"0.00000000005",
        u"-0,00000000015",
        u"123456789012345678901234",
        u"99999999999999999999,99999999999",
        u"1.234.567,891",
        u"1,234,567.891",
    };
    // The locales disagree on the signs: the comma in "12,5" is the decimal sign in tr_TR and the
    // grouping sign in en_US.
    for (const char* name : {"tr_TR", "en_US", "de_CH"}) {
        const PinnedLocale locale(name);
        const NumberKeys keys;
        for (const char16_t* text : texts) {
            const QString cell = QString::fromUtf16(text);
            EXPECT_EQ(keys.keyOf(cell), keyByTheRule(cell))
                << name << " '" << cell.toStdString() << "'";
        }
        std::mt19937 random(11);
        std::uniform_real_distribution<double> value(-1e7, 1e7);
        for (int i = 0; i < 2000; ++i) {
            // The decimals run from 0 to 11, one more than a key holds, so some values have to be
            // rounded.
            const QString cell = QLocale().toString(value(random), 'f', i % 12);
            EXPECT_EQ(keys.keyOf(cell), keyByTheRule(cell))
                << name << " '" << cell.toStdString() << "'";
        }
    }
}

TEST(ColumnKeys, DateKeysCarryTheLastDateDown) {
    const PinnedLocale locale("tr_TR");
    // One object serves all the calls below, since a text without a date repeats the key of the
    // call before. Their order matters.
    DateKeys keys;
    EXPECT_EQ(keys.nextKey(u"tarih yok"), QStringLiteral("18991230000000"));
    EXPECT_EQ(keys.nextKey(u"15.12.2007 10:30"), QStringLiteral("20071215103000"));
    EXPECT_EQ(keys.nextKey(u""), QStringLiteral("20071215103000"));
    EXPECT_EQ(keys.nextKey(u"2006-01-01"), QStringLiteral("20060101000000"));
    // This text is not taken as a date here, so the key of 1 January 2006 comes again.
    EXPECT_EQ(keys.nextKey(u"12/15/07"), QStringLiteral("20060101000000"));
}

TEST(ColumnKeys, PackedTagsGiveTextAndTagBackWhole) {
    const QString nul(QChar(u'\0'));
    const QString esc(QChar(u'\x1b'));
    struct Case {
        QString text;
        QString tag;
    };
    // The texts and tags hold NUL and escape characters themselves, also side by side and at the
    // ends, where a mistaken separator would cut the text short.
    const Case cases[] = {
        {QStringLiteral("12"), QString()},
        {QStringLiteral("12"), QStringLiteral("etiket")},
        {QString(), QString()},
        {QStringLiteral("a") + nul + QStringLiteral("b"), QStringLiteral("c")},
        {nul + esc + QStringLiteral("0") + esc + esc + nul, esc + nul + QStringLiteral("d")},
        {esc, nul},
    };
    for (const Case& c : cases) {
        const QString packed = packedTag(c.text, c.tag);
        const std::optional<qsizetype> separator = tagSeparator(packed);
        // The lines below dereference the separator, so the test stops here if there is none.
        ASSERT_TRUE(separator) << packed.toStdString();
        // The tag follows the separator as it is, while the text before it has to go through
        // unpackedText.
        EXPECT_EQ(packed.sliced(*separator + 1), c.tag);
        EXPECT_EQ(unpackedText(packed, *separator), c.text);
    }
    EXPECT_FALSE(tagSeparator(u"no separator"));
}

}  // namespace
}  // namespace kelamor
