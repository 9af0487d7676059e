// The one dictionary writer: the rows of a word as the viewer reads them, the schema's
// indexes, and all or nothing at the destination whatever goes wrong.
#include "store/dictionary_writer.h"

#include "platform/steps.h"
#include "store/database.h"
#include "store/dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string_view>
#include <thread>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

// Drives a DictionaryWriter against a fresh temporary folder, then reads the finished file back
// through Database and compares rows as joined texts. Rows go in as words, as given cells or by
// script, and finish puts the file at its destination. Most row checks order by rowid, so they
// test the order of insertion as well as the content. The folder listing shows whether a writer,
// finished or not, left anything beside its file.
class DictionaryWriterTest : public ::testing::Test {
  protected:
    QString pathOf(const QString& name) const { return dir_.filePath(name); }
    // Hidden and system files are listed too, so that a leftover working file shows up whatever
    // its name.
    QStringList filesInFolder() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The rows a query gives, each as its cells joined by "|", Null as "∅".
    static QStringList rows(const QString& path, std::string_view sql, int columns) {
        const Database database = Database::openReadOnly(path);
        ResultSet set = database.openResultSet(sql, {});
        QStringList result;
        if (set.recordCount() == 0) {
            return result;
        }
        // Reached only with at least one row. The loop below takes its count after the move to the
        // last row, not from the earlier check, and moveFirst then returns to the start.
        set.moveLast();
        set.moveFirst();
        for (qint64 i = set.recordCount(); i > 0; --i) {
            QStringList cells;
            // Cells are fetched by name, so each query must alias its columns C0, C1 and so on.
            // More than nine columns make at() throw; a further one needs a name here.
            constexpr std::array<std::string_view, 9> kNames{"C0", "C1", "C2", "C3", "C4",
                                                             "C5", "C6", "C7", "C8"};
            for (int column = 0; column < columns; ++column) {
                const DictionaryValue value = set.value(kNames.at(column));
                // joined() gives the same text for Null and for an empty text, so Null needs a
                // mark of its own to be told apart.
                cells << (value.isNull() ? u"∅"_s : value.joined());
            }
            result << cells.join(u'|');
            set.moveNext();
        }
        set.close();
        return result;
    }

    QTemporaryDir dir_;
};

TEST_F(DictionaryWriterTest, WritesWordsAsTheViewerReadsThem) {
    const QString path = pathOf(u"Kelamor.mdb"_s);
    DictionaryWriter writer(path);
    const WordRecord göz{
        .headword = {.text = u"göz"_s,
                     .suffix = u"-zü"_s,
                     .senses = {{.number = 1, .wordType1 = u"isim"_s, .meaning = u"bakan organ"_s},
                                {.number = 2,
                                 .usageType1 = u"mecaz"_s,
                                 .context1 = u"sanat"_s,
                                 .meaning = u"küçük bölme"_s,
                                 .example = u"Dolabın üst gözü."_s}}},
        .multiWordEntries = {{.text = u"göz atmak"_s, .senses = {{.meaning = u"kısaca bakmak"_s}}},
                             {.text = u"göz kararı"_s}},
        .forms = {{.form = u"gözü"_s, .tags = u"accusative definite"_s}, {.form = u"gözcük"_s}}};
    // Ids are handed out as texts, counting from 1 in the order the words are added.
    EXPECT_EQ(writer.addWord(göz), u"1"_s);
    EXPECT_EQ(writer.addWord({.headword = {.text = u"el"_s, .language = u"Farsça"_s}}), u"2"_s);
    writer.finish(ExistingFile::Keep);

    EXPECT_EQ(writer.wordCount(), 2);
    // Entries are headwords and multi-word entries together: göz, göz atmak, göz kararı and el
    // make 4. The senses are two of göz and one of göz atmak.
    EXPECT_EQ(writer.entryCount(), 4);
    EXPECT_EQ(writer.senseCount(), 3);
    // MULT_NO is 0 for the headword and counts the multi-word entries from 1. An entry without
    // senses, such as göz kararı, still gets its row, and fields left out of the record come back
    // as Null.
    EXPECT_EQ(rows(path,
                   "SELECT HEAD_MULT C0, WORD_ID C1, MULT_NO C2, SUFFIX C3, LANGUAGE1 C4, "
                   "PRE_MULT C5, PLURAL C6, SPECIAL C7 FROM WORDMULT ORDER BY rowid",
                   8),
              (QStringList{u"göz|1|0|-zü|∅|∅|∅|∅"_s, u"göz atmak|1|1|∅|∅|∅|∅|∅"_s,
                           u"göz kararı|1|2|∅|∅|∅|∅|∅"_s, u"el|2|0|∅|Farsça|∅|∅|∅"_s}));
    // The sense of göz atmak was given no number and is expected as 1. The typeof column checks
    // that the number is stored as an integer, which the joined text alone could not show.
    EXPECT_EQ(rows(path,
                   "SELECT WORD_ID C0, MULT_NO C1, SENSE_NO C2, WORD_TYPE1 C3, USAGE_TYPE1 C4, "
                   "CONTEXT1 C5, MEANING C6, \"CÜMLE\" C7, typeof(SENSE_NO) C8 FROM SENSES "
                   "ORDER BY rowid",
                   9),
              (QStringList{u"1|0|1|isim|∅|∅|bakan organ|∅|integer"_s,
                           u"1|0|2|∅|mecaz|sanat|küçük bölme|Dolabın üst gözü.|integer"_s,
                           u"1|1|1|∅|∅|∅|kısaca bakmak|∅|integer"_s}));
    EXPECT_EQ(writer.formCount(), 2);
    // Forms belong to the word as a whole: they carry its WORD_ID but no MULT_NO.
    EXPECT_EQ(rows(path, "SELECT FORM C0, WORD_ID C1, TAGS C2 FROM FORMS ORDER BY rowid", 3),
              (QStringList{u"gözü|1|accusative definite"_s, u"gözcük|1|∅"_s}));
    // The list is exact, so any index added to the schema must be added here, including one SQLite
    // makes itself for a UNIQUE constraint.
    EXPECT_EQ(rows(path, "SELECT name C0 FROM sqlite_master WHERE type = 'index' ORDER BY name", 1),
              (QStringList{u"FORMS_BY_FORM"_s, u"SENSES_BY_ENTRY"_s, u"WORDMULT_BY_HEADWORD"_s,
                           u"WORDMULT_BY_WORD"_s}));
    // The viewer's own open check passes, and nothing but the file is left.
    EXPECT_FALSE(failureOf([&] { Dictionary::open(path); }));
    EXPECT_EQ(filesInFolder(), QStringList{u"Kelamor.mdb"_s});
    // Both bits are masked and only one is expected, which checks two things at once: other users
    // may read the file and may not write it.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::ReadOther);
}

TEST_F(DictionaryWriterTest, LeavesNothingBehindAndKeepsAnExistingFileUnlessTold) {
    const QString path = pathOf(u"Kelamor.mdb"_s);
    // The writer lives only for this call, so the checks that follow see the folder after its
    // destructor has run, also when finish throws.
    const auto writeOne = [&](const QString& headword, ExistingFile existing) {
        DictionaryWriter writer(path);
        writer.addWord({.headword = {.text = headword}});
        writer.finish(existing);
    };
    writeOne(u"ilk"_s, ExistingFile::Keep);

    const auto kept = failureOf([&] { writeOne(u"ikinci"_s, ExistingFile::Keep); });
    ASSERT_TRUE(kept);
    EXPECT_EQ(QString::fromUtf8(kept->what()), u'"' + path + u"\" already exists"_s);
    EXPECT_EQ(rows(path, "SELECT HEAD_MULT C0 FROM WORDMULT", 1), QStringList{u"ilk"_s});

    writeOne(u"üçüncü"_s, ExistingFile::Replace);
    EXPECT_EQ(rows(path, "SELECT HEAD_MULT C0 FROM WORDMULT", 1), QStringList{u"üçüncü"_s});

    // A writer given up half-way, and a script that fails, leave the folder as it was.
    {
        // Never finished, so its destructor has to discard the word. The name differs from the
        // existing file's, so a leftover would show in the listing below.
        DictionaryWriter abandoned(pathOf(u"other.mdb"_s));
        abandoned.addWord({.headword = {.text = u"yarım"_s}});
    }
    // With no finish here, the failure has to come out of executeScript itself and cannot wait for
    // a later call.
    EXPECT_TRUE(failureOf([&] {
        DictionaryWriter broken(pathOf(u"other.mdb"_s));
        broken.executeScript(u"INSERT INTO NO_SUCH_TABLE VALUES (1)"_s);
    }));
    EXPECT_EQ(filesInFolder(), QStringList{u"Kelamor.mdb"_s});

    // A destination in a folder that is not there fails before anything is written.
    const auto noFolder =
        failureOf([&] { DictionaryWriter writer(pathOf(u"no/such/folder/x.mdb"_s)); });
    // Constructing the writer is enough to fail, and the message must name the destination asked
    // for.
    ASSERT_TRUE(noFolder);
    EXPECT_TRUE(QString::fromUtf8(noFolder->what()).contains(pathOf(u"no/such/folder/x.mdb"_s)));
}

// Rows as given keep their empty texts apart from Null, and their numbers as numbers, in
// the order they came in among the words.
TEST_F(DictionaryWriterTest, WritesRowsAsGivenInTheirOrder) {
    const QString path = pathOf(u"rows.mdb"_s);
    DictionaryWriter writer(path);
    const auto text = [](const QString& t) { return DictionaryValue::text(t); };
    const DictionaryValue null = DictionaryValue::null();
    // Cells go by position: headword, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL,
    // SPECIAL. The fourth is an empty text and the fifth Null, the pair that must stay distinct.
    writer.addEntryRow(std::array{text(u"ada"_s), text(u"7"_s), text(u"0"_s), text(QString()), null,
                                  null, null, null});
    // This word is expected to get id 1 although the row before it carries 7: given rows do not
    // move the writer's own numbering.
    writer.addWord({.headword = {.text = u"çam"_s}});
    // Twelve cells, with SENSE_NO third, WORD_TYPE1 fourth, MEANING eleventh and the sentence
    // last.
    writer.addSenseRow(std::array{text(u"7"_s), text(u"0"_s), DictionaryValue::integer(3),
                                  DictionaryValue::number(1.5), null, null, null, null, null, null,
                                  text(u"kara parçası"_s), text(QString())});
    writer.finish(ExistingFile::Keep);
    // quote() tells the two apart in plain text: an empty text reads as two quote marks, Null as
    // the word NULL.
    EXPECT_EQ(rows(path,
                   "SELECT HEAD_MULT C0, WORD_ID C1, typeof(SUFFIX) C2, quote(SUFFIX) C3, "
                   "typeof(LANGUAGE1) C4 FROM WORDMULT ORDER BY rowid",
                   5),
              (QStringList{u"ada|7|text|''|null"_s, u"çam|1|null|NULL|null"_s}));
    EXPECT_EQ(rows(path,
                   "SELECT typeof(SENSE_NO) C0, WORD_TYPE1 C1, MEANING C2, quote(\"CÜMLE\") C3 "
                   "FROM SENSES ORDER BY rowid",
                   4),
              (QStringList{u"integer|1.5|kara parçası|''"_s}));
}

// A script sees every row added before it, and its rows come between those added before
// and after it: the senses of words, given rows and a script's own rows in that order.
TEST_F(DictionaryWriterTest, AScriptSeesTheRowsBeforeItAndKeepsItsPlace) {
    const QString path = pathOf(u"script.mdb"_s);
    DictionaryWriter writer(path);
    const auto sense = [](const QString& meaning) {
        return SenseRecord{.number = 1, .meaning = meaning};
    };
    writer.addWord({.headword = {.text = u"ada"_s, .senses = {sense(u"kara parçası"_s)}},
                    .multiWordEntries = {{.text = u"ada çayı"_s, .senses = {sense(u"bitki"_s)}}}});
    // The count is taken while the script runs. Two senses have been added by then, so the row
    // must read "satır 2"; rows still held back by the writer would make the number smaller.
    writer.executeScript(
        u"INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, MEANING) SELECT '9', '0', 1, "
        "'satır ' || (SELECT count(*) FROM SENSES)"_s);
    writer.addSenseRow(std::array{
        DictionaryValue::text(u"1"_s), DictionaryValue::text(u"0"_s), DictionaryValue::integer(2),
        DictionaryValue::null(), DictionaryValue::null(), DictionaryValue::null(),
        DictionaryValue::null(), DictionaryValue::null(), DictionaryValue::null(),
        DictionaryValue::null(), DictionaryValue::text(u"verilen"_s), DictionaryValue::null()});
    // Gets id 2, the second word added, whatever ids the script and the given row used.
    writer.addWord({.headword = {.text = u"çam"_s, .senses = {sense(u"ağaç"_s)}}});
    writer.finish(ExistingFile::Keep);
    EXPECT_EQ(rows(path,
                   "SELECT WORD_ID C0, MULT_NO C1, SENSE_NO C2, MEANING C3 FROM SENSES "
                   "ORDER BY rowid",
                   4),
              (QStringList{u"1|0|1|kara parçası"_s, u"1|1|1|bitki"_s, u"9|0|1|satır 2"_s,
                           u"1|0|2|verilen"_s, u"2|0|1|ağaç"_s}));
}

// Rows go in many to a statement: every column of every row lands where it was given,
// the rows in their order, whether they fill batches, leave one part-filled or both.
TEST_F(DictionaryWriterTest, RowsWrittenInBatchesKeepTheirColumnsAndOrder) {
    // The counts lie just below, at and just above 16, and 40 is two sixteens and 8 over. If the
    // number of rows to a statement changes, they must change too, or the edges of a batch go
    // untested.
    for (const int count : {1, 15, 16, 17, 40}) {
        const QString path = pathOf(u"batch%1.mdb"_s.arg(count));
        DictionaryWriter writer(path);
        const auto text = [](const QString& t) { return DictionaryValue::text(t); };
        const DictionaryValue null = DictionaryValue::null();
        QStringList entries;
        QStringList senses;
        for (int i = 0; i < count; ++i) {
            const QString n = QString::number(i);
            // Text and Null alternate from row to row, so a batch has to bind each row's own kind
            // of value.
            const DictionaryValue suffix = i % 2 == 0 ? text(u"-"_s + n) : null;
            writer.addEntryRow(std::array{text(u"söz"_s + n), text(n), text(u"0"_s), suffix,
                                          text(u"dil"_s + n), null, text(u"çoğul"_s + n), null});
            // For i = 3 this gives "söz3|3|∅|dil3|çoğul3". Every cell carries the row's number, so
            // a value that lands in another row or column breaks the comparison.
            entries << u"söz%1|%1|%2|dil%1|çoğul%1"_s.arg(n, i % 2 == 0 ? u"-"_s + n : u"∅"_s);
            // Entry and sense rows are added in turn, so rows for two tables are under way at once
            // and each table must still keep its own order.
            writer.addSenseRow(std::array{text(n), text(u"0"_s), DictionaryValue::integer(i + 1),
                                          null, null, null, null, null, text(u"alan"_s + n), null,
                                          text(u"anlam"_s + n), null});
            senses << u"%1|%2|alan%1|anlam%1"_s.arg(n).arg(i + 1);
        }
        writer.finish(ExistingFile::Keep);
        EXPECT_EQ(rows(path,
                       "SELECT HEAD_MULT C0, WORD_ID C1, SUFFIX C2, LANGUAGE1 C3, PLURAL C4 "
                       "FROM WORDMULT ORDER BY rowid",
                       5),
                  entries)
            << count;
        EXPECT_EQ(rows(path,
                       "SELECT WORD_ID C0, SENSE_NO C1, CONTEXT1 C2, MEANING C3 FROM SENSES "
                       "ORDER BY rowid",
                       4),
                  senses)
            << count;
    }
}

// The same words give the same file, page for page, however the writer's thread keeps
// up with them: one writer is handed them as fast as it takes them, the other waits
// now and then, so that its thread runs out of work again and again.
TEST_F(DictionaryWriterTest, TheSameWordsGiveTheSameFileHoweverTheyArePaced) {
    const auto write = [&](const QString& name, bool paced) {
        const QString path = pathOf(name);
        DictionaryWriter writer(path);
        for (int i = 0; i < 3000; ++i) {
            // Lengths run from 200 to 249 and the letter cycles from a to z: i = 75 gives 225
            // times "x".
            const QString meaning(200 + i % 50, QChar(u'a' + i % 26));
            writer.addWord({.headword = {.text = u"söz%1"_s.arg(i),
                                         .senses = {{.number = 1, .meaning = meaning},
                                                    {.number = 2, .context1 = u"alan"_s}}},
                            .multiWordEntries = {{.text = u"söz%1 etmek"_s.arg(i),
                                                  .senses = {{.number = 1, .meaning = meaning}}}}});
            // Pauses at i = 0, 50 and so on up to 2950, which is 60 pauses and at least 120 ms in
            // all.
            if (paced && i % 50 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        writer.finish(ExistingFile::Keep);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray fast = write(u"fast.mdb"_s, false);
    // Guards against comparing two trivial files. Two meanings a word, 224.5 letters on average,
    // make 1,347,000 letters for 3000 words, above the 1,048,576 bytes asked for.
    EXPECT_GT(fast.size(), 1 << 20);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files, over a million bytes
    // each, on a mismatch.
    EXPECT_TRUE(fast == write(u"paced.mdb"_s, true));
}

TEST_F(DictionaryWriterTest, AnEmptyLayoutRunsScriptsAlone) {
    const QString path = pathOf(u"other.db"_s);
    DictionaryWriter writer(path, FileLayout::Empty);
    writer.executeScript(u"CREATE TABLE T (A); INSERT INTO T VALUES ('x');"_s);
    // The empty layout has no tables for words, so addWord fails. That failure must not spoil the
    // writer: finish still succeeds and the script's table is kept.
    EXPECT_TRUE(failureOf([&] { writer.addWord({.headword = {.text = u"söz"_s}}); }));
    writer.finish(ExistingFile::Keep);
    EXPECT_EQ(rows(path, "SELECT name C0 FROM sqlite_master", 1), QStringList{u"T"_s});
}

}  // namespace
}  // namespace kelamor
