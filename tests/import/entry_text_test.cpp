// The entry-text mapping and the index numbers, as tables of cases.
#include "import/dictd/entry_text.h"
#include "import/dictd/dictd_index.h"
#include "support/printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kelamor::dictd {
namespace {

using namespace Qt::StringLiterals;

// "headword" then one "number|context|meaning" per sense.
QStringList mapped(const QString& headword, const QString& text) {
    const Entry entry = mapEntry(headword, text);
    QStringList rows{entry.headword};
    for (const Sense& sense : entry.senses) {
        rows << QString::number(sense.number) + u'|' + sense.context + u'|' + sense.meaning;
    }
    return rows;
}

TEST(EntryText, HeaderLineIsLeftOutAndMayGiveTheHeadwordsCapitals) {
    struct Case {
        QString headword;
        QString text;
        QStringList rows;
    };
    const Case cases[] = {
        {u"kavanoz"_s, u"kavanoz /kavanˈoz/\nglass jar\n"_s, {u"kavanoz"_s, u"1||glass jar"_s}},
        {u"kavanoz"_s, u"kavanoz [kava-noz]\nglass jar\n"_s, {u"kavanoz"_s, u"1||glass jar"_s}},
        {u"kavanoz"_s, u"kavanoz\nglass jar\n"_s, {u"kavanoz"_s, u"1||glass jar"_s}},
        // Only case differs: the header's spelling, under Turkish and English rules.
        {u"izmir"_s, u"İzmir /izmˈir/\na port city\n"_s, {u"İzmir"_s, u"1||a port city"_s}},
        {u"ipswich"_s, u"Ipswich\na town\n"_s, {u"Ipswich"_s, u"1||a town"_s}},
        // Punctuation differs: still the header, but the index headword stays.
        {u"tip top"_s, u"tip-top, /tˈɪp tˈɒp/\nçok iyi\n"_s, {u"tip top"_s, u"1||çok iyi"_s}},
        // A first line that does not spell the headword is part of the meaning.
        {u"kavanoz"_s, u"glass jar\nfor jam\n"_s, {u"kavanoz"_s, u"1||glass jar for jam"_s}},
        {u"kavanoz"_s, u"kavanoz /kavanˈoz/\n"_s, {u"kavanoz"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapped(c.headword, c.text), c.rows) << c.text.toStdString();
    }
}

TEST(EntryText, NumberedSensesAndTheirLabels) {
    struct Case {
        QString body;  // after the header line "söz"
        QStringList senses;
    };
    const Case cases[] = {
        {u"1. word\n2. promise\n"_s, {u"1||word"_s, u"2||promise"_s}},
        {u"1. word\n   spoken aloud\n2. promise"_s, {u"1||word spoken aloud"_s, u"2||promise"_s}},
        {u"1. word 2. promise 3. saying"_s, {u"1||word"_s, u"2||promise"_s, u"3||saying"_s}},
        // Numbers that are not the next sense's marker stay in the text.
        {u"1. the 5. word 2. promise"_s, {u"1||the 5. word"_s, u"2||promise"_s}},
        {u"1. word\n2. grades 3., 4. and 5. of school\n3. saying"_s,
         {u"1||word"_s, u"2||grades 3., 4. and 5. of school"_s, u"3||saying"_s}},
        {u"1.5 words"_s, {u"1||1.5 words"_s}},
        {u"  a  spoken\tword \n"_s, {u"1||a spoken word"_s}},
        // Labels: leading, up to three words each, several joined.
        {u"1. (huk.) verbal contract\n2. (k. dili) gossip"_s,
         {u"1|huk.|verbal contract"_s, u"2|k. dili|gossip"_s}},
        {u"(astr.), (eski) (şiir) a line"_s, {u"1|astr., eski, şiir|a line"_s}},
        {u"(ask.) (as used in every old legend) a vow"_s,
         {u"1|ask.|(as used in every old legend) a vow"_s}},
        {u"(in the plural form only) words"_s, {u"1||(in the plural form only) words"_s}},
        {u"a word (huk.) given"_s, {u"1||a word (huk.) given"_s}},
        {u"1. (argo)\n2. () (mat.) term"_s, {u"1||(argo)"_s, u"2||() (mat.) term"_s}},
    };
    for (const Case& c : cases) {
        QStringList expected{u"söz"_s};
        expected << c.senses;
        EXPECT_EQ(mapped(u"söz"_s, u"söz /sˈøz/\n"_s + c.body), expected) << c.body.toStdString();
    }
}

TEST(EntryText, MetadataHeadwords) {
    EXPECT_TRUE(isMetadataHeadword(u"00-database-info"));
    EXPECT_TRUE(isMetadataHeadword(u"00databaseurl"));
    EXPECT_FALSE(isMetadataHeadword(u"00"));
    EXPECT_FALSE(isMetadataHeadword(u"database"));
}

TEST(DictdNumbers, DecodeStrictly) {
    EXPECT_EQ(decodeNumber("A"), 0);
    EXPECT_EQ(decodeNumber("/"), 63);
    EXPECT_EQ(decodeNumber("BA"), 64);
    EXPECT_EQ(decodeNumber("JJn"), 9 * 64 * 64 + 9 * 64 + 39);
    EXPECT_EQ(decodeNumber("Bzz+"), 1 * 262144 + 51 * 4096 + 51 * 64 + 62);
    for (const char* bad : {"", "A=", "A B", "-1", "///////////"}) {
        EXPECT_EQ(decodeNumber(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace kelamor::dictd
