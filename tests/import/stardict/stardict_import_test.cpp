// kelamor-import on StarDict dictionaries that the tests write byte by byte: every
// layout of the files, synonyms, the format's choice, and broken input.
#include "dictd_fixture.h"
#include "stardict_fixture.h"
#include "stardict_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::field;
using testing::runTool;
using testing::StardictFixture;
using testing::StardictLayout;
using testing::StardictWord;
using testing::ToolRun;
using testing::wordsOf;

// One dictionary written in one layout, with what the import must report for it. The name becomes
// part of the gtest name through the lambda at the end of the instantiation, so it must be unique
// and hold letters, digits and underscores only. The words must hold the content of kTwoWords
// whatever their markup, because the test compares each case with that one list.
struct LayoutCase {
    const char* name;
    StardictLayout layout;
    std::vector<StardictWord> words;
    // Matched as text right after "fields left out: ", so the order of the types counts: "1 of
    // type W, 1 of type t" is expected although the t field comes first in the data.
    QString skipped;  // the summary's fields left out
};

class StardictLayouts : public ::testing::TestWithParam<LayoutCase> {};

// The same two words in every layout: "kuş" with two numbered senses, "ağaç" with one.
const QStringList kTwoWords = {u"ağaç"_s, u"1|||gövdesi odun olan bitki|"_s, u"kuş"_s,
                               u"1|||kanatlı bir hayvan|"_s, u"2||mec.|hafif bir kimse|"_s};

// The converted rows must not depend on the layout, while the summary must still count the fields
// that gave no row.
TEST_P(StardictLayouts, ReadsTheWordsAndCountsWhatIsLeftOut) {
    const LayoutCase& c = GetParam();
    const StardictFixture fixture(c.words, c.layout);
    const QTemporaryDir out;
    const QString output = out.filePath(u"sözlük.mdb"_s);
    const ToolRun run = runTool({fixture.headerPath(), output});
    // An assertion, not an expectation: after a failed import there would be no output worth
    // reading below.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(wordsOf(output), kTwoWords);
    // The 3 senses are the two of "kuş" and the one of "ağaç".
    EXPECT_TRUE(
        run.out.contains(u"2 words and 0 synonyms, 3 senses; fields left out: "_s + c.skipped))
        << run.out.toStdString();
}

// The numbers split the text into two senses, and "(mec.)" moves from the text to the label column
// of the second row, "2||mec.|hafif bir kimse|".
const QByteArray kKus = "1. kanatlı bir hayvan\n2. (mec.) hafif bir kimse";
// Text without a number still becomes sense 1.
const QByteArray kAgac = "gövdesi odun olan bitki";

// Without a type sequence a field carries its own type letter. With one the letters are left out,
// and the last field also drops its NUL or size, since the entry's size in the index ends it: with
// "tm" only the t field is closed by a NUL. An upper-case type has a 4-byte big-endian size
// instead of a NUL, so "\0\0\0\2PN" is a P field of two bytes. The next word's P field has size 0
// and is still counted, hence "2 of type P". Literals holding NULs need their explicit lengths, or
// they would be cut at the first one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StardictLayouts,
    ::testing::Values(
        // The index's order is not relied on: "kuş" comes before "ağaç".
        LayoutCase{"TypedFields32BitOffsets",
                   {},
                   {{"kuş", field('t', "kuʃ") + field('m', kKus)},
                    {"ağaç", field('m', kAgac) + field('W', QByteArray("RIFF\0\1", 6))}},
                   u"1 of type W, 1 of type t"_s},
        LayoutCase{"SameTypeSequenceLastFieldWithoutNul",
                   {.sameTypeSequence = "tm"},
                   {{"kuş", "kuʃ" + QByteArray(1, '\0') + kKus},
                    {"ağaç", "aːatʃ" + QByteArray(1, '\0') + kAgac}},
                   u"2 of type t"_s},
        LayoutCase{"SameTypeSequenceWithASizedFieldFirst",
                   {.sameTypeSequence = "Pg"},
                   {{"kuş", QByteArray("\0\0\0\2PN", 6) + "<b>" + kKus + "</b>"},
                    {"ağaç", QByteArray("\0\0\0\0", 4) + "<i>" + kAgac + "</i>"}},
                   u"2 of type P"_s},
        LayoutCase{"SixtyFourBitOffsets",
                   {.version = "3.0.0", .offsetBits = 64},
                   {{"kuş", field('m', kKus)}, {"ağaç", field('x', "<k>ağaç</k> " + kAgac)}},
                   u"none"_s},
        LayoutCase{"CompressedIndexAndDictzipData",
                   {.offsetBits = 32, .gzipIndex = true, .dictzip = true},
                   {{"kuş", field('h',
                                  "<p>1. kanatlı bir hayvan</p><p>2. (mec.) hafif bir "
                                  "kimse</p>")},
                    {"ağaç", field('r', "img:agac.png") + field('m', kAgac)}},
                   u"1 of type r"_s}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(StardictImport, SynonymsAreWordsWithTheirTargetsSenses) {
    // A synonym points to its word by the place in the index, counted from 0: 0 is "kuş" and 1 is
    // "ağaç". The third synonym spells the word it points to, so it would only repeat that word's
    // rows.
    const StardictFixture fixture({{"kuş", field('m', kKus)}, {"ağaç", field('m', kAgac)}}, {},
                                  {{"kuşcağız", 0}, {"sağlam ağaç", 1}, {"kuş", 0}});
    const QTemporaryDir out;
    const QString output = out.filePath(u"sözlük.mdb"_s);
    const ToolRun run = runTool({fixture.headerPath(), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Synonyms are sorted in among the words, and each repeats the senses of its target under its
    // own headword.
    EXPECT_EQ(
        wordsOf(output),
        (QStringList{u"ağaç"_s, u"1|||gövdesi odun olan bitki|"_s, u"kuş"_s,
                     u"1|||kanatlı bir hayvan|"_s, u"2||mec.|hafif bir kimse|"_s, u"kuşcağız"_s,
                     u"1|||kanatlı bir hayvan|"_s, u"2||mec.|hafif bir kimse|"_s, u"sağlam ağaç"_s,
                     u"1|||gövdesi odun olan bitki|"_s}));
    // The 6 senses are 2 + 1 for the words and 2 + 1 for the two synonyms kept; the dropped "kuş"
    // adds to neither count, only to the last one.
    EXPECT_TRUE(run.out.contains(
        u"2 words and 2 synonyms, 6 senses; fields left out: none; fields with malformed "
        "markup read as HTML: 0; synonyms spelling their own word left out: 1"_s))
        << run.out.toStdString();
}

TEST(StardictImport, FormatByExtensionContentOrOption) {
    const StardictFixture fixture({{"kuş", field('m', kKus)}, {"ağaç", field('m', kAgac)}});
    // The copy has an extension that does not tell the format, so the header's content must. Its
    // base name stays "words", which keeps the index and data files beside it under matching
    // names.
    fixture.overwrite(u"words.hdr"_s, fixture.contents(u"words.ifo"_s));
    const QTemporaryDir out;
    EXPECT_EQ(runTool({fixture.filePath(u"words.hdr"_s), out.filePath(u"a.mdb"_s)}).status, 0);
    EXPECT_EQ(wordsOf(out.filePath(u"a.mdb"_s)), kTwoWords);
    // The option is given here as one argument with "=", and below as two arguments; both
    // spellings must work.
    EXPECT_EQ(
        runTool({u"--format=stardict"_s, fixture.headerPath(), out.filePath(u"b.mdb"_s)}).status,
        0);

    // The option outranks both the extension and the content: a sound StarDict header is still
    // read as dictd, and fails as such.
    const ToolRun asDictd =
        runTool({u"--format"_s, u"dictd"_s, fixture.headerPath(), out.filePath(u"c.mdb"_s)});
    EXPECT_EQ(asDictd.status, 1);
    EXPECT_TRUE(asDictd.err.contains(u"no .dict.dz or .dict file beside"_s))
        << asDictd.err.toStdString();

    const ToolRun unknown =
        runTool({u"--format=babylon"_s, fixture.headerPath(), out.filePath(u"d.mdb"_s)});
    // Status 2 stands for a command line that cannot be used, against status 1 for an import that
    // fails.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(u"unknown format babylon"_s));
    // StarDict input is named by its header alone, so a data file given as a further argument is
    // one too many.
    const ToolRun threeFiles = runTool(
        {fixture.headerPath(), fixture.filePath(u"words.dict"_s), out.filePath(u"e.mdb"_s)});
    EXPECT_EQ(threeFiles.status, 2);
    EXPECT_TRUE(threeFiles.err.contains(u"expected INPUT.ifo [OUTPUT.mdb]"_s));

    const ToolRun help = runTool({u"--help"_s});
    EXPECT_TRUE(help.out.contains(u"How a StarDict word becomes rows"_s));
    EXPECT_TRUE(help.out.contains(u"--format F"_s));
}

TEST(StardictImport, WithoutAnOutputWritesTheUsersDictionary) {
    const StardictFixture fixture({{"kuş", field('m', kKus)}, {"ağaç", field('m', kAgac)}});
    const QTemporaryDir home;
    // The default output lies under the user's data folder; pointing that to a temporary folder
    // keeps the test away from the real dictionary of whoever runs it. The "data" folder is not
    // created here, so the import has to make the path itself.
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
    const ToolRun run = runTool({fixture.headerPath()});
    // Unset before the assertion below, which would leave the test early and let the variable
    // reach later tests.
    qunsetenv("XDG_DATA_HOME");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The output takes its name from the header: words.ifo becomes data/kelamor/words.mdb.
    const QString written = home.filePath(u"data/kelamor/"_s) +
                            QFileInfo(fixture.headerPath()).completeBaseName() + u".mdb"_s;
    EXPECT_TRUE(run.out.contains(written)) << run.out.toStdString();
    EXPECT_EQ(wordsOf(written), kTwoWords);
}

// A broken dictionary: the fixture's file to replace, its new bytes, and what the error
// names.
struct BrokenCase {
    const char* name;
    QString file;
    // A null array asks for the file to be removed, as in the case NoData; any other value becomes
    // the file's content.
    QByteArray bytes;
    QString message;
};

class StardictBroken : public ::testing::TestWithParam<BrokenCase> {};

const QByteArray kHeader =
    "StarDict's dict ifo file\nversion=2.4.2\nbookname=Sözcükler\nwordcount=2\n"
    "idxfilesize=28\n";
// Both words' data: "kuş" at 0 (7 bytes), "ağaç" at 7 (9 bytes); entry 2 at byte 13.
const QByteArray kIndex = QByteArray("kuş\0\0\0\0\0\0\0\0\7ağaç\0\0\0\0\7\0\0\0\11", 28);

TEST_P(StardictBroken, IsAnErrorNamingWhereAndLeavesNoOutput) {
    const BrokenCase& c = GetParam();
    const StardictFixture fixture({{"kuş", field('m', "uçar")}, {"ağaç", field('m', "büyür")}});
    // The cases are edits of kIndex and kHeader, and their messages quote offsets taken from them.
    // Should the fixture's bytes change, the test stops here instead of failing later with a
    // puzzling message.
    ASSERT_EQ(fixture.contents(u"words.idx"_s), kIndex);
    ASSERT_EQ(fixture.contents(u"words.ifo"_s), kHeader);
    if (c.bytes.isNull()) {
        QFile::remove(fixture.filePath(c.file));
    } else {
        // For words.dict.dz and words.syn this adds a file the fixture did not write, instead of
        // replacing one.
        fixture.overwrite(c.file, c.bytes);
    }
    // Listed after the case's change and before the run, so the comparison at the end shows any
    // file the import leaves in the folder, a half-written output or one under another name.
    const QStringList before = fixture.files();
    const QString output = fixture.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({fixture.headerPath(), output});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_EQ(fixture.files(), before);
}

// The data cases keep the index valid, so the sizes matter. OffsetPastTheData has 7 + 8 = 15 bytes
// where entry 2 needs 7 + 9 = 16; FieldWithoutNul adds an "x" to reach 16, so the range check
// passes and the missing NUL is met. In "\xe7xar" the "x" makes up for the second byte of "ç" and
// also ends the hex escape, which would otherwise take in the "a". The literal before "1büyür" is
// split because "\0" followed by "1" would be read as one octal escape; byte 49 is that "1".
INSTANTIATE_TEST_SUITE_P(
    Inputs, StardictBroken,
    ::testing::Values(
        BrokenCase{"NotAHeader", u"words.ifo"_s, "version=2.4.2\nwordcount=2\n",
                   u"words.ifo:1: not a StarDict dictionary header"_s},
        BrokenCase{"UnknownVersion", u"words.ifo"_s,
                   "StarDict's dict ifo file\nversion=2.5\nbookname=a\nwordcount=2\n",
                   u"words.ifo:2: version \"2.5\" is neither 2.4.2 nor 3.0.0"_s},
        BrokenCase{"VersionNotFirst", u"words.ifo"_s,
                   "StarDict's dict ifo file\nbookname=a\nversion=2.4.2\n",
                   u"words.ifo:2: the first key must be version"_s},
        BrokenCase{"MissingWordCount", u"words.ifo"_s,
                   "StarDict's dict ifo file\r\nversion=2.4.2\r\nbookname=a\r\nidxfilesize=26\r\n",
                   u"words.ifo: the required key wordcount is missing"_s},
        BrokenCase{"WordCountNotANumber", u"words.ifo"_s,
                   QByteArray(kHeader).replace("wordcount=2", "wordcount=iki"),
                   u"words.ifo:4: wordcount \"iki\" is not a whole number"_s},
        BrokenCase{"RepeatedKey", u"words.ifo"_s,
                   kHeader + "\n"
                             "wordcount=3\n",
                   u"words.ifo:7: the key wordcount is repeated"_s},
        BrokenCase{"SixtyFourBitsInAnOldVersion", u"words.ifo"_s, kHeader + "idxoffsetbits=64\n",
                   u"words.ifo:6: idxoffsetbits=64 needs version 3.0.0"_s},
        BrokenCase{"IndexSizeDisagrees", u"words.idx"_s, kIndex + "x",
                   u"words.idx: 29 bytes, but "_s},
        BrokenCase{"WordCountDisagrees", u"words.ifo"_s,
                   QByteArray(kHeader).replace("wordcount=2", "wordcount=3"),
                   u"words.idx: 2 words, but "_s},
        // A .dict.dz beside the .dict is read in its place.
        BrokenCase{"OffsetPastTheData", u"words.dict.dz"_s,
                   "muçar" + QByteArray(1, '\0') + "mbüyür",
                   u"words.idx: entry 2 (byte 13) \"ağaç\": offset 7 and size 9 run past the "
                   "end of "_s},
        BrokenCase{"FieldWithoutNul", u"words.dict.dz"_s, "muçar" + QByteArray(1, '\0') + "mbüyürx",
                   u"words.dict.dz: entry 2 \"ağaç\", offset 7: a field 'm' has no "
                   "terminating NUL"_s},
        BrokenCase{"FieldNotUtf8", u"words.dict.dz"_s, QByteArray("mu\xe7xar\0mbüyür\0", 16),
                   u"entry 1 \"kuş\", offset 1: the field 'm' is not valid UTF-8"_s},
        BrokenCase{"FieldTypeNotALetter", u"words.dict.dz"_s,
                   QByteArray("muçar\0"
                              "1büyür\0",
                              16),
                   u"entry 2 \"ağaç\", offset 7: byte 49 is no field type"_s},
        BrokenCase{"SynonymsWithoutACount", u"words.syn"_s,
                   QByteArray("kuşçuk") + QByteArray("\0\0\0\0\1", 5), u"but no synwordcount"_s},
        BrokenCase{"NoData", u"words.dict"_s, QByteArray(), u".dict.dz or .dict beside"_s}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// What the index's own bytes can get wrong, with the header giving the right size.
TEST(StardictImport, BrokenIndexEntriesAreNamedByNumberAndByte) {
    // An index to write and a part of the error it must give.
    struct IndexCase {
        QByteArray index;
        QString message;
    };
    // Entry 1 takes 4 + 1 + 8 = 13 bytes, so entry 2 starts at byte 13 and its word's NUL is byte
    // 19. Keeping 26 bytes leaves 6 of its 8 number bytes; keeping 16 leaves 3 bytes of the word
    // and no NUL. The nine zeros put in at byte 13 form a whole entry with an empty word, which is
    // met before the cut end of the old entry.
    const std::vector<IndexCase> cases = {
        {kIndex.first(26), u"words.idx: entry 2 (byte 13): the file ends inside its numbers"_s},
        {kIndex.first(16), u"words.idx: entry 2 (byte 13): the file ends inside its word"_s},
        {QByteArray(kIndex).replace(0, 3, "k\xffs"),
         u"entry 1 (byte 0): the word is not valid "
         "UTF-8"_s},
        {QByteArray(kIndex).insert(13, QByteArray(9, '\0')).first(28),
         u"entry 2 (byte 13): the word is empty"_s},
    };
    for (const IndexCase& c : cases) {
        const StardictFixture fixture({{"kuş", field('m', "uçar")}, {"ağaç", field('m', "büyür")}});
        fixture.overwrite(u"words.idx"_s, c.index);
        // The header gets the size of the altered index; otherwise the size check would fail first
        // and the entries would not be the cause named.
        fixture.overwrite(u"words.ifo"_s, QByteArray(kHeader).replace(
                                              "idxfilesize=28",
                                              "idxfilesize=" + QByteArray::number(c.index.size())));
        const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(fixture.filePath(u"out.mdb"_s)));
    }
}

TEST(StardictImport, SynonymErrorsNameTheSynonym) {
    // With two words the valid targets are 0 and 1, so 2 is the first number past the end.
    const StardictFixture fixture({{"kuş", field('m', "uçar")}, {"ağaç", field('m', "büyür")}}, {},
                                  {{"kuşçuk", 2}});
    const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(
        u"words.syn: synonym 1 (byte 0): \"kuşçuk\" stands for word 2, past the 2 words"_s))
        << run.err.toStdString();

    // The word, its NUL and a 4-byte big-endian target of 1, which is valid: the one thing left to
    // disagree is the header's count of 2 against this single synonym.
    fixture.overwrite(u"words.syn"_s, QByteArray("kuşçuk") + QByteArray("\0\0\0\0\1", 5));
    // kHeader fits because the fixture holds the same two words with the same data as in
    // StardictBroken.
    fixture.overwrite(u"words.ifo"_s, kHeader + "synwordcount=2\n");
    const ToolRun count = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
    EXPECT_TRUE(count.err.contains(u"words.syn: 1 synonyms, but "_s)) << count.err.toStdString();
    EXPECT_FALSE(QFile::exists(fixture.filePath(u"out.mdb"_s)));
}

TEST(StardictImport, DamagedDictzipChunkIsNamed) {
    const StardictFixture fixture({{"kuş", field('m', kKus)}, {"ağaç", field('m', kAgac)}},
                                  {.dictzip = true});
    // Both words fit in one chunk, and the 12-byte field counted below holds for that number only:
    // the list of chunk sizes takes 2 bytes for each chunk.
    QByteArray data = fixture.contents(u"words.dict.dz"_s);
    // The deflate data begin after the 10-byte header, 2 bytes of extra length and the
    // 12-byte random-access field.
    data[24] = static_cast<char>(0xff);
    // A deflate block starts with a last-block bit and two type bits. The ones in 0xff select the
    // reserved type 3, so inflating fails at the chunk's first byte, which is the offset 24 in the
    // message.
    data[25] = static_cast<char>(0xff);
    fixture.overwrite(u"words.dict.dz"_s, data);
    const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(
        run.err.contains(u"words.dict.dz: offset 24 (chunk 1 of 1): damaged compressed data"_s))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(fixture.filePath(u"out.mdb"_s)));
}

// Plain gzip data are read as a stream to their end: a trailer that does not match is
// found after the last entry, and nothing is left written.
TEST(StardictImport, PlainGzipDataAreCheckedToTheirEnd) {
    const StardictFixture fixture({{"kuş", field('m', kKus)}, {"ağaç", field('m', kAgac)}});
    // No index entry covers "more", so an import that stopped after the last entry would not get
    // to the trailer.
    QByteArray data = testing::gzipped(fixture.contents(u"words.dict"_s) + "more", false);
    // The last 8 bytes of a gzip member are the CRC-32 and the length, 4 bytes each. Flipping one
    // bit of the CRC leaves data that inflate without error but do not match it.
    data[data.size() - 8] = static_cast<char>(data[data.size() - 8] ^ 0x01);
    fixture.overwrite(u"words.dict.dz"_s, data);
    QFile::remove(fixture.filePath(u"words.dict"_s));
    const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
    EXPECT_EQ(run.status, 1);
    // The text in brackets is zlib's own message for a CRC that does not match.
    EXPECT_TRUE(run.err.contains(u"words.dict.dz: offset "_s) &&
                run.err.contains(u"(incorrect data check)"_s))
        << run.err.toStdString();
    EXPECT_EQ(fixture.files(), (QStringList{u"words.dict.dz"_s, u"words.idx"_s, u"words.ifo"_s}));
}

// Dictzip data in chunks of 64 bytes (or plain data) whose index runs against the data's
// order: the words of a dictionary, their data laid out last first, the index in their
// own order.
class DictzipOutOfOrder {
  public:
    // With againstTheData the words are reversed before the fixture lays out their data, and the
    // index is reversed back afterwards. For a count of 3 the data hold words 2, 1, 0, while the
    // index lists 0, 1, 2 with falling offsets. The index thus names the words in the same order
    // either way, so the imports can be compared directly.
    explicit DictzipOutOfOrder(bool againstTheData, int count = 120, bool compressed = true) {
        std::vector<StardictWord> words;
        for (int i = 0; i < count; ++i) {
            words.push_back(
                {"sözcük" + QByteArray::number(i),
                 field('m', "anlam " + QByteArray::number(i) + " çok uzun bir açıklama")});
        }
        if (againstTheData) {
            std::reverse(words.begin(), words.end());
        }
        fixture_ = std::make_unique<StardictFixture>(words);
        if (againstTheData) {
            // Whole entries change places and keep their offset and size, so each word still
            // points to its own data.
            fixture_->overwrite(u"words.idx"_s, reversedIndex(fixture_->contents(u"words.idx"_s)));
        }
        if (compressed) {
            // One entry takes 34 to 37 bytes, so chunks of 64 hold less than two and many entries
            // run over a chunk's end: in the order of the numbers, the second covers bytes 34 to
            // 67.
            fixture_->overwrite(u"words.dict.dz"_s,
                                testing::dictzipInChunks(fixture_->contents(u"words.dict"_s), 64));
            QFile::remove(fixture_->filePath(u"words.dict"_s));
        }
    }

    const StardictFixture& fixture() const { return *fixture_; }

  private:
    // The index's lines (word, NUL, 4-byte offset, 4-byte size) last first.
    static QByteArray reversedIndex(const QByteArray& index) {
        std::vector<QByteArray> lines;
        for (qsizetype at = 0; at < index.size();) {
            // The end of the entry is its word's NUL plus the 8 bytes of numbers: "sözcük0" is 9
            // bytes, so its entry ends at 9 + 1 + 8 = 18. Each search starts at a word, past the
            // zeros in the numbers before it. This needs whole entries with 32-bit offsets.
            const qsizetype end = index.indexOf('\0', at) + 1 + 8;
            lines.push_back(index.sliced(at, end - at));
            at = end;
        }
        std::reverse(lines.begin(), lines.end());
        QByteArray out;
        for (const QByteArray& line : lines) {
            out += line;
        }
        return out;
    }

    // Held by pointer because the words must be put in order in the constructor's body before the
    // fixture can be built from them.
    std::unique_ptr<StardictFixture> fixture_;
};

TEST(StardictImport, DictzipDataOutOfTheIndexOrderImportAsInOrder) {
    const DictzipOutOfOrder inOrder(false);
    const DictzipOutOfOrder against(true);
    const ToolRun first =
        runTool({inOrder.fixture().headerPath(), inOrder.fixture().filePath(u"out.mdb"_s)});
    const ToolRun second =
        runTool({against.fixture().headerPath(), against.fixture().filePath(u"out.mdb"_s)});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    ASSERT_EQ(second.status, 0) << second.err.toStdString();
    const QStringList words = wordsOf(against.fixture().filePath(u"out.mdb"_s));
    // Each of the 120 words gives its headword and one sense row.
    EXPECT_EQ(words.size(), 240);
    EXPECT_TRUE(words.contains(u"1|||anlam 7 çok uzun bir açıklama|"_s));
    EXPECT_EQ(words, wordsOf(inOrder.fixture().filePath(u"out.mdb"_s)));
}

// Words are converted in blocks beside the writer (some hundreds a block) and written in
// the index's order: plain or dictzip data, in the index's order or against it, give the
// same words, and of two faults in different blocks the first in the index is named.
TEST(StardictImport, ManyWordsInAnyOrderImportAsInTheIndex) {
    // Large enough to fill several blocks, so that the order in which blocks are finished could
    // show in the output if it were not put right.
    constexpr int kWords = 1500;
    const QString out = u"out.mdb"_s;
    QStringList expected;
    for (const bool compressed : {false, true}) {
        for (const bool against : {false, true}) {
            const DictzipOutOfOrder data(against, kWords, compressed);
            const ToolRun run =
                runTool({data.fixture().headerPath(), data.fixture().filePath(out)});
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            // The words with their numbers, which are given in the order they are written.
            const QStringList words =
                testing::rowsOf(Dictionary::open(data.fixture().filePath(out))
                                    .headwords({}, ListingMode::HeadwordsOnly, {}),
                                {"HEAD_MULT", "WORD_ID"}, QString()) +
                wordsOf(data.fixture().filePath(out));
            // Three rows a word: the headword with its number, then from wordsOf the headword and
            // its one sense.
            EXPECT_EQ(words.size(), 3 * kWords);
            // The first round, plain data in the index's order, sets what the other three must
            // match, numbers included.
            if (expected.isEmpty()) {
                expected = words;
            }
            EXPECT_EQ(words, expected) << "compressed " << compressed << ", against " << against;
        }
    }
    // Plain data can be altered in place, with no checksum or compression to trip over before the
    // text is read.
    const DictzipOutOfOrder plain(true, kWords, false);
    const StardictFixture& fixture = plain.fixture();
    const QByteArray good = fixture.contents(u"words.dict"_s);
    // Turns both spaces around the number into 0xff, a byte that no UTF-8 text contains. The
    // length stays the same, so the offsets in the index still hold. The space after the number
    // keeps word 100 from matching "anlam 1000 ".
    const auto damaged = [&](std::initializer_list<int> words) {
        QByteArray bytes = good;
        for (const int word : words) {
            const QByteArray text = "anlam " + QByteArray::number(word) + " ";
            bytes.replace(text, QByteArray(text).replace(' ', '\xff'));
        }
        return bytes;
    };
    // Entries are counted from 1, so word 1200 is entry 1201. In the second case the data of word
    // 1200 come before those of word 100, since the data run backwards; naming entry 101 shows
    // that the index decides which error is reported, not the place in the data or the block that
    // fails first.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {damaged({1200}), u"entry 1201 \"sözcük1200\""_s},
        {damaged({1200, 100}), u"entry 101 \"sözcük100\""_s}};
    for (const auto& [bytes, message] : cases) {
        fixture.overwrite(u"words.dict"_s, bytes);
        const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(out)});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(message + u", offset "_s)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"is not valid UTF-8"_s)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(fixture.filePath(out)));
    }
}

// Read out of order, the data are inflated once before the first entry: damage is found
// there, in the chunk that holds it or by the trailer's CRC-32, and nothing is written.
TEST(StardictImport, DictzipDataOutOfOrderAreCheckedWhole) {
    const DictzipOutOfOrder against(true);
    const StardictFixture& fixture = against.fixture();
    const QByteArray good = fixture.contents(u"words.dict.dz"_s);
    // Offsets in the file where each chunk's compressed bytes begin; the third serves both to
    // place the damage and to build the message.
    const std::vector<qsizetype> starts = testing::dictzipChunkStarts(good);
    QByteArray damagedChunk = good;
    damagedChunk[starts[2]] = static_cast<char>(0xff);
    damagedChunk[starts[2] + 1] = static_cast<char>(0xff);
    // Here every chunk still inflates, so only the check over the whole data can find the change.
    QByteArray damagedCrc = good;
    damagedCrc[good.size() - 8] = static_cast<char>(damagedCrc[good.size() - 8] ^ 0x01);
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {damagedChunk,
         u"words.dict.dz: offset "_s + QString::number(starts[2]) + u" (chunk 3 of "_s},
        {damagedCrc, u"words.dict.dz: the data do not match the CRC-32"_s}};
    for (const auto& [bytes, message] : cases) {
        fixture.overwrite(u"words.dict.dz"_s, bytes);
        const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(fixture.filePath(u"out.mdb"_s)));
    }
}

// The inflated copy goes to the temporary folder; one that cannot hold it (here a file
// named as the folder) fails the import, naming the folder, and nothing is written.
TEST(StardictImport, TemporaryFolderThatCannotHoldTheDataIsNamed) {
    // Data running against the index are what makes the import write an inflated copy; in order,
    // the temporary folder would not be put to the test.
    const DictzipOutOfOrder against(true);
    const StardictFixture& fixture = against.fixture();
    // A null result means the variable was not set, which differs from set but empty, and the
    // restoring below keeps the two apart.
    const QByteArray saved = qgetenv("TMPDIR");
    // A regular file cannot hold other files whatever the user's rights, so this fails even for
    // root, which a folder without write permission would not.
    qputenv("TMPDIR", fixture.filePath(u"words.ifo"_s).toUtf8());
    const ToolRun run = runTool({fixture.headerPath(), fixture.filePath(u"out.mdb"_s)});
    // Put back at once, since QTemporaryDir in later tests of the same process also follows
    // TMPDIR.
    if (saved.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", saved);
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(u"the temporary copy of "_s +
                                 fixture.filePath(u"words.dict.dz"_s) + u" in "_s +
                                 fixture.filePath(u"words.ifo"_s)))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(fixture.filePath(u"out.mdb"_s)));
}

}  // namespace
}  // namespace kelamor
