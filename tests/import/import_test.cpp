// kelamor-import end to end: dictd fixtures converted through the tool's entry and read
// back through the dictionary's lookup queries.
#include "dictd_fixture.h"
#include "import/import_command.h"
#include "import_tool.h"
#include "store/dictionary.h"
#include "support/printers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::DictCompression;
using testing::DictdFixture;
using testing::rowsOf;
using testing::runTool;
using testing::ToolRun;

// Word ids follow the order of this list, with the two "00" entries left out of the numbering:
// şemsiye is 1, ayva 2, Çay 3 and çay 4. Several tests look words up by these numbers, so
// inserting or moving an entry changes what they must expect. Two entries share the index word
// "çay" but spell it differently in their text, and the spelling in the text is the one expected
// as the headword.
const std::vector<std::pair<QString, QString>> kEntries = {
    {u"00-database-info"_s, u"00-database-info\nA small word list for the tests.\n"_s},
    {u"00databaseurl"_s, u"00databaseurl\nnowhere\n"_s},
    {u"şemsiye"_s, u"şemsiye /ʃɛmsijˈɛ/\n1. umbrella\n2. (fiz.) a shield against rays\n"_s},
    {u"ayva"_s, u"ayva /ajvˈa/\nquince\n"_s},
    {u"çay"_s, u"Çay /tʃˈaj/\na small river\n"_s},
    {u"çay"_s, u"çay /tʃˈaj/\n1. tea 2. (k. dili) a break for tea\n"_s},
};

TEST(Import, ConvertsPlainGzipAndDictzipDataAlike) {
    for (const DictCompression compression :
         {DictCompression::None, DictCompression::Gzip, DictCompression::Dictzip}) {
        const DictdFixture fixture(kEntries, compression);
        const QString output = fixture.filePath(u"words.mdb"_s);
        const ToolRun run = runTool({fixture.indexPath(), fixture.dataPath(), output});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // Six entries less the two metadata ones give 4 words; their senses are 2 for şemsiye, 1
        // for ayva, 1 for Çay and 2 for çay, 6 in all.
        EXPECT_TRUE(run.out.contains(u"4 words, 6 senses (2 metadata entries left out)"_s))
            << run.out.toStdString();

        const Dictionary dictionary = Dictionary::open(output);
        // The rows come in Turkish alphabetical order, not in id order: ç sorts after a and before
        // ş. Çay and çay differ only in case, yet each has its own word id, and both have MULT_NO
        // 0.
        EXPECT_EQ(rowsOf(dictionary.headwords({}, ListingMode::AllEntries, std::nullopt),
                         {"HEAD_MULT", "WORD_ID", "MULT_NO"}),
                  (QStringList{u"ayva|2|0"_s, u"Çay|3|0"_s, u"çay|4|0"_s, u"şemsiye|1|0"_s}));
        EXPECT_EQ(rowsOf(dictionary.entriesOf(u"4"_s), {"HEAD_MULT", "MULT_NO", "SUFFIX"}),
                  QStringList{u"çay|0|NULL"_s});
        // The parenthesised "(fiz.)" at the head of a sense moves to CONTEXT1 without its
        // parentheses and is gone from MEANING. Columns without a value read as the text NULL.
        EXPECT_EQ(rowsOf(dictionary.sensesOf(u"1"_s, u"0"_s),
                         {"SENSE_NO", "CONTEXT1", "MEANING", "WORD_TYPE1", "CÜMLE"}),
                  (QStringList{u"1|NULL|umbrella|NULL|NULL"_s,
                               u"2|fiz.|a shield against rays|NULL|NULL"_s}));
        // Both senses stand on one line of the source, so the split goes by the numbers and not by
        // line breaks. The full stop inside "(k. dili)" must not be taken for the end of a number.
        EXPECT_EQ(rowsOf(dictionary.sensesOf(u"4"_s, u"0"_s), {"SENSE_NO", "CONTEXT1", "MEANING"}),
                  (QStringList{u"1|NULL|tea"_s, u"2|k. dili|a break for tea"_s}));
        // The exact list of files also proves that no partial file stays behind after a successful
        // import.
        EXPECT_EQ(fixture.files(), (QStringList{fixture.dataPath().section(u'/', -1),
                                                u"words.index"_s, u"words.mdb"_s}));
    }
}

TEST(Import, HeaderTagsBecomeTheLabelsOfEverySense) {
    // Each entry covers another form of header: two tags in one pair of brackets, a pronunciation
    // between double slashes, a proper noun, a tag with no Turkish label, and no tag at all. In
    // the first, "2." ends a line and its meaning is on the next, while the first sense has no
    // number; it still has to give senses 1 and 2, which makes 7 senses over the 5 words.
    const DictdFixture fixture({
        {u"kalem"_s, u"Kalem /kaˈlem/ <n, masc>\npen 2.\nreed for writing\n"_s},
        {u"yazmak"_s, u"yazmak //jazˈmak// <v>\n1. to write\n2. to note down\n"_s},
        {u"yazıcı"_s, u"Yazıcı /jazɯˈdʒɯ/ <pn>\na family name\n"_s},
        {u"silgi"_s, u"silgi /silˈɟi/ <gerund>\neraser\n"_s},
        {u"defter"_s, u"defter /defˈter/\nnotebook\n"_s},
    });
    const QString output = fixture.filePath(u"words.mdb"_s);
    const ToolRun run = runTool({fixture.indexPath(), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"5 words, 7 senses"_s)) << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(u"tags without a Turkish label, kept as written, in 1 entry: gerund"_s))
        << run.out.toStdString();

    const Dictionary dictionary = Dictionary::open(output);
    // Of "<n, masc>", the gender belongs to the entry and is read from its PLURAL column as
    // "eril"; the word type goes to the senses instead, as checked below.
    EXPECT_EQ(rowsOf(dictionary.entriesOf(u"1"_s), {"HEAD_MULT", "SPECIAL", "PLURAL"}),
              QStringList{u"Kalem|NULL|eril"_s});
    // "<pn>" shows in two places: as "özel" on the entry, and as the word type "özel isim" on its
    // sense.
    EXPECT_EQ(rowsOf(dictionary.entriesOf(u"3"_s), {"HEAD_MULT", "SPECIAL"}),
              QStringList{u"Yazıcı|özel"_s});
    const auto senses = [&](const QString& wordId) {
        return rowsOf(dictionary.sensesOf(wordId, u"0"_s),
                      {"SENSE_NO", "WORD_TYPE1", "WORD_TYPE2", "WORD_TYPE3", "MEANING"});
    };
    EXPECT_EQ(senses(u"1"_s),
              (QStringList{u"1|isim|NULL|NULL|pen"_s, u"2|isim|NULL|NULL|reed for writing"_s}));
    EXPECT_EQ(senses(u"2"_s),
              (QStringList{u"1|fiil|NULL|NULL|to write"_s, u"2|fiil|NULL|NULL|to note down"_s}));
    EXPECT_EQ(senses(u"3"_s), QStringList{u"1|özel isim|NULL|NULL|a family name"_s});
    EXPECT_EQ(senses(u"4"_s), QStringList{u"1|gerund|NULL|NULL|eraser"_s});
    EXPECT_EQ(senses(u"5"_s), QStringList{u"1|NULL|NULL|NULL|notebook"_s});
}

// Only the index and the output are given here, so the import can succeed only if it finds the
// compressed data file by itself.
TEST(Import, FindsTheDataBesideTheIndex) {
    const DictdFixture fixture(kEntries, DictCompression::Dictzip);
    const ToolRun run = runTool({fixture.indexPath(), fixture.filePath(u"out.mdb"_s)});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(fixture.filePath(u"out.mdb"_s)));
}

TEST(Import, RejectsMalformedInputNamingWhereAndLeavesNoOutput) {
    const DictdFixture fixture({{u"ayva"_s, u"quince\n"_s}, {u"incir"_s, u"fig\n"_s}});
    // Offsets and lengths are base64 digits, A being 0, E 4 and H 7. "quince\n" takes bytes 0 to 6
    // and "fig\n" the 4 bytes from 7, so the right second line is "incir\tH\tE" and the data ends
    // at 11.
    const QByteArray goodLine = "ayva\tA\tH\n";  // 7 bytes from 0
    struct Case {
        const char* name;
        QByteArray index;
        QByteArray data;  // empty: the fixture's own
        QString message;
    };
    // The range cases just miss those 11 bytes or miss them widely: length F is 5, and 7 + 5 is
    // 12, while offset BA is 64. The bad UTF-8 text is again 7 bytes long, so its range is valid
    // and only the decoding can fail. In the long index the second bad line is number 500002, and
    // the message must still name 300001.
    const Case cases[] = {
        {"bad base64", goodLine + "incir\tH\tE*\n", {}, u"words.index:2: length \"E*\""_s},
        {"missing field", goodLine + "incir\tH\n", {}, u"words.index:2: expected headword"_s},
        {"carriage return",
         goodLine + "incir\tH\tE\r\n",
         {},
         u"words.index:2: length \"E\\x0D\""_s},
        {"empty line", goodLine + "\nincir\tH\tE\n", {}, u"words.index:2: empty line"_s},
        {"empty headword", "\tA\tH\n", {}, u"words.index:1: empty headword"_s},
        {"offset past end",
         goodLine + "incir\tBA\tE\n",
         {},
         u"words.index:2: the entry \"incir\""_s},
        {"length past end", goodLine + "incir\tH\tF\n", {}, u"past the end of"_s},
        {"empty index", "", {}, u"words.index is empty: it holds no dictionary"_s},
        {"bad UTF-8 text", goodLine, "quin\xff\xfe\n",
         u"words.dict: offset 0: the text of \"ayva\""_s},
        {"damaged dictzip", goodLine, testing::gzipped("quince\n", true).chopped(6),
         u"words.dict: the chunks of the dictzip table run past the end of the file"_s},
        // An index of megabytes is read in parts at once: the first bad line is still
        // the one named, on its own line number.
        {"two bad lines in a long index",
         goodLine.repeated(300000) + "incir\tH\tE*\n" + goodLine.repeated(200000) + "incir\tH\n",
         {},
         u"words.index:300001: length \"E*\""_s},
    };
    for (const Case& c : cases) {
        // One fixture serves all the cases, so both files are written anew each time and nothing
        // of the case before remains.
        fixture.overwrite(fixture.indexPath(), c.index);
        fixture.overwrite(fixture.dataPath(),
                          c.data.isEmpty() ? QByteArray("quince\nfig\n") : c.data);
        const ToolRun run =
            runTool({fixture.indexPath(), fixture.dataPath(), fixture.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        // Only the two input files may be left: neither an output nor a partial file.
        EXPECT_EQ(fixture.files(), (QStringList{u"words.dict"_s, u"words.index"_s})) << c.name;
    }
}

TEST(Import, ReplacesAnExistingFileOnlyWithForce) {
    const DictdFixture fixture(kEntries);
    const QString output = fixture.filePath(u"words.mdb"_s);
    // The old content is not a database, so the forced run below has to replace the file without
    // being able to read it as one.
    fixture.overwrite(output, "keep me");
    const QStringList arguments{fixture.indexPath(), fixture.dataPath(), output};

    const ToolRun refused = runTool(arguments);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(u"already exists; use --force"_s))
        << refused.err.toStdString();
    // A refusal must leave the old file byte for byte as it was, not merely present.
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
    kept.close();

    const ToolRun forced = runTool(QStringList{u"--force"_s} + arguments);
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    EXPECT_EQ(rowsOf(Dictionary::open(output).entriesOf(u"2"_s), {"HEAD_MULT"}),
              QStringList{u"ayva"_s});
    // Here the index is named as input and as output, and even --force must not let the import
    // overwrite its own source.
    EXPECT_EQ(runTool({u"--force"_s, fixture.indexPath(), fixture.indexPath()}).status, 1)
        << "the index itself is never the output";
}

TEST(Import, WithoutAnOutputWritesTheUsersDictionary) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The data folder does not exist yet, so the first import has to create it and the kelamor
    // folder in it.
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
    const DictdFixture fixture(kEntries, DictCompression::Dictzip);
    // Named after its source, beside the user's other dictionaries.
    const QString expected = home.filePath(u"data/kelamor/"_s) +
                             QFileInfo(fixture.indexPath()).completeBaseName() + u".mdb"_s;

    const ToolRun made = runTool({fixture.indexPath()});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains(u"wrote "_s + expected + u':')) << made.out.toStdString();
    EXPECT_EQ(rowsOf(Dictionary::open(expected).entriesOf(u"2"_s), {"HEAD_MULT"}),
              QStringList{u"ayva"_s});

    // The same command again now meets the file that the first run wrote, so the default output is
    // protected like a named one.
    const ToolRun refused = runTool({fixture.indexPath()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(expected + u" already exists; use --force"_s))
        << refused.err.toStdString();
    EXPECT_EQ(runTool({u"--force"_s, fixture.indexPath()}).status, 0);

    // A file where the folder should be: the folder cannot be made, nothing is written.
    qputenv("XDG_DATA_HOME", fixture.indexPath().toUtf8());
    const ToolRun blocked = runTool({fixture.indexPath()});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_TRUE(blocked.err.contains(u"cannot create the folder"_s)) << blocked.err.toStdString();
    // The variable belongs to the whole process; left set, it would point later tests at a file
    // instead of a folder.
    qunsetenv("XDG_DATA_HOME");
}

TEST(Import, UsageHelpAndProgress) {
    // Status 2 stands for a wrong command line, 1 for an import that failed. The unknown option
    // gives 2 although the files named with it do not exist.
    EXPECT_EQ(runTool({}).status, 2);
    EXPECT_EQ(runTool({u"--fast"_s, u"a.index"_s, u"a.mdb"_s}).status, 2);
    const ToolRun help = runTool({u"--help"_s});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(u"CONTEXT1"_s) && help.out.contains(u"--force"_s));
    const ToolRun version = runTool({u"--version"_s});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, u"kelamor-import " KELAMOR_VERSION "\n"_s);

    std::vector<std::pair<QString, QString>> many;
    for (int i = 0; i < 1000; ++i) {
        many.emplace_back(u"söz%1"_s.arg(i), u"a word\n"_s);
    }
    const DictdFixture fixture(many);
    const QStringList arguments{fixture.indexPath(), fixture.filePath(u"a.mdb"_s)};
    // The second argument says whether the error output is a terminal. Progress redraws its line
    // after a carriage return, and the line break comes only after 100%.
    const ToolRun onTerminal = runTool(arguments, true);
    EXPECT_TRUE(onTerminal.err.contains(u"\rkelamor-import: converting 1000 entries: 100%\n"_s))
        << onTerminal.err.toStdString();
    // The run before has already written a.mdb, so this one needs --force. Off a terminal a
    // successful import must leave the error output empty.
    const ToolRun notOnTerminal = runTool(QStringList{u"--force"_s} + arguments, false);
    EXPECT_TRUE(notOnTerminal.err.isEmpty()) << notOnTerminal.err.toStdString();
}

TEST(Import, RealTurkishEnglishDictionary) {
    const QString index = u"/usr/share/dictd/freedict-tur-eng.index"_s;
    if (!QFile::exists(index)) {
        GTEST_SKIP() << "the dict-freedict-tur-eng package is not installed";
    }
    const QTemporaryDir dir;
    const QString output = dir.filePath(u"tur-eng.mdb"_s);
    const ToolRun run = runTool({index, output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const Dictionary dictionary = Dictionary::open(output);
    // Returns the first matching headword followed by its senses, or an empty list when nothing
    // matches.
    const auto lookUp = [&](const QString& text) {
        ResultSet rows = dictionary.headwords(text, ListingMode::HeadwordsOnly, 1);
        const QStringList first = rowsOf(std::move(rows), {"HEAD_MULT", "WORD_ID"});
        if (first.isEmpty()) {
            return QStringList();
        }
        // A row reads "headword|id": section 1 to the end is the id, section 0 alone the headword.
        const QString wordId = first.front().section(u'|', 1);
        return QStringList{first.front().section(u'|', 0, 0)} +
               rowsOf(dictionary.sensesOf(wordId, u"0"_s), {"SENSE_NO", "MEANING"});
    };
    EXPECT_EQ(lookUp(u"kitap"_s), (QStringList{u"kitap"_s, u"1|book"_s}));
    // Capitals must find the mixed-case headword by Turkish rules, where İ is the capital of i.
    EXPECT_EQ(lookUp(u"İNGİLTERE"_s), (QStringList{u"İngiltere"_s, u"1|England"_s}));
    // The metadata entries sort first when present ("00..."); the first word is a word.
    const QStringList first = lookUp({});
    ASSERT_FALSE(first.isEmpty());
    // Metadata let through by the import would come first in this listing, so looking at its first
    // word is enough.
    EXPECT_FALSE(first.front().startsWith(u"00"_s)) << first.front().toStdString();
    EXPECT_TRUE(run.out.contains(u"metadata entries left out"_s));
}

}  // namespace
}  // namespace kelamor
