// The root finder and spelling as people type it: Turkish case both ways, apostrophes,
// punctuation and spaces around a pasted word, circumflexes, text without Turkish
// letters, a question particle written apart.
#include "roots/root_finder.h"
#include "roots_fixture.h"

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using roots::RootFinder;
using testing::headwordsOf;

// Checks that the root finder leads from a word as typed to its headword in the shared test
// dictionary. Most tests are tables of cases passed one by one to expectFirst, which compares the
// leading candidates in order. The last two question the finder directly, about empty results and
// the written analysis.
struct Case {
    QString typed;
    QStringList firstHeadwords;  // the first candidates, in order
};

// mid() cuts the found headwords to the number expected, so further candidates pass unnoticed,
// while too few fail. An empty expectation would pass whatever was found.
void expectFirst(const RootFinder& finder, const Case& c) {
    const QStringList found = headwordsOf(finder.find(c.typed));
    EXPECT_EQ(found.mid(0, c.firstHeadwords.size()), c.firstHeadwords) << c.typed.toStdString();
}

TEST(RootSpelling, CaseFollowsTurkishRulesBothWays) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const Case cases[] = {
        {u"IRMAK"_s, {u"ırmak"_s}},       {u"Irmağa"_s, {u"ırmak"_s}},
        {u"İSTANBUL"_s, {u"İstanbul"_s}}, {u"istanbul"_s, {u"İstanbul"_s}},
        {u"KİTABIMIZ"_s, {u"kitap"_s}},   {u"GELİYORUM"_s, {u"gelmek"_s}},
    };
    for (const Case& c : cases) {
        expectFirst(finder, c);
    }
}

// Three characters serve as the apostrophe here: the plain ', the curly ’ and the modifier letter
// ʼ.
TEST(RootSpelling, AnApostropheBeforeAProperNounsSuffixes) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const Case cases[] = {
        {u"İstanbul'dan"_s, {u"İstanbul"_s}}, {u"İstanbul'da"_s, {u"İstanbul"_s}},
        {u"Ankara’ya"_s, {u"Ankara"_s}},      {u"Ankaraʼdan"_s, {u"Ankara"_s}},
        {u"Ali'nin"_s, {u"Ali"_s}},           {u"Türk'üm"_s, {u"Türk"_s}},
    };
    for (const Case& c : cases) {
        expectFirst(finder, c);
    }
}

TEST(RootSpelling, ThePunctuationAndSpacesAroundAPastedWordAreLeftOut) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const Case cases[] = {
        {u"  kitabı,  "_s, {u"kitap"_s}},     {u"«gözlüğümü»"_s, {u"gözlük"_s}},
        {u"\"geliyor.\"\n"_s, {u"gelmek"_s}}, {u"(evlerimizden)!"_s, {u"ev"_s}},
        {u"geldi mi?"_s, {u"gelmek"_s}},      {u"geldi \u00A0 mi"_s, {u"gelmek"_s}},
        {u"geliyor musun"_s, {u"gelmek"_s}},
    };
    for (const Case& c : cases) {
        expectFirst(finder, c);
    }
}

// The spelling as typed ranks first: hala gives hala before hâlâ, and hâlâ gives them the other
// way round.
TEST(RootSpelling, CircumflexesAreTriedWithAndWithout) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const Case cases[] = {
        {u"hala"_s, {u"hala"_s, u"hâlâ"_s}}, {u"hâlâ"_s, {u"hâlâ"_s, u"hala"_s}},
        {u"kar"_s, {u"kar"_s, u"kâr"_s}},    {u"kârı"_s, {u"kâr"_s}},
        {u"milli"_s, {u"millî"_s}},          {u"dükkanı"_s, {u"dükkân"_s}},
    };
    for (const Case& c : cases) {
        expectFirst(finder, c);
    }
}

// The capitals combine both rules: ISIK becomes ısık by Turkish case and still needs s read as ş,
// while isik needs ı for each i as well.
TEST(RootSpelling, TextWithoutTurkishLettersFindsTheWordsThatHaveThem) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const Case cases[] = {
        {u"cay"_s, {u"çay"_s}},
        {u"isik"_s, {u"ışık"_s}},
        {u"ogretmenlerimizden"_s, {u"öğretmen"_s}},
        {u"agaci"_s, {u"ağaç"_s}},
        {u"gozlugumu"_s, {u"gözlük"_s}},
        {u"cocuklugum"_s, {u"çocuk"_s}},
        {u"gidiyorsunuz"_s, {u"gitmek"_s}},
        {u"IRMAGA"_s, {u"ırmak"_s}},
        {u"ISIK"_s, {u"ışık"_s}},
        {u"OGRETMENIM"_s, {u"öğretmen"_s}},
        {u"kitaplarimizdan"_s, {u"kitap"_s}},
    };
    for (const Case& c : cases) {
        expectFirst(finder, c);
    }
}

TEST(RootSpelling, ARespellingCountsOnlyWhereTheDictionaryHasTheWord) {
    const RootFinder finder(testing::sharedRootsDictionary());
    // "sut" is süt; "sutlar" is its plural; "xsut" is nothing.
    EXPECT_EQ(headwordsOf(finder.find(u"sutler"_s)).value(0), u"süt"_s);
    // One stray letter in front must leave no candidate, although the rest of the word finds süt.
    EXPECT_TRUE(finder.find(u"xsutler"_s).empty());
    EXPECT_TRUE(finder.find(u"qqqq"_s).empty());
}

// Of the suffixes lar, imiz and dan only the middle one changes, to ımız.
TEST(RootSpelling, TheAnalysisIsWrittenInTurkishLettersWhereTheTypingLeftThemOut) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const auto found = finder.find(u"kitaplarimizdan"_s);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].analysis, u"kitap +lar +ımız +dan"_s);
}

}  // namespace
}  // namespace kelamor
