// kelamor-import on JSON Lines of both editions, end to end through the tool's entry,
// read back through the dictionary's lookup queries.
#include "../dictd_fixture.h"
#include "../import_tool.h"
#include "import/import_command.h"
#include "jsonl_fixture.h"
#include "store/database.h"
#include "store/dictionary.h"
#include "support/printers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::JsonLinesFolder;
using testing::rowsOf;
using testing::runTool;
using testing::ToolRun;

// Every row of WORDMULT in the headword list's order, as HEAD_MULT, WORD_ID, MULT_NO,
// SUFFIX, LANGUAGE1, PLURAL and SPECIAL.
QStringList entryRows(const QString& path) {
    // Works in two passes, since the listing gives the order and entriesOf gives the remaining
    // columns. Both ask for the same first three columns, which serve as the key between them.
    const Dictionary dictionary = Dictionary::open(path);
    QStringList rows;
    for (const QString& listed :
         rowsOf(dictionary.headwords({}, ListingMode::AllEntries, std::nullopt),
                {"HEAD_MULT", "WORD_ID", "MULT_NO"})) {
        // The second field, counted from 0. A headword containing a bar would shift the fields, so
        // the fixtures have none.
        const QString wordId = listed.section(u'|', 1, 1);
        for (const QString& entry : rowsOf(
                 dictionary.entriesOf(wordId),
                 {"HEAD_MULT", "WORD_ID", "MULT_NO", "SUFFIX", "LANGUAGE1", "PLURAL", "SPECIAL"})) {
            // Four entries share word 1, göz and its three multi-word entries. The key "göz
            // atmak|1|1" picks the one that was listed, so no entry is added once for each of its
            // siblings.
            if (entry.section(u'|', 0, 2) == listed) {
                rows << entry;
            }
        }
    }
    return rows;
}

// The expected sense strings follow this order: number, two parts of speech, two usages, two
// contexts, meaning, example. In "2|isim|NULL|mecaz|NULL|NULL|NULL|…" the fourth field is thus the
// first usage. Reordering the columns breaks every string compared with them.
const std::vector<std::string_view> kSenseColumns = {"SENSE_NO",    "WORD_TYPE1",  "WORD_TYPE2",
                                                     "USAGE_TYPE1", "USAGE_TYPE2", "CONTEXT1",
                                                     "CONTEXT2",    "MEANING",     "CÜMLE"};

// Imports the English lines afresh for each test, into a folder of its own, so no test sees the
// output of another.
class EnglishEdition : public ::testing::Test {
  protected:
    void SetUp() override {
        input = folder.write(u"tr-extract.jsonl"_s, testing::englishEditionLines());
        run = runTool({input, folder.filePath(u"words.mdb"_s)});
        // A fatal failure in SetUp keeps the test body from running, so a failed import is
        // reported once with the tool's message and not as a row of missing words.
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }
    // MULT_NO 0 is the headword itself; 1 and up are its multi-word entries. The dictionary is a
    // temporary that lives until the return expression ends, so its rows are turned into strings
    // before it closes.
    QStringList senses(const QString& wordId, const QString& multNo = u"0"_s) const {
        return rowsOf(Dictionary::open(folder.filePath(u"words.mdb"_s)).sensesOf(wordId, multNo),
                      kSenseColumns);
    }

    JsonLinesFolder folder;
    QString input;
    ToolRun run;
};

TEST_F(EnglishEdition, MakesWordsPerEtymologyAndMultiWordEntriesInTurkishOrder) {
    // Numbers follow the input and rows follow the alphabet. göz ışığı comes first in the input
    // but waits for göz and gets 1|2, after göz atmak, because ı sorts before i and after a. dolar
    // kuru has no entry dolar to belong to and becomes word 6. The origin is the first etymology
    // step with a Turkish name: kitap passes over ota and takes ar, while göz has only ota and otk
    // and stays NULL.
    EXPECT_EQ(entryRows(folder.filePath(u"words.mdb"_s)),
              (QStringList{
                  u"dolar kuru|6|0|NULL|NULL|NULL|NULL"_s,
                  u"göz|1|0|zü|NULL|NULL|NULL"_s,
                  u"göz atmak|1|1|NULL|NULL|NULL|NULL"_s,
                  u"göz ışığı|1|2|NULL|NULL|NULL|NULL"_s,
                  u"göz izi|1|3|NULL|NULL|NULL|NULL"_s,
                  u"gül|3|0|lü|Farsça|NULL|NULL"_s,
                  u"gül|4|0|NULL|NULL|NULL|NULL"_s,
                  u"İstanbul|7|0|u|Yunanca|NULL|özel"_s,
                  u"kitap|2|0|bı|Arapça|NULL|NULL"_s,
                  u"tarak|5|0|ğı|NULL|NULL|NULL"_s,
              }));
    // The parts of speech of one etymology run on; a form-of sense keeps its gloss.
    EXPECT_EQ(
        senses(u"3"_s),
        (QStringList{
            u"1|isim|NULL|NULL|NULL|bitki bilimi|NULL|a thorny shrub with fragrant flowers|NULL"_s,
            u"2|sıfat|NULL|NULL|NULL|NULL|NULL|of the colour of that flower|NULL"_s}));
    // The verb gül has etymology_number 2, so it is word 4 and its senses start again at 1.
    EXPECT_EQ(
        senses(u"4"_s),
        QStringList{
            u"1|fiil|NULL|NULL|NULL|NULL|NULL|second-person singular imperative of gülmek|NULL"_s});
    // Reached through its word: göz is 1 and göz atmak is its entry 1. Of the two tags only
    // informal has a label; idiomatic leaves no trace in the row.
    EXPECT_EQ(
        senses(u"1"_s, u"1"_s),
        QStringList{
            u"1|fiil|NULL|teklifsiz konuşmada|NULL|NULL|NULL|to look at something quickly|NULL"_s});
    // The part of speech "name" shows twice, as özel isim here and as özel in the SPECIAL column
    // of the entry.
    EXPECT_EQ(senses(u"7"_s),
              QStringList{u"1|özel isim|NULL|NULL|NULL|NULL|NULL|the largest city of "
                          u"the country|NULL"_s});
}

TEST_F(EnglishEdition, MapsLabelsExamplesAndPlainText) {
    // Sense 2 has two glosses, the parent's and its own, and the last one is the meaning. Sense 3
    // has four usage tags for two columns, which eskimiş and argo fill. Examples keep their text;
    // translation and ref are not stored.
    EXPECT_EQ(
        senses(u"2"_s),
        (QStringList{
            u"1|isim|NULL|NULL|NULL|NULL|NULL|a bound set of printed pages|Kitabı rafın en üstüne koydu."_s,
            u"2|isim|NULL|mecaz|NULL|NULL|NULL|one part of a long written work|Romanın ikinci kitabı daha kısa."_s,
            u"3|isim|NULL|eskimiş|argo|din|NULL|a holy scripture|NULL"_s}));
    // The topic goes to CONTEXT1 and not to a usage column. The Ottoman and Azerbaijani lines add
    // no sense to the words spelled the same.
    EXPECT_EQ(
        senses(u"1"_s),
        (QStringList{
            u"1|isim|NULL|NULL|NULL|anatomi|NULL|the organ one sees with|NULL"_s,
            u"2|isim|NULL|NULL|NULL|NULL|NULL|a small drawer|Anahtarı üst gözde bulursun."_s}));
    // Markup removed, whitespace collapsed, the empty gloss dropped.
    EXPECT_EQ(
        senses(u"5"_s),
        QStringList{u"1|isim|NULL|halk ağzında|NULL|müzik|tıp|a tool with teeth for smoothing "
                    u"hair & wool|NULL"_s});
}

TEST_F(EnglishEdition, KeepsTheInflectedFormsOfWordsOnce) {
    // The table's heads, the template, the romanization, the word itself and the empty
    // cell are no forms; a form that the word's line before gave is not repeated; a
    // multi-word entry's forms would name its word, and are left out.
    const Database database = Database::openReadOnly(folder.filePath(u"words.mdb"_s));
    // Sorting by rowid gives the order of writing. gülü stands on both the noun and the adjective
    // line of word 3, and güller twice on one line, yet each has one row. İstanbul'u keeps its
    // apostrophe here, though the suffix note drops it.
    EXPECT_EQ(
        rowsOf(database.openResultSet("SELECT FORM, WORD_ID, TAGS FROM FORMS ORDER BY rowid", {}),
               {"FORM", "WORD_ID", "TAGS"}),
        (QStringList{
            u"gözü|1|accusative definite"_s,
            u"gözler|1|plural"_s,
            u"gözlerini|1|accusative plural possessive"_s,
            u"kitabı|2|accusative definite"_s,
            u"kitaplar|2|plural"_s,
            u"gülü|3|accusative definite"_s,
            u"güller|3|plural"_s,
            u"tarağı|5|accusative definite"_s,
            u"İstanbul'u|7|accusative definite"_s,
        }));
    // The index finds a form under Turkish case rules.
    EXPECT_EQ(
        rowsOf(database.openResultSet("SELECT WORD_ID FROM FORMS WHERE FORM = ?1 COLLATE TURKISH",
                                      {u"KİTABI"_s}),
               {"WORD_ID"}),
        QStringList{u"2"_s});
}

TEST_F(EnglishEdition, CountsWhatItSkipsAndLeavesOut) {
    EXPECT_EQ(
        run.out,
        u"kelamor-import: wrote %1: 7 words, 3 multi-word entries, 14 senses, 9 inflected "
        u"forms\n"
        u"kelamor-import: read 15 lines; skipped 2 of other languages, 1 without a word, 1 "
        u"without a gloss; left out 7 labels without a Turkish name and 1 empty glosses\n"_s.arg(
            folder.filePath(u"words.mdb"_s)));
    // Skipped lines are part of the normal report and must not appear as errors.
    EXPECT_EQ(run.err, QString());
}

TEST(TurkishEdition, MapsEtymologiesRawLabelsAndFormOfSenses) {
    const JsonLinesFolder folder;
    const QString input = folder.write(u"vikisozluk.jsonl"_s, testing::turkishEditionLines());
    const QString output = folder.filePath(u"words.mdb"_s);
    const ToolRun run = runTool({input, output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The senses are 1 and 2 for the two adam, 2 for kalem and 1 for kalemler.
    EXPECT_TRUE(run.out.contains(u"4 words, 0 multi-word entries, 6 senses"_s))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"skipped 1 of other languages"_s));
    // These are özellikle, form-of and plural; every other label on a Turkish line finds a column.
    EXPECT_TRUE(run.out.contains(u"left out 3 labels"_s)) << run.out.toStdString();

    const Dictionary dictionary = Dictionary::open(output);
    // Another etymology text, another word; only a text that opens with a language
    // gives the origin.
    EXPECT_EQ(
        entryRows(output),
        (QStringList{u"adam|1|0|NULL|NULL|NULL|NULL"_s, u"adam|2|0|mı|Arapça|NULL|NULL"_s,
                     u"kalem|3|0|mi|NULL|NULL|NULL"_s, u"kalemler|4|0|NULL|NULL|NULL|NULL"_s}));
    // metaphoric comes from tags and halk ağzında from raw_tags, and they fill the two usage
    // columns in that order.
    EXPECT_EQ(
        rowsOf(dictionary.sensesOf(u"2"_s, u"0"_s), kSenseColumns),
        (QStringList{
            u"1|isim|NULL|NULL|NULL|NULL|NULL|yetişkin erkek kişi|Kapıda bir adam bekliyor."_s,
            u"2|isim|NULL|mecaz|halk ağzında|hukuk|NULL|işini iyi bilen kimse|NULL"_s}));
    // The raw tag tıp is already a Turkish label and is sorted into the context column, not the
    // usage one.
    EXPECT_EQ(
        rowsOf(dictionary.sensesOf(u"3"_s, u"0"_s), kSenseColumns),
        (QStringList{u"1|isim|NULL|NULL|NULL|NULL|NULL|yazı yazmaya yarayan araç|NULL"_s,
                     u"2|isim|NULL|NULL|NULL|tıp|NULL|ameliyatta kullanılan ince bıçak|NULL"_s}));
    // A form-of sense is not folded into the word it refers to: kalemler stays word 4 with its own
    // gloss.
    EXPECT_EQ(rowsOf(dictionary.sensesOf(u"4"_s, u"0"_s), {"MEANING"}),
              QStringList{u"kalem sözcüğünün çoğulu"_s});
    EXPECT_EQ(rowsOf(dictionary.sensesOf(u"1"_s, u"0"_s), {"USAGE_TYPE1"}),
              QStringList{u"az kullanılır"_s});
}

TEST(JsonLinesInput, ASenseWithoutLabelsAfterOneWithLabelsShowsNone) {
    // One word on two lines: the second line's part of speech has no label, and its
    // sense must not show the first line's in the viewer.
    const JsonLinesFolder folder;
    // Neither line has an etymology, so both belong to one word and their senses are numbered on.
    // The lines also have no "lang", so the language is recognized by lang_code alone.
    const QString input = folder.write(
        u"lines.jsonl"_s,
        R"({"word": "tak", "lang_code": "tr", "pos": "noun", "senses": [{"glosses": ["kemer"]}]}
{"word": "tak", "lang_code": "tr", "pos": "onomatopoeia", "senses": [{"glosses": ["bir ses"]}]}
)");
    const QString output = folder.filePath(u"words.mdb"_s);
    ASSERT_EQ(runTool({input, output}).status, 0);
    // onomatopoeia has no label, and the unlabelled second sense gets a single space in CONTEXT2
    // where the first has NULL. The space is what marks the row, so it must not be tidied into
    // NULL.
    EXPECT_EQ(rowsOf(Dictionary::open(output).sensesOf(u"1"_s, u"0"_s),
                     {"SENSE_NO", "WORD_TYPE1", "CONTEXT2", "MEANING"}),
              (QStringList{u"1|isim|NULL|kemer"_s, u"2|NULL| |bir ses"_s}));
}

TEST(JsonLinesInput, ReadsGzipAndXzByContentAsPlain) {
    const JsonLinesFolder folder;
    const QByteArray lines = testing::turkishEditionLines();
    const QString plain = folder.write(u"plain.jsonl"_s, lines);
    ASSERT_EQ(runTool({plain, folder.filePath(u"plain.mdb"_s)}).status, 0);
    // Word 2 is the second adam, whose senses carry usages, a context and an example, so a damaged
    // byte in most columns would show.
    const auto rowsIn = [&](const QString& path) {
        return entryRows(path) +
               rowsOf(Dictionary::open(path).sensesOf(u"2"_s, u"0"_s), kSenseColumns);
    };
    const QStringList expected = rowsIn(folder.filePath(u"plain.mdb"_s));
    // Names that say nothing of the content: the first bytes decide.
    for (const auto& [name, bytes] :
         {std::pair{u"lines.gz-without-suffix"_s, testing::gzipped(lines, false)},
          std::pair{u"lines.data"_s, testing::gzipped(lines, false) + testing::gzipped({}, false)},
          std::pair{u"lines.bin"_s, testing::xzCompressed(lines)}}) {
        // Each name gives its own output file, so no run is refused because an earlier one left
        // its dictionary there. The second case is two gzip members, the last one empty: the
        // reader has to go on past the end of the first.
        const QString input = folder.write(name, bytes);
        const QString output = folder.filePath(name + u".mdb"_s);
        const ToolRun run = runTool({input, output});
        ASSERT_EQ(run.status, 0) << name.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(rowsIn(output), expected) << name.toStdString();
    }
    // Forced the other way, the same file is a dictd index that does not read.
    const ToolRun forced = runTool({u"--format"_s, u"dictd"_s, plain, folder.filePath(u"d.mdb"_s)});
    // Status 1 means that the import failed, and 2 below that the arguments were wrong.
    EXPECT_EQ(forced.status, 1);
    const ToolRun unknown = runTool({u"--format=stardust"_s, plain, folder.filePath(u"d.mdb"_s)});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(u"unknown format stardust"_s)) << unknown.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(u"d.mdb"_s)));
}

TEST(JsonLinesInput, StopsAtABrokenLineOrFileNamingWhereAndLeavesNothing) {
    const QByteArray good = testing::turkishEditionLines();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"invalid JSON", good + "{\"word\": \"yarım\", \n", u"broken.jsonl:6: not valid JSON"_s},
        {"array", "[1, 2]\n" + good, u"broken.jsonl:1: not a JSON object"_s},
        {"string", good.left(good.indexOf('\n') + 1) + "\"kalem\"\n",
         u"broken.jsonl:2: not a JSON object"_s},
        {"invalid UTF-8", good + "{\"word\": \"\xff\", \"lang_code\": \"tr\"}\n",
         u"broken.jsonl:6: not valid JSON"_s},
        {"cut gzip", testing::gzipped(good, false).chopped(9),
         u"the compressed data end too early"_s},
        {"cut xz", testing::xzCompressed(good).chopped(9), u"the compressed data end too early"_s},
    };
    // A folder for each case keeps the file list below free of what another case left.
    for (const Case& c : cases) {
        const JsonLinesFolder folder;
        const QString input = folder.write(u"broken.jsonl"_s, c.bytes);
        // The format is forced so that the outcome does not hang on recognizing damaged content,
        // such as a file that opens with a bracket.
        const ToolRun run =
            runTool({u"--format"_s, u"wiktextract"_s, input, folder.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        // Only the input may remain. The lines before the broken one were good, so this also shows
        // that a partly filled dictionary is not left behind.
        EXPECT_EQ(folder.files(), QStringList{u"broken.jsonl"_s}) << c.name;
    }
}

TEST(JsonLinesInput, KeepsAnExistingOutputUnlessForced) {
    const JsonLinesFolder folder;
    const QString input = folder.write(u"in.jsonl"_s, testing::turkishEditionLines());
    // Seven bytes that are no dictionary, so any write to the file would be seen.
    const QString output = folder.write(u"out.mdb"_s, "keep me");
    const ToolRun kept = runTool({input, output});
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(kept.err.contains(u"already exists"_s));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    // Closed before the forced run replaces the file, so that no handle is held on it.
    file.close();
    EXPECT_EQ(runTool({u"--force"_s, input, output}).status, 0);
    EXPECT_EQ(rowsOf(Dictionary::open(output).sensesOf(u"4"_s, u"0"_s), {"MEANING"}),
              QStringList{u"kalem sözcüğünün çoğulu"_s});
}

TEST(JsonLinesInput, ReadsLinesLongerThanItsBuffer) {
    const JsonLinesFolder folder;
    // 9 MB of gloss, past the reader's buffer of 4 MB, between two ordinary lines.
    const QByteArray gloss = QByteArray("uzun ").repeated((9 << 20) / 5).trimmed();
    // The long line ends in CRLF and the others in LF, and both must count as one line end: 5 + 1
    // + 5 gives the 11 lines below. The gloss was trimmed because the import trims too, and a
    // trailing space would make the comparison fail.
    const QByteArray lines =
        testing::turkishEditionLines() +
        R"({"word": "uzun", "lang_code": "tr", "pos": "adj", "senses": [{"glosses": [")" + gloss +
        "\"]}]}\r\n" + testing::turkishEditionLines();
    const QString input = folder.write(u"long.jsonl"_s, lines);
    const QString output = folder.filePath(u"long.mdb"_s);
    const ToolRun run = runTool({input, output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"read 11 lines"_s)) << run.out.toStdString();
    // uzun is word 5, after the four words of the first copy. Comparing the full text shows that
    // no piece was lost or doubled where one buffer ended and the next began.
    EXPECT_EQ(rowsOf(Dictionary::open(output).sensesOf(u"5"_s, u"0"_s), {"MEANING"}),
              QStringList{QString::fromUtf8(gloss)});
}

TEST(JsonLinesInput, WithoutAnOutputWritesTheUsersDictionary) {
    const JsonLinesFolder folder;
    const QString input = folder.write(u"tr-extract.jsonl.xz"_s,
                                       testing::xzCompressed(testing::turkishEditionLines()));
    // Points the user's data folder into the test's own, so the real one is not touched.
    qputenv("XDG_DATA_HOME", folder.filePath(u"data"_s).toUtf8());
    // The compression's and the format's suffixes are not part of the name.
    const QString expected = folder.filePath(u"data/kelamor/tr-extract.mdb"_s);
    const ToolRun made = runTool({input});
    // Comes before the first ASSERT, which could otherwise leave the test early with the variable
    // still set for those that follow.
    qunsetenv("XDG_DATA_HOME");
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains(u"wrote "_s + expected + u':')) << made.out.toStdString();
    EXPECT_EQ(rowsOf(Dictionary::open(expected).sensesOf(u"4"_s, u"0"_s), {"MEANING"}),
              QStringList{u"kalem sözcüğünün çoğulu"_s});
    // The dictionary's name is that of the edition and does not come from the file, which is
    // called tr-extract.
    EXPECT_EQ(Dictionary::open(expected).info().name, u"Vikisözlük"_s);
}

}  // namespace
}  // namespace kelamor
