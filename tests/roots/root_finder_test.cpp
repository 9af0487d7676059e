// The root finder on its test dictionary: ranking, the forms a dictionary lists, files
#include <QFile>
// without parts of speech, a replaced file, and hostile input.
#include "roots/root_finder.h"
#include "roots_fixture.h"

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using roots::RootFinder;
using testing::headwordsOf;

TEST(RootFinder, ThePhenomenaOfTheJointsGiveTheirAnalysis) {
    const RootFinder finder(testing::sharedRootsDictionary());
    struct Case {
        QString form;
        QString analysis;
    };
    const Case cases[] = {
        {u"kitaplarımızdan"_s, u"kitap +lar +ımız +dan"_s},  // harmony, the chain
        {u"kitabı"_s, u"kitap +ı"_s},                        // softening
        {u"rengi"_s, u"renk +i"_s},                          // nk to ng
        {u"ağzı"_s, u"ağız +ı"_s},                           // vowel drop
        {u"evinde"_s, u"ev +i +nde"_s},                      // buffer n
        {u"hakkı"_s, u"hak +ı"_s},                           // doubling
        {u"saati"_s, u"saat +i"_s},                          // a loan's harmony
        {u"arabası"_s, u"araba +sı"_s},                      // buffer s
        {u"gidiyor"_s, u"git +iyor"_s},                      // git- before a vowel
        {u"başlıyor"_s, u"başla +yor"_s},                    // a raised before -yor
        {u"gelmiyor"_s, u"gel +mi +yor"_s},
        {u"değiştirebileceğinizi"_s, u"değiş +tir +ebil +eceğ +iniz +i"_s},
    };
    for (const Case& c : cases) {
        const auto found = finder.find(c.form);
        ASSERT_FALSE(found.empty()) << c.form.toStdString();
        EXPECT_EQ(found[0].analysis, c.analysis) << c.form.toStdString();
    }
}

TEST(RootFinder, RanksAsAReaderWould) {
    const RootFinder finder(testing::sharedRootsDictionary());
    struct Case {
        QString form;
        QStringList first;
    };
    const Case cases[] = {
        {u"kalemi"_s, {u"kalem"_s, u"kale"_s}},       // the particle reading after
        {u"gelecek"_s, {u"gelecek"_s, u"gelmek"_s}},  // the form itself first
        {u"dolar"_s, {u"dolar"_s, u"dolmak"_s}},
        {u"gözlükçüden"_s, {u"gözlükçü"_s, u"gözlük"_s}},  // the longer headword first
        {u"yaz"_s, {u"yaz"_s, u"yazmak"_s}},
        {u"onu"_s, {u"o"_s, u"on"_s}},
    };
    for (const Case& c : cases) {
        const QStringList found = headwordsOf(finder.find(c.form));
        EXPECT_EQ(found.mid(0, c.first.size()), c.first) << c.form.toStdString();
    }
}

TEST(RootFinder, GivesEachHeadwordOnceWithItsBestAnalysis) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const QStringList found = headwordsOf(finder.find(u"evlerinde"_s));
    EXPECT_EQ(found.count(u"ev"_s), 1);
    const auto candidates = finder.find(u"kitap"_s);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates[0].analysis, u"kitap"_s);
}

TEST(RootFinder, APartOfSpeechThatCannotTakeTheSuffixesRanksLower) {
    // "yazı" is a noun; "yaz" is a noun here too, and "yazmak" a verb: the progressive
    // takes the verb.
    const RootFinder finder(testing::sharedRootsDictionary());
    EXPECT_EQ(headwordsOf(finder.find(u"yazıyor"_s)).value(0), u"yazmak"_s);
    EXPECT_EQ(headwordsOf(finder.find(u"yazıları"_s)).value(0), u"yazı"_s);
}

TEST(RootFinder, PartsOfSpeechAreReadAsOtherToolsWriteThem) {
    // "yazdı" is summer +dı or wrote: the verb where the file says which is the verb.
    for (const QString& verb : {u"fiil"_s, u"geçişsiz fiil"_s, u"f."_s, u"nsz. f."_s, u"verb"_s}) {
        const auto fixture = testing::FixtureDictionary::withData(
            uR"(INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('yaz', '1', '0'),
                    ('yazmak', '2', '0');
                INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1) VALUES
                    ('1', '0', 1, 'a.'), ('2', '0', 1, '%1');)"_s.arg(verb));
        const Dictionary dictionary = Dictionary::open(fixture.path());
        const RootFinder finder(dictionary);
        EXPECT_EQ(headwordsOf(finder.find(u"yazdı"_s)).value(0), u"yazmak"_s) << verb.toStdString();
        EXPECT_EQ(headwordsOf(finder.find(u"yazları"_s)).value(0), u"yaz"_s) << verb.toStdString();
    }
}

TEST(RootFinder, ADictionaryWithoutPartsOfSpeechRanksFewerSuffixesFirst) {
    const auto fixture = testing::rootsDictionary(testing::WithClasses::No);
    const Dictionary dictionary = Dictionary::open(fixture.path());
    const RootFinder finder(dictionary);
    EXPECT_EQ(headwordsOf(finder.find(u"kitaplarımızdan"_s)).value(0), u"kitap"_s);
    EXPECT_EQ(headwordsOf(finder.find(u"gidiyorum"_s)).value(0), u"gitmek"_s);
    EXPECT_EQ(headwordsOf(finder.find(u"kalemi"_s)).mid(0, 2),
              (QStringList{u"kalem"_s, u"kale"_s}));
}

TEST(RootFinder, TheFormsTheDictionaryListsComeFirst) {
    // A form no suffix of the grammar makes, listed by the file for its word.
    const auto fixture = testing::rootsDictionary(
        testing::WithClasses::Yes,
        uR"(INSERT INTO FORMS SELECT 'gelmezsek', WORD_ID, 'negative conditional first-person plural'
                FROM WORDMULT WHERE HEAD_MULT = 'gelmek';
            INSERT INTO FORMS SELECT 'kediciğim', WORD_ID, 'diminutive possessive'
                FROM WORDMULT WHERE HEAD_MULT = 'kedi';)"_s);
    const Dictionary dictionary = Dictionary::open(fixture.path());
    const RootFinder finder(dictionary);
    const auto found = finder.find(u"Kediciğim"_s);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].headword, u"kedi"_s);
    EXPECT_EQ(found[0].analysis, u"kedi (diminutive possessive)"_s);
    EXPECT_EQ(headwordsOf(finder.find(u"gelmezsek"_s)).value(0), u"gelmek"_s);
    // The word itself still comes before a listed form of another.
    EXPECT_EQ(headwordsOf(finder.find(u"kedi"_s)).value(0), u"kedi"_s);
}

TEST(RootFinder, AFileReplacedOnDiskIsReadAgain) {
    const auto first = testing::FixtureDictionary::withData(
        uR"(INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('kitap', '1', '0');)"_s);
    const auto second = testing::FixtureDictionary::withData(
        uR"(INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) VALUES ('defter', '1', '0');)"_s);
    const Dictionary dictionary = Dictionary::open(first.path());
    const RootFinder finder(dictionary);
    EXPECT_EQ(headwordsOf(finder.find(u"kitabı"_s)), QStringList{u"kitap"_s});
    QFile::remove(first.path());
    ASSERT_TRUE(QFile::copy(second.path(), first.path()));
    EXPECT_TRUE(finder.find(u"kitabı"_s).empty());
    EXPECT_EQ(headwordsOf(finder.find(u"defteri"_s)), QStringList{u"defter"_s});
}

TEST(RootFinder, HostileInputGivesNothingQuickly) {
    const RootFinder finder(testing::sharedRootsDictionary());
    const QString cases[] = {
        QString(),
        u"   "_s,
        u"!?.,;"_s,
        QString(1 << 20, u'a'),
        QString(1 << 20, u'a') + u" kitap"_s,
        u"kit\u0001ap"_s,
        u"kit\u0000ap"_s,
        QString(64, u'ı') + u"lar"_s,
        u"lerlerlerlerlerlerlerlerlerlerlerlerlerlerlerlerlerlerlerler"_s,
        u"kit"_s + QChar(0xD800) + u"ap"_s,
        u"كتاب"_s,
        u"1990'da"_s,  // a number's suffixes are no word
        u"3üncü"_s,
    };
    for (const QString& typed : cases) {
        EXPECT_TRUE(finder.find(typed).empty()) << typed.left(20).toStdString();
    }
    // What surrounds a word is no part of it, control characters and stray halves of
    // surrogate pairs among them.
    const QString surrounded[] = {
        u"\tkitap\n"_s,
        QString(1 << 20, u' ') + u"kitap"_s + QString(1 << 20, u' '),
        u"\u0000kitap"_s,
        QChar(0xD800) + u"kitap"_s,
    };
    for (const QString& typed : surrounded) {
        EXPECT_EQ(headwordsOf(finder.find(typed)).value(0), u"kitap"_s);
    }
}

TEST(RootFinder, AClosedDictionaryGivesNothing) {
    const Dictionary closed;
    const RootFinder finder(closed);
    EXPECT_TRUE(finder.find(u"kitap"_s).empty());
}

}  // namespace
}  // namespace kelamor
