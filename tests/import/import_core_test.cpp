// What every format shares, through the command: compressed data read in chunks and
// checked, each wrong input told in the user's terms, the output path, nothing written
// for an input without words, abandoned temporary files, sizes checked before reading,
// and the same bytes from the same input.
#include "dictd_fixture.h"
#include "import_tool.h"
#include "stardict/stardict_fixture.h"
#include "store/dictionary.h"
#include "support/printers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::DictCompression;
using testing::DictdFixture;
using testing::rowsOf;
using testing::runTool;
using testing::ToolRun;

// It returns nothing because the ASSERT macros need a void function. They leave only this helper:
// after a failure here the test is marked as failed, but the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so a caller that compares two results must also
// make sure that they are not both empty.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An index over `data` whose entries are the given (headword, offset, length), in order.
QByteArray indexOf(const std::vector<std::tuple<QByteArray, qint64, qint64>>& entries) {
    QByteArray index;
    for (const auto& [headword, offset, length] : entries) {
        // Offset and length are in the base-64 digits of the dictd format, where 0 is A and 7 is
        // H: the entry ("ayva", 0, 7) becomes the line "ayva", tab, A, tab, H.
        index += headword + '\t' + testing::dictdNumber(offset) + '\t' +
                 testing::dictdNumber(length) + '\n';
    }
    return index;
}

// Entries of 40 bytes each, "word N" spelled in their text, over chunks of 64 bytes:
// most entries cross a chunk's end.
struct ChunkedData {
    QByteArray data;
    // Offsets and lengths count bytes of the uncompressed data, whatever compression a test then
    // applies.
    std::vector<std::tuple<QByteArray, qint64, qint64>> entries;
};

// Entry N starts at byte 40 * N. With the count of 12 that the tests use, the data are 480 bytes,
// or eight chunks of 64 bytes with the last half full, and entry 1, bytes 40 to 79, crosses the
// first boundary at 64.
ChunkedData chunkedData(int count) {
    ChunkedData built;
    for (int i = 0; i < count; ++i) {
        const QByteArray headword = "söz" + QByteArray::number(i);
        QByteArray text = "the meaning of word " + QByteArray::number(i) + ' ';
        // Padding to 39 characters and a line feed make 40 bytes. For word 7 the text takes 22
        // characters, and 17 dots follow.
        text = text.leftJustified(39, '.') + '\n';
        // The offset is the size of the data so far, so the entry has to be recorded before its
        // text is appended.
        built.entries.emplace_back(headword, built.data.size(), text.size());
        built.data += text;
    }
    return built;
}

// Gives one "headword=meaning" string for each headword, with several meanings joined by
// semicolons. The word's number, needed for the second query, is cut from the row behind the first
// bar, so a headword with a bar in it would be split in the wrong place.
QStringList meaningsOf(const QString& path) {
    const Dictionary dictionary = Dictionary::open(path);
    QStringList meanings;
    for (const QString& row : rowsOf(dictionary.headwords({}, ListingMode::HeadwordsOnly, {}),
                                     {"HEAD_MULT", "WORD_ID"})) {
        meanings << row.section(u'|', 0, 0) + u'=' +
                        rowsOf(dictionary.sensesOf(row.section(u'|', 1), u"0"_s), {"MEANING"})
                            .join(u';');
    }
    return meanings;
}

// A gzip stream can only be inflated forwards, so with an index that runs backwards the entries
// cannot simply be fetched one after another from it. The dictzip form gets the same index, and
// both must give the same meanings.
TEST(ImportCore, CompressedDataIsReadInAnyOrderOfTheIndex) {
    ChunkedData built = chunkedData(12);
    // The index in reverse order of the data, and one entry sharing the bytes of another.
    std::reverse(built.entries.begin(), built.entries.end());
    // After the reversal entries[3] is word 8, at byte 320. Four bytes further, past "the ", 20
    // bytes give "meaning of word 8 ..", which lies wholly within the other entry.
    built.entries.emplace_back("yine", std::get<1>(built.entries[3]) + 4, 20);
    for (const bool dictzip : {true, false}) {
        // The entry x only makes the fixture lay out its files; index and data are both replaced
        // before the tool runs.
        const DictdFixture fixture({{u"x"_s, u"y"_s}});
        fixture.overwrite(fixture.indexPath(), indexOf(built.entries));
        fixture.overwrite(fixture.dataPath(), dictzip ? testing::dictzipInChunks(built.data, 64)
                                                      : testing::gzipped(built.data, false));
        const QString output = fixture.filePath(u"out.mdb"_s);
        const ToolRun run = runTool({fixture.indexPath(), fixture.dataPath(), output});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QStringList meanings = meaningsOf(output);
        // Twelve entries and the one that shares their bytes.
        EXPECT_EQ(meanings.size(), 13);
        EXPECT_TRUE(meanings.contains(u"söz7=the meaning of word 7 ................."_s))
            << meanings.join(u'\n').toStdString();
        EXPECT_TRUE(meanings.contains(u"yine=meaning of word 8 .."_s))
            << meanings.join(u'\n').toStdString();
    }
}

TEST(ImportCore, DamagedDictzipIsRefusedBeforeAnythingIsWritten) {
    const ChunkedData built = chunkedData(12);
    const QByteArray good = testing::dictzipInChunks(built.data, 64);
    const std::vector<qsizetype> starts = testing::dictzipChunkStarts(good);
    // The cases below use starts[2] and starts[3], so a shorter list has to end the test here.
    ASSERT_GT(starts.size(), 4U);
    struct Case {
        const char* name;
        QByteArray data;
        QString message;
    };
    QByteArray badChunk = good;
    // Two bytes into the third chunk, so that the damage lies in its compressed data and not in
    // the header or the table.
    badChunk[starts[2] + 2] = static_cast<char>(badChunk[starts[2] + 2] ^ 0x10);
    QByteArray badCrc = good;
    // A gzip file ends with eight bytes: the CRC-32 and then the uncompressed size, each of four
    // bytes with the lowest first. This flips a bit of the checksum alone, and the data still
    // inflate without error.
    badCrc[good.size() - 8] = static_cast<char>(badCrc[good.size() - 8] ^ 0x01);
    QByteArray badSize = good;
    // The lowest byte of the size: 480 becomes 481, while the data and their checksum stay right.
    badSize[good.size() - 4] = static_cast<char>(badSize[good.size() - 4] ^ 0x01);
    const Case cases[] = {
        // A flipped bit in chunk 3 either breaks its deflate data or changes its bytes,
        // which the CRC-32 finds.
        {"flipped bit", badChunk, u"words.dict.dz"_s},
        {"checksum", badCrc, u"words.dict.dz: the data do not match the CRC-32"_s},
        {"size", badSize, u"but the file's trailer gives"_s},
        {"cut", good.first(starts[3]), u"the chunks of the dictzip table run past the end"_s},
    };
    for (const Case& c : cases) {
        // With this compression the data file is named words.dict.dz, and the tool is given the
        // index alone and has to find the data beside it.
        const DictdFixture fixture({{u"x"_s, u"y"_s}}, DictCompression::Dictzip);
        fixture.overwrite(fixture.indexPath(), indexOf(built.entries));
        fixture.overwrite(fixture.dataPath(), c.data);
        const ToolRun run = runTool({fixture.indexPath(), fixture.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        // The view makes this a comparison of characters; two plain pointers would be compared as
        // addresses.
        if (std::string_view(c.name) == "flipped bit") {
            EXPECT_TRUE(run.err.contains(u"(chunk 3 of "_s) || run.err.contains(u"CRC-32"_s))
                << run.err.toStdString();
        }
        // Only the two input files may be there: no output and no partial file of it.
        EXPECT_EQ(fixture.files(), (QStringList{u"words.dict.dz"_s, u"words.index"_s})) << c.name;
    }
}

// A gzip file without dictzip's table is inflated once, as far as its entries go, and
// then to its end, where zlib checks the trailer: damage behind the last entry is still
// found, an entry past the end is named, and zeros that no entry reads are inflated
// only so far beyond the file's size.
TEST(ImportCore, PlainGzipDataIsReadOnceAndCheckedToItsEnd) {
    const ChunkedData built = chunkedData(12);
    using Entries = std::vector<std::tuple<QByteArray, qint64, qint64>>;
    // The index asks for the first four entries only.
    const Entries firstFour(built.entries.begin(), built.entries.begin() + 4);
    Entries pastTheEnd = firstFour;
    // It starts at byte 470 of 480 and would end at 490, so half of it is there. It must be
    // refused with its place and not cut short.
    pastTheEnd.emplace_back("öte", built.data.size() - 10, 20);
    const QByteArray good = testing::gzipped(built.data, false);
    QByteArray badCrc = good;
    // The same two places in the trailer as for dictzip, but here zlib compares them, and the
    // expected messages quote its words. The four entries themselves can be read, so only reading
    // on to the end finds the damage.
    badCrc[good.size() - 8] = static_cast<char>(badCrc[good.size() - 8] ^ 0x01);
    QByteArray badSize = good;
    badSize[good.size() - 4] = static_cast<char>(badSize[good.size() - 4] ^ 0x01);
    // 1 MiB of zeros in a member of about 1 KB; 80 of them inflate past the 64 MB that
    // a file of this size may leave unread.
    const QByteArray zeros = testing::gzipped(QByteArray(1 << 20, '\0'), false);
    // A gzip file may consist of several members, whose contents follow one another as if they
    // were one. That is how the rows below put zeros, and this text, behind the sound data.
    const QByteArray far = testing::gzipped("far away\n", false);
    Entries beyondZeros = firstFour;
    // The entry is there and in range: it starts behind the 480 bytes and 80 MiB of zeros, and
    // "far away" with its line feed is 9 bytes. It is refused because the gap before it is more
    // than the unread data allowed.
    beyondZeros.emplace_back("uzak", built.data.size() + 80 * (qint64{1} << 20), 9);
    const struct {
        const char* name;
        Entries entries;
        QByteArray data;
        QString message;  // empty: imported
    } cases[] = {
        {"a short unread rest", firstFour, good + zeros, {}},
        {"checksum", firstFour, badCrc, u"(incorrect data check)"_s},
        {"size", firstFour, badSize, u"(incorrect length check)"_s},
        {"cut", firstFour, good.chopped(4), u"the compressed data end too early"_s},
        {"past the end", pastTheEnd, good,
         u"words.dict.dz: offset %1, length 20: the entry runs past the end of the data "
         "(%2 bytes uncompressed)"_s.arg(built.data.size() - 10)
             .arg(built.data.size())},
        {"zeros behind", firstFour, good + zeros.repeated(80),
         u"words.dict.dz: what no entry reads of the data inflates to more than 64 MB"_s},
        {"zeros before an entry", beyondZeros, good + zeros.repeated(80) + far,
         u"words.dict.dz: what no entry reads of the data inflates to more than 64 MB"_s},
    };
    for (const auto& c : cases) {
        const DictdFixture fixture({{u"x"_s, u"y"_s}}, DictCompression::Gzip);
        fixture.overwrite(fixture.indexPath(), indexOf(c.entries));
        fixture.overwrite(fixture.dataPath(), c.data);
        const QString output = fixture.filePath(u"out.mdb"_s);
        const ToolRun run = runTool({fixture.indexPath(), output});
        // Rows without a message have to succeed. One MiB of unread zeros is within the bound, and
        // the result holds just the four entries of the index.
        if (c.message.isEmpty()) {
            ASSERT_EQ(run.status, 0) << c.name << ": " << run.err.toStdString();
            EXPECT_EQ(meaningsOf(output).size(), 4) << c.name;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.contains(u"words.dict.dz: "_s))
            << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(fixture.files(), (QStringList{u"words.dict.dz"_s, u"words.index"_s})) << c.name;
    }
}

// The chunks of a dictzip file are inflated as entries ask for them, and those that no
// entry reads only for the check against the trailer, within the same bound.
TEST(ImportCore, DictzipChunksThatNoEntryReadsAreCheckedWithinBounds) {
    const ChunkedData built = chunkedData(12);
    using Entries = std::vector<std::tuple<QByteArray, qint64, qint64>>;
    // This entry takes bytes 0 to 39, all within the first chunk, so the other seven chunks are
    // read for the check alone.
    const Entries first(built.entries.begin(), built.entries.begin() + 1);
    const QByteArray good = testing::dictzipInChunks(built.data, 64);
    QByteArray badCrc = good;
    badCrc[good.size() - 8] = static_cast<char>(badCrc[good.size() - 8] ^ 0x01);
    // The last chunk damaged, which the entry does not read.
    const std::vector<qsizetype> starts = testing::dictzipChunkStarts(good);
    QByteArray badLast = good;
    // The list ends with the end of the last chunk, so the one before it is the start of chunk 8.
    // The low three bits of 0xff announce a deflate block of the reserved type, so this chunk
    // cannot be inflated at all and the error names it, instead of a checksum that differs.
    badLast[starts[starts.size() - 2]] = static_cast<char>(0xff);
    // 80 MiB in chunks of 64 bytes would need over a million entries in the table, which has to
    // fit into the 64 KB of a gzip extra field. Chunks of this size need 1,439.
    const QByteArray zeros =
        testing::dictzipInChunks(built.data + QByteArray(80 << 20, '\0'), 58315);
    const struct {
        const char* name;
        QByteArray data;
        QString message;  // empty: imported
    } cases[] = {
        {"sound", good, {}},
        {"checksum", badCrc, u"words.dict.dz: the data do not match the CRC-32"_s},
        {"an unread chunk", badLast,
         u"words.dict.dz: offset %1 (chunk 8 of 8)"_s.arg(starts[starts.size() - 2])},
        {"zeros behind", zeros,
         u"words.dict.dz: what no entry reads of the data inflates to more than 64 MB"_s},
    };
    for (const auto& c : cases) {
        const DictdFixture fixture({{u"x"_s, u"y"_s}}, DictCompression::Dictzip);
        fixture.overwrite(fixture.indexPath(), indexOf(first));
        fixture.overwrite(fixture.dataPath(), c.data);
        const QString output = fixture.filePath(u"out.mdb"_s);
        const ToolRun run = runTool({fixture.indexPath(), output});
        if (c.message.isEmpty()) {
            ASSERT_EQ(run.status, 0) << c.name << ": " << run.err.toStdString();
            // Whole and alone: the check of the unread chunks must add nothing to the result.
            EXPECT_EQ(meaningsOf(output),
                      QStringList{u"söz0=the meaning of word 0 ................."_s});
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(fixture.files(), (QStringList{u"words.dict.dz"_s, u"words.index"_s})) << c.name;
    }
}

TEST(ImportCore, EachWrongInputIsToldInTheUsersTerms) {
    // Two sound dictionaries, whose parts are named below in place of the file that the tool
    // wants. The messages have to give the path of the right one.
    const DictdFixture dictd({{u"ayva"_s, u"quince\n"_s}}, DictCompression::Dictzip);
    const testing::StardictFixture stardict({{"kuş", testing::field('m', "bird")}},
                                            {.dictzip = true});
    const QTemporaryDir dir;
    writeFile(dir.filePath(u"empty.index"_s), {});
    writeFile(dir.filePath(u"notes.txt"_s), "Some notes, and nothing\nof a dictionary.\n");
    writeFile(dir.filePath(u"paper.pdf"_s), "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
    writeFile(dir.filePath(u"lone.dict.dz"_s), testing::gzipped("text\n", true));
    QDir(dir.path()).mkdir(u"folder"_s);
    struct Case {
        QString input;
        QString message;
    };
    // /dev/zero has no end, so it must be recognised by its type: reading it to find out what it
    // holds would not finish. The last four rows name files that do belong to a dictionary, and
    // the message depends on whether an index or a header lies beside them.
    const Case cases[] = {
        {dir.filePath(u"missing.index"_s), u"missing.index: no such file"_s},
        {dir.filePath(u"folder"_s), u"folder is a folder; name the dictionary's file in it"_s},
        {dir.filePath(u"empty.index"_s), u"empty.index is empty: it holds no dictionary"_s},
        {dir.filePath(u"notes.txt"_s),
         u"notes.txt is not a dictionary that kelamor-import reads (it holds text)"_s},
        {dir.filePath(u"paper.pdf"_s), u"(it holds a PDF document)"_s},
        {u"/dev/zero"_s, u"/dev/zero is a device, not a dictionary file"_s},
        {dictd.dataPath(), u"words.dict.dz is the data of the dictd dictionary "_s +
                               dictd.indexPath() + u"; name its index: kelamor-import "_s +
                               dictd.indexPath()},
        {dir.filePath(u"lone.dict.dz"_s),
         u"lone.dict.dz is the data of a dictionary, but neither "_s +
             dir.filePath(u"lone.index"_s) + u" nor "_s + dir.filePath(u"lone.ifo"_s) +
             u" is beside it"_s},
        {stardict.filePath(u"words.idx"_s), u"words.idx is part of the StarDict dictionary "_s +
                                                stardict.headerPath() + u"; name its .ifo file"_s},
        {stardict.filePath(u"words.dict.dz"_s),
         u"name its .ifo file: kelamor-import "_s + stardict.headerPath()},
    };
    // All rows share this output, so a file written for one of them would be noticed at once.
    const QString output = dir.filePath(u"out.mdb"_s);
    for (const Case& c : cases) {
        const ToolRun run = runTool({c.input, output});
        EXPECT_EQ(run.status, 1) << c.input.toStdString();
        EXPECT_TRUE(run.err.contains(c.message))
            << c.input.toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output)) << c.input.toStdString();
    }
    // Root may read a file whatever its permissions say, so the refusal can only be seen as
    // another user.
    if (::geteuid() != 0) {
        const QString locked = dir.filePath(u"locked.index"_s);
        // A well-formed index line, so that the permissions are the one thing wrong with the file.
        writeFile(locked, "ayva\tA\tH\n");
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        const ToolRun run = runTool({locked, output});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(u"cannot read "_s + locked + u": Permission denied"_s))
            << run.err.toStdString();
    }
}

// Even --force replaces nothing but a regular file. Writing through a link would change a file
// that the user did not name, and opening a pipe to write would wait for a reader.
TEST(ImportCore, OnlyARegularFileAtTheOutputIsEverReplaced) {
    const DictdFixture fixture({{u"ayva"_s, u"quince\n"_s}});
    const QString kept = fixture.filePath(u"kept.mdb"_s);
    writeFile(kept, "the user's file");
    const QString link = fixture.filePath(u"link.mdb"_s);
    const QString dangling = fixture.filePath(u"dangling.mdb"_s);
    const QString pipe = fixture.filePath(u"pipe.mdb"_s);
    const QString folder = fixture.filePath(u"folder.mdb"_s);
    ASSERT_TRUE(QFile::link(kept, link));
    // The target does not exist, so a check that follows the link would take the path for free.
    ASSERT_TRUE(QFile::link(fixture.filePath(u"nowhere.mdb"_s), dangling));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        QString output;
        QString message;
    };
    std::vector<Case> cases{{link, u"link.mdb is a symbolic link"_s},
                            {dangling, u"dangling.mdb is a symbolic link"_s},
                            {pipe, u"pipe.mdb is a pipe"_s},
                            {folder, u"folder.mdb is a folder"_s}};
    // A device node of the null device, where the user may make one.
    const QString device = fixture.filePath(u"device.mdb"_s);
    // Making a device node usually needs privileges. Where it fails, the row is left out and the
    // others still run.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        cases.push_back({device, u"device.mdb is a device"_s});
    }
    for (const Case& c : cases) {
        const ToolRun run = runTool({u"--force"_s, fixture.indexPath(), c.output});
        EXPECT_EQ(run.status, 1) << c.output.toStdString();
        EXPECT_TRUE(run.err.contains(c.message + u"; the output is written only as a regular "_s))
            << run.err.toStdString();
        // lstat looks at the path itself. With stat, link.mdb would count as a regular file,
        // because it leads to kept.mdb, and the check below would fail for a link that is still in
        // place.
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(c.output).constData(), &status), 0);
        EXPECT_FALSE(S_ISREG(status.st_mode)) << c.output.toStdString();
    }
    // The link leads to this file, so its old contents show that nothing was written through it.
    EXPECT_EQ(contentsOf(kept), "the user's file");
    // The refusal comes before the input is read: a missing input is not even looked for.
    EXPECT_TRUE(runTool({u"--force"_s, fixture.filePath(u"missing.index"_s), link})
                    .err.contains(u"link.mdb is a symbolic link"_s));

    // Named directly, the same file is a regular one, and --force does replace it.
    EXPECT_EQ(runTool({u"--force"_s, fixture.indexPath(), kept}).status, 0);
    EXPECT_EQ(rowsOf(Dictionary::open(kept).entriesOf(u"1"_s), {"HEAD_MULT"}),
              QStringList{u"ayva"_s});
}

TEST(ImportCore, AnInputWithoutWordsWritesNothing) {
    // The index has an entry, but names that begin with 00-database describe the dictionary
    // itself, so no word is left.
    const DictdFixture fixture({{u"00-database-info"_s, u"nothing but the header\n"_s}});
    const QString output = fixture.filePath(u"words.mdb"_s);
    const ToolRun run = runTool({fixture.indexPath(), output});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(u"words.index holds no words: nothing was written"_s))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));

    // The second run has --force and a file to replace. The lack of words has to be found before
    // that file is touched, and the list of files at the end shows that no partial one stays
    // behind.
    writeFile(output, "the user's dictionary");
    const ToolRun forced = runTool({u"--force"_s, fixture.indexPath(), output});
    EXPECT_EQ(forced.status, 1);
    EXPECT_TRUE(forced.err.contains(u"and the file there is kept"_s)) << forced.err.toStdString();
    EXPECT_EQ(contentsOf(output), "the user's dictionary");
    EXPECT_EQ(fixture.files(), (QStringList{u"words.dict"_s, u"words.index"_s, u"words.mdb"_s}));
}

TEST(ImportCore, TheFilesOfWritersThatAreGoneAreRemoved) {
    const DictdFixture fixture({{u"ayva"_s, u"quince\n"_s}});
    // Left by writers that were killed; one that still runs holds a lock on its file.
    const QString abandoned = fixture.filePath(u".words.mdb.Ab3dE9.partial"_s);
    // It belongs to another output in the same folder, and is removed all the same.
    const QString other = fixture.filePath(u".other.mdb.zzzzzz.partial"_s);
    const QString running = fixture.filePath(u".words.mdb.Run1ng.partial"_s);
    // This name ends like the others but lacks the part of six characters before .partial, so it
    // could be a file of the user's.
    const QString unlike = fixture.filePath(u".notes.partial"_s);
    for (const QString& path : {abandoned, other, running, unlike}) {
        writeFile(path, "half a dictionary");
    }
    // A lock of flock belongs to this opening of the file, so another opening of it finds the file
    // locked, even within one process. Reading access is enough for it, and O_CLOEXEC keeps the
    // descriptor from any program started meanwhile.
    const int lock = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    // The lock has to be held for the whole run and is given up only afterwards; without it the
    // file would count as abandoned.
    const ToolRun run = runTool({fixture.indexPath(), fixture.filePath(u"words.mdb"_s)});
    ::close(lock);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(abandoned));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(running)) << "a running writer's file stays";
    EXPECT_TRUE(QFile::exists(unlike)) << "a file of another name stays";
}

TEST(ImportCore, SizesAreCheckedBeforeTheDataAreRead) {
    const DictdFixture dictd({{u"ayva"_s, u"quince\n"_s}});
    // 65 << 20 is 68,157,440 bytes, 1 MiB over the limit, while the data file has only the few
    // bytes of one entry. The message must therefore come from the number in the index, and not
    // from an attempt to read that far.
    dictd.overwrite(dictd.indexPath(), indexOf({{"ayva", 0, 7}, {"dev", 0, 65 << 20}}));
    const ToolRun huge = runTool({dictd.indexPath(), dictd.filePath(u"out.mdb"_s)});
    EXPECT_EQ(huge.status, 1);
    EXPECT_TRUE(
        huge.err.contains(u"words.index:2: the entry \"dev\" is 68157440 bytes long, "
                          "more than the 64 MB an entry may have"_s))
        << huge.err.toStdString();

    const QString lines = dictd.filePath(u"long.jsonl"_s);
    // The second line has neither a closing quote nor a line feed, so it is not valid JSON either.
    // The expected message shows that its length is judged first.
    writeFile(lines, "{\"word\": \"a\"}\n{\"word\": \"" + QByteArray(65 << 20, 'a'));
    const ToolRun longLine = runTool({lines, dictd.filePath(u"out.mdb"_s)});
    EXPECT_EQ(longLine.status, 1);
    EXPECT_TRUE(
        longLine.err.contains(u"long.jsonl:2: the line is longer than the 64 MB a line may have"_s))
        << longLine.err.toStdString();

    const QByteArray kuş = testing::field('m', "bird");
    for (const bool gzipIndex : {false, true}) {
        const testing::StardictFixture stardict({{"kuş", kuş}}, {.gzipIndex = gzipIndex});
        const QString ifo = stardict.headerPath();
        const QByteArray header = stardict.contents(u"words.ifo"_s);
        // An entry of the index is the word, a zero byte and two 32-bit numbers, offset and size.
        // "kuş" takes 4 bytes in UTF-8, so 4 + 9 gives 13.
        const QByteArray stated = "idxfilesize=" + QByteArray::number(QByteArray("kuş").size() + 9);
        // If the text were not there, replace would change nothing and the runs below would import
        // a sound dictionary.
        ASSERT_TRUE(header.contains(stated)) << header.toStdString();
        stardict.overwrite(u"words.ifo"_s, QByteArray(header).replace(stated, "idxfilesize=4"));
        const ToolRun run = runTool({ifo, stardict.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1);
        // The size of a plain index is known from the file, so the message can give its 13 bytes.
        // For a compressed one the message says only that there are more than the 4 stated.
        EXPECT_TRUE(run.err.contains(gzipIndex ? u"more than the 4 bytes that "_s
                                               : u"words.idx: 13 bytes, but "_s))
            << run.err.toStdString();
        // Made from the untouched copy of the header, not from the one changed above. The stated
        // size is about 95,000 MB, and the number alone has to be refused, whatever the index
        // really holds.
        stardict.overwrite(u"words.ifo"_s,
                           QByteArray(header).replace(stated, "idxfilesize=99999999999"));
        EXPECT_TRUE(runTool({ifo, stardict.filePath(u"out.mdb"_s)})
                        .err.contains(u"is more than the 2048 MB an index may have"_s));
    }
}

// A file that cannot be read gives the digest of no bytes, so equal digests prove something only
// together with a check that the file has contents.
QByteArray digestOf(const QString& path) {
    return QCryptographicHash::hash(contentsOf(path), QCryptographicHash::Sha256).toHex();
}

TEST(ImportCore, TheSameInputGivesTheSameBytes) {
    const DictdFixture dictd({{u"şemsiye"_s, u"şemsiye /ʃɛmsijˈɛ/ <n>\n1. umbrella\n2. shade\n"_s},
                              {u"ayva"_s, u"ayva\n(bot.) quince\n"_s}},
                             DictCompression::Dictzip);
    const testing::StardictFixture stardict(
        {{"kuş", testing::field('h', "<b>kuş</b><br>1. bird 2. <i>fig.</i> a light one")},
         {"ağaç", testing::field('m', "tree")}},
        {.dictzip = true});
    // The file records the date of its import: a reproducible build gives it as
    // SOURCE_DATE_EPOCH, and nothing else of the run may reach the bytes.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    // One input of each format, both compressed. Each is written twice under different names, so
    // the output's own name must not reach the bytes either.
    for (const QString& input : {dictd.indexPath(), stardict.headerPath()}) {
        const QTemporaryDir dir;
        const QString first = dir.filePath(u"first.mdb"_s);
        const QString second = dir.filePath(u"second.mdb"_s);
        ASSERT_EQ(runTool({input, first}).status, 0);
        // Another second on the clock changes nothing.
        ::sleep(1);
        ASSERT_EQ(runTool({input, second}).status, 0);
        EXPECT_EQ(digestOf(first), digestOf(second)) << input.toStdString();
        // Two missing or empty files would have equal digests too.
        EXPECT_FALSE(contentsOf(first).isEmpty());
    }
    // The variable belongs to the whole process, and tests that run later in it should take the
    // date from the clock again.
    qunsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace kelamor
