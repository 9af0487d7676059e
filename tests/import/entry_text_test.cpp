// The entry-text mapping and the index numbers, as tables of cases.
#include "import/dictd/entry_text.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/header_tag.h"
#include "support/printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kelamor::dictd {
namespace {

using namespace Qt::StringLiterals;

// "headword" (with "<tag>" when it has one) then one "number|context|meaning" per sense.
QStringList mapped(const QString& headword, const QString& text) {
    const Entry entry = mapEntry(headword, text);
    QStringList rows{entry.tag.isEmpty() ? entry.headword
                                         : entry.headword + u" <"_s + entry.tag + u">"_s};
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

TEST(EntryText, HeadersWithTagsAndTheirPronunciations) {
    struct Case {
        QString headword;
        QString text;
        QStringList rows;
    };
    const Case cases[] = {
        {u"kalemlik"_s,
         u"Kalemlik /kalemlˈik/ <f>\npen case\n"_s,
         {u"Kalemlik <f>"_s, u"1||pen case"_s}},
        {u"kalemlik"_s,
         u"kalemlik //kalemˈlik// <n, masc>\npen case\n"_s,
         {u"kalemlik <n, masc>"_s, u"1||pen case"_s}},
        {u"yazmak"_s,
         u"yazmak ///jazˈmak// <v>\nto write\n"_s,
         {u"yazmak <v>"_s, u"1||to write"_s}},
        // Two pronunciations; one with a stray slash; one with markup in it; none at all.
        {u"yazı"_s, u"yazı /jaˈzɯ/ /ˈjazɯ/ <n>\nwriting\n"_s, {u"yazı <n>"_s, u"1||writing"_s}},
        {u"el yazısı"_s,
         u"el yazısı //el /jazɯˈsɯ// <n>\nhandwriting\n"_s,
         {u"el yazısı <n>"_s, u"1||handwriting"_s}},
        {u"yazar"_s,
         u"yazar /jaˈ<sup>z</sup>ar/ <n, ut>\nauthor\n"_s,
         {u"yazar <n, ut>"_s, u"1||author"_s}},
        {u"Yazıcıoğlu"_s,
         u"Yazıcıoğlu <pn, masc>\na family name\n"_s,
         {u"Yazıcıoğlu <pn, masc>"_s, u"1||a family name"_s}},
        // A pronunciation cut in two by a line break takes the next line into the header.
        {u"yazgı"_s, u"yazgı //jazˈ\nɡɯ// <n>\nfate\n"_s, {u"yazgı <n>"_s, u"1||fate"_s}},
        // A tag with a headword that is not the entry's is no header.
        {u"yazgı"_s, u"kader <n>\nfate\n"_s, {u"yazgı"_s, u"1||kader <n> fate"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapped(c.headword, c.text), c.rows) << c.text.toStdString();
    }
}

TEST(EntryText, SenseNumbersAtLineEndsContinueTheirCount) {
    struct Case {
        QString body;  // after the header line "hız /hɯz/ <n>"
        QStringList senses;
    };
    const Case cases[] = {
        {u"speed 2.\nswiftness\n 3.\nrate of motion\n"_s,
         {u"1||speed"_s, u"2||swiftness"_s, u"3||rate of motion"_s}},
        // Within numbered senses the count starts again at each sense; every part is a
        // sense, numbered in order. The line after a number is text, whatever it holds.
        {u"1. speed 2.\nswiftness\n 3.\n2. in a list\n2. haste\nhurry\n"_s,
         {u"1||speed"_s, u"2||swiftness"_s, u"3||2. in a list"_s, u"4||haste hurry"_s}},
        {u"1. speed 2.\n(fiz.) rate\n"_s, {u"1||speed"_s, u"2|fiz.|rate"_s}},
        // Numbers that do not continue the count, or would begin an empty sense, stay.
        {u"speed 3.\nrate\n"_s, {u"1||speed 3. rate"_s}},
        {u"speed\nsince 1923.\nrate\n"_s, {u"1||speed since 1923. rate"_s}},
        {u"speed\n1. and 2.\n"_s, {u"1||speed 1. and 2."_s}},
        {u"speed\n1. + 2. rate\n"_s, {u"1||speed 1. + 2. rate"_s}},
        {u"speed 2.\n"_s, {u"1||speed 2."_s}},
        // A number after a comma closes a reference to a work, as quotations end.
        {u"a quick pace, Works IV, 2.\nits own rate, Letters I, 3.\n"_s,
         {u"1||a quick pace, Works IV, 2. its own rate, Letters I, 3."_s}},
        {u"a 5 1/2 knot speed\n"_s, {u"1||a 5 1/2 knot speed"_s}},
    };
    for (const Case& c : cases) {
        QStringList expected{u"hız <n>"_s};
        expected << c.senses;
        EXPECT_EQ(mapped(u"hız"_s, u"hız /hɯz/ <n>\n"_s + c.body), expected)
            << c.body.toStdString();
    }
}

TEST(HeaderTag, PartOfSpeechGenderAndNumberInTurkish) {
    struct Case {
        QString tag;
        bool gendersAsLetters;
        QString labels;  // WORD_TYPE1|WORD_TYPE2|WORD_TYPE3|SPECIAL|without a label
    };
    const Case cases[] = {
        {u"v"_s, false, u"fiil||||"_s},
        {u"n, masc"_s, false, u"isim|eril|||"_s},
        {u"adj, fem"_s, false, u"sıfat|dişil|||"_s},
        {u"n, ut"_s, false, u"isim|ortak cinsiyet|||"_s},
        {u"n, neut"_s, false, u"isim|yansız|||"_s},
        {u"pn, fem"_s, false, u"özel isim|dişil||özel|"_s},
        {u"numeral"_s, false, u"sayı||||"_s},
        {u"possessiveAdjective"_s, false, u"iyelik sıfatı||||"_s},
        {u"proverb"_s, false, u"atasözü||||"_s},
        {u"n"_s, false, u"isim||||"_s},
        // Gender or number alone begins at WORD_TYPE1; with genders written as letters
        // "n" is the neuter.
        {u"masc"_s, false, u"eril||||"_s},
        {u"n"_s, true, u"yansız||||"_s},
        {u"m, pl"_s, true, u"eril|çoğul|||"_s},
        {u"pl"_s, true, u"çoğul||||"_s},
        // An item without a row keeps its text, before gender and number.
        {u"gerund, fem"_s, false, u"gerund|dişil|||gerund"_s},
        {u""_s, false, u"||||"_s},
    };
    for (const Case& c : cases) {
        const TagLabels labels = labelsOfTag(c.tag, c.gendersAsLetters);
        EXPECT_EQ(QStringList({labels.wordType1, labels.wordType2, labels.wordType3, labels.special,
                               labels.unlabelled.join(u',')})
                      .join(u'|'),
                  c.labels)
            << c.tag.toStdString();
    }
    // Gender and number are the headword's notes; the senses keep the rest.
    const TagLabels noun = labelsOfTag(u"n, masc, pl"_s, false);
    EXPECT_EQ(QStringList({noun.senseType1, noun.senseType2, noun.notes}),
              (QStringList{u"isim"_s, QString(), u"eril çoğul"_s}));
    const TagLabels gender = labelsOfTag(u"f"_s, true);
    EXPECT_EQ(QStringList({gender.senseType1, gender.notes}), (QStringList{QString(), u"dişil"_s}));
    const std::vector<QString> letters{u"pl"_s, u"f"_s, u"n, pl"_s};
    const std::vector<QString> words{u"n, masc"_s, u"n"_s, u"pl"_s};
    EXPECT_TRUE(writesGendersAsLetters(letters));
    EXPECT_FALSE(writesGendersAsLetters(words));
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
