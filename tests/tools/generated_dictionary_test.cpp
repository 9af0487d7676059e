// The generated dictionaries: the same bytes for the same settings, rows that hang
// together as the viewer expects, and search texts drawn from the file's headwords.
#include "tools/generated_dictionary.h"

#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "store/database.h"
#include "store/dictionary.h"
#include "support/file_snapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

using testing::bytesOf;

// The value is fetched by its column name, so every query passed in must alias its result as N.
qint64 number(const Database& database, std::string_view sql) {
    return database.openResultSet(sql, {}).value("N").joined().toLongLong();
}

// GoogleTest builds a new fixture for each test, so the folder starts empty and is deleted with
// its files afterwards. The fixed file names can therefore repeat from test to test.
class GeneratedDictionary : public ::testing::Test {
  protected:
    QString pathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    // Few enough rows for a quick test, enough for words with many entries.
    const GeneratorSettings settings_{.entries = 300, .senses = 1000, .seed = 7};
};

TEST_F(GeneratedDictionary, SameSettingsGiveTheSameBytesAndTheSeedMatters) {
    const GeneratedCounts counts = generateDictionary(pathOf(u"a.mdb"_s), settings_);
    generateDictionary(pathOf(u"b.mdb"_s), settings_);
    // The copy differs in the seed alone (8 for 7), so any difference in the third file comes from
    // the seed.
    GeneratorSettings otherSeed = settings_;
    otherSeed.seed = 8;
    generateDictionary(pathOf(u"c.mdb"_s), otherSeed);

    const QByteArray first = bytesOf(pathOf(u"a.mdb"_s));
    // Two empty arrays would compare equal, so the test stops here if nothing was read.
    ASSERT_FALSE(first.isEmpty());
    // The comparison sits inside EXPECT_TRUE, so a mismatch is reported as false and does not
    // print two whole files.
    EXPECT_TRUE(first == bytesOf(pathOf(u"b.mdb"_s)));
    EXPECT_FALSE(first == bytesOf(pathOf(u"c.mdb"_s)));
    EXPECT_EQ(counts.entries, 300);
    EXPECT_EQ(counts.senses, 1000);
    // Written beside its place, then moved there: nothing else is left in the folder.
    EXPECT_FALSE(QFile::exists(pathOf(u"a.mdb.partial"_s)));
    EXPECT_FALSE(QFile::exists(pathOf(u"a.mdb-journal"_s)));
    // The exact listing, hidden files included, catches a leftover under any name, not just the
    // two checked above.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{u"a.mdb"_s, u"b.mdb"_s, u"c.mdb"_s}));
}

TEST_F(GeneratedDictionary, RowsHangTogether) {
    const QString path = pathOf(u"g.mdb"_s);
    const GeneratedCounts counts = generateDictionary(path, settings_);
    const Database database = Database::openReadOnly(path);
    EXPECT_EQ(number(database, "SELECT COUNT(*) AS N FROM WORDMULT"), 300);
    EXPECT_EQ(number(database, "SELECT COUNT(*) AS N FROM SENSES"), 1000);
    // A row with MULT_NO '0' is a word's headword row; other rows are further entries under the
    // same WORD_ID. Counting these rows and the distinct WORD_IDs must give the same number, the
    // one the generator returned.
    EXPECT_EQ(number(database, "SELECT COUNT(*) AS N FROM WORDMULT WHERE MULT_NO = '0'"),
              counts.words);
    EXPECT_EQ(number(database, "SELECT COUNT(DISTINCT WORD_ID) AS N FROM WORDMULT"), counts.words);
    // About a third of the rows are headwords.
    EXPECT_GT(counts.words, 70);
    // A third of 300 is 100; with the check above, 71 to 129 words pass.
    EXPECT_LT(counts.words, 130);
    // No entry twice, and every word has its headword row.
    EXPECT_EQ(number(database,
                     "SELECT COUNT(*) AS N FROM (SELECT 1 FROM WORDMULT GROUP BY WORD_ID, "
                     "MULT_NO HAVING COUNT(*) > 1)"),
              0);
    // The subquery looks for a headword row with the same WORD_ID, so N counts the rows whose word
    // lacks one.
    EXPECT_EQ(number(database,
                     "SELECT COUNT(*) AS N FROM WORDMULT w WHERE NOT EXISTS (SELECT 1 FROM "
                     "WORDMULT h WHERE h.WORD_ID = w.WORD_ID AND h.MULT_NO = '0')"),
              0);
    // Every sense belongs to an entry, and every entry has senses numbered 1 to k, k <= 6.
    EXPECT_EQ(number(database,
                     "SELECT COUNT(*) AS N FROM SENSES s WHERE NOT EXISTS (SELECT 1 FROM "
                     "WORDMULT w WHERE w.WORD_ID = s.WORD_ID AND w.MULT_NO = s.MULT_NO)"),
              0);
    // The left join keeps entries that have no sense at all, which show up with a null K. For the
    // others the count, lowest and highest number must agree: senses 1, 2 and 4 give K = 3 but HI
    // = 4, so that entry is counted as wrong.
    EXPECT_EQ(number(database,
                     "SELECT COUNT(*) AS N FROM WORDMULT w LEFT JOIN (SELECT WORD_ID, MULT_NO, "
                     "COUNT(*) AS K, MIN(SENSE_NO) AS LO, MAX(SENSE_NO) AS HI FROM SENSES GROUP "
                     "BY WORD_ID, MULT_NO) s USING (WORD_ID, MULT_NO) WHERE s.K IS NULL OR s.K "
                     "> 6 OR s.LO <> 1 OR s.HI <> s.K"),
              0);
    // The schema's indexes were made after the rows, none lost.
    EXPECT_EQ(number(database, "SELECT COUNT(*) AS N FROM sqlite_master WHERE type = 'index'"), 4);
}

TEST_F(GeneratedDictionary, OpensAsADictionaryWithHeadwordsInTurkishOrder) {
    const QString path = pathOf(u"g.mdb"_s);
    generateDictionary(path, settings_);
    const Dictionary dictionary = Dictionary::open(path);
    ResultSet rows = dictionary.headwords(u"k"_s, ListingMode::HeadwordsOnly, 40);
    ASSERT_GT(rows.recordCount(), 0);
    // The cursor goes to the end and back, so the loop starts on the first row.
    rows.moveLast();
    rows.moveFirst();
    const TurkishOrder order;
    // Starting from the search text makes the first row's check meaningful too: it must not sort
    // before "k". Equal neighbours pass, since the comparison allows 0.
    QString previous = u"k"_s;
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        const QString headword = rows.value("HEAD_MULT").joined();
        EXPECT_LE(order.compare(previous, headword), 0)
            << previous.toStdString() << " > " << headword.toStdString();
        EXPECT_EQ(rows.value("MULT_NO").joined(), u"0"_s);
        previous = headword;
        rows.moveNext();
    }
}

TEST_F(GeneratedDictionary, SearchTextsAreHeadwordsDrawnTheSameWayEachTime) {
    const QString path = pathOf(u"g.mdb"_s);
    generateDictionary(path, settings_);
    const QStringList texts = sampleSearchTexts(path, 50, 1);
    // A wrong size stops the test, as the loop below would check nothing on an empty list.
    ASSERT_EQ(texts.size(), 50);
    EXPECT_EQ(sampleSearchTexts(path, 50, 1), texts);
    EXPECT_NE(sampleSearchTexts(path, 50, 2), texts);
    const Database database = Database::openReadOnly(path);
    for (const QString& text : texts) {
        // MULT_NO = '0' matters here: a text found only as a further entry of some word would not
        // count as a headword.
        EXPECT_GT(database
                      .openResultSet(
                          "SELECT 1 FROM WORDMULT WHERE HEAD_MULT = ?1 AND MULT_NO = '0'", {text})
                      .recordCount(),
                  0)
            << text.toStdString();
    }
}

TEST_F(GeneratedDictionary, RefusesSenseCountsNoFileCanHave) {
    // With one to six senses for each entry, 10 entries need 10 to 60: 9 leaves an entry without a
    // sense and 61 is one too many. No entries cannot hold even one sense. The path is the same
    // each round, so a file left by one case would also fail the next.
    for (const auto& [entries, senses] : {std::pair<qint64, qint64>{10, 9}, {10, 61}, {0, 1}}) {
        const QString path = pathOf(u"bad.mdb"_s);
        EXPECT_THROW(generateDictionary(path, {.entries = entries, .senses = senses}), StepFailed)
            << entries << " entries, " << senses << " senses";
        EXPECT_FALSE(QFile::exists(path));
    }
    // The extremes are possible: one sense, or six, for every entry.
    EXPECT_NO_THROW(generateDictionary(pathOf(u"one.mdb"_s), {.entries = 10, .senses = 10}));
    EXPECT_NO_THROW(generateDictionary(pathOf(u"six.mdb"_s), {.entries = 10, .senses = 60}));
}

}  // namespace
}  // namespace kelamor
