// The importer's dictionaries side by side, on Debian's FreeDict and StarDict packages:
// the file named after its source with what the source says of itself, --name, --force
// replacing that one only, --list in the viewer's order with a broken file, --remove of
// the user's only, and --installed importing each Turkish dictionary once.
#include "import_tool.h"
#include "store/dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Runs the import tool on dictionary packages installed on the machine and checks its exit status,
// its output and the .mdb files it leaves. The fixture points the XDG data folders at an empty
// temporary tree, so each test first imports what it needs. What was stored is read back through
// Dictionary::open, not taken from the tool's messages. The tests expect status 0 for success, 1
// for a refused request and 2 for a wrong command line.
const QString kTurEng = u"/usr/share/dictd/freedict-tur-eng.index"_s;
const QString kEngTur = u"/usr/share/dictd/freedict-eng-tur.index"_s;
const QString kCzech = u"/usr/share/stardict/dic/czech-cizi.ifo"_s;

// The user's and the system's data folders in a temporary tree, and a fixed import date.
class Folders : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const QString& package : {kTurEng, kEngTur, kCzech}) {
            // A fatal failure in SetUp keeps the test's body from running, so a missing package is
            // reported here and not as a failed import.
            ASSERT_TRUE(QFileInfo::exists(package))
                << package.toStdString() << " (scripts/setup.sh installs it)";
        }
        qputenv("XDG_DATA_HOME", dir.filePath(u"home"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", dir.filePath(u"system"_s).toUtf8());
        // This many seconds after the epoch is 2023-11-14T22:13:20Z, the import date that the
        // first test expects.
        qputenv("SOURCE_DATE_EPOCH", "1700000000");
    }
    void TearDown() override {
        // The variables belong to the whole process and would otherwise reach tests that run later
        // in it.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
        qunsetenv("SOURCE_DATE_EPOCH");
    }
    QString user(const QString& file) const { return dir.filePath(u"home/kelamor/"_s + file); }
    // gtest makes a new fixture for each test, so no dictionary is carried over; the folder goes
    // when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(Folders, EachSourceGetsAFileOfItsOwnThatSaysWhatItIs) {
    const ToolRun turEng = runTool({kTurEng});
    ASSERT_EQ(turEng.status, 0) << turEng.err.toStdString();
    // The name is a separate argument here and joined with = further down, so both spellings are
    // covered.
    const ToolRun czech = runTool({u"--name"_s, u"Çekçe"_s, kCzech});
    ASSERT_EQ(czech.status, 0) << czech.err.toStdString();

    const DictionaryInfo info = Dictionary::open(user(u"freedict-tur-eng.mdb"_s)).info();
    EXPECT_EQ(info.name, u"Turkish-English FreeDict Dictionary ver. 0.3"_s);
    EXPECT_EQ(info.source, kTurEng);
    EXPECT_EQ(info.imported, u"2023-11-14T22:13:20Z"_s);
    // The stored count is compared with a count of the file's headwords, so no number tied to the
    // package's contents is written here.
    EXPECT_EQ(info.words, std::optional<qint64>(
                              Dictionary::open(user(u"freedict-tur-eng.mdb"_s)).countHeadwords()));
    // --name changes what the dictionary is called, while the file is still named after its
    // source.
    EXPECT_EQ(Dictionary::open(user(u"czech-cizi.mdb"_s)).info().name, u"Çekçe"_s);

    // The same source again: refused without --force, and --force replaces that one only.
    const QByteArray czechBytes = [&] {
        QFile file(user(u"czech-cizi.mdb"_s));
        // A failed read gives an empty array, which cannot equal the real file's bytes in the last
        // check.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const ToolRun again = runTool({kTurEng});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains(u"already exists; use --force"_s)) << again.err.toStdString();
    ASSERT_EQ(runTool({u"--force"_s, u"--name=Türkçe–İngilizce"_s, kTurEng}).status, 0);
    EXPECT_EQ(Dictionary::open(user(u"freedict-tur-eng.mdb"_s)).info().name, u"Türkçe–İngilizce"_s);
    QFile czechFile(user(u"czech-cizi.mdb"_s));
    ASSERT_TRUE(czechFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(czechFile.readAll(), czechBytes) << "the other dictionary is left alone";
}

TEST_F(Folders, ListShowsTheViewersOrderAndABrokenFileWithItsError) {
    ASSERT_EQ(runTool({kTurEng}).status, 0);
    ASSERT_EQ(runTool({kCzech}).status, 0);
    // The target's folder is made here because the path is given outright; the user's folder is
    // left to the tool.
    QDir().mkpath(dir.filePath(u"system/kelamor"_s));
    ASSERT_EQ(runTool({kEngTur, dir.filePath(u"system/kelamor/Kelamor.mdb"_s)}).status, 0);
    QFile broken(user(u"bozuk.mdb"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
    broken.close();

    const ToolRun list = runTool({u"--list"_s});
    // A broken file is a line of the list, not a failure of the command.
    ASSERT_EQ(list.status, 0) << list.err.toStdString();
    QStringList lines = list.out.split(u'\n', Qt::SkipEmptyParts);
    // Beside the test program there is no dictionary; the user's by file name, then the
    // system's.
    ASSERT_EQ(lines.size(), 4) << list.out.toStdString();
    // A file that cannot be opened is listed by its base name with a dash for the count; the
    // error's own wording after the prefix is left unchecked.
    EXPECT_TRUE(
        lines[0].startsWith(u"bozuk\t-\t"_s + user(u"bozuk.mdb"_s) + u"\tcannot be opened: "_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u"\t"_s + user(u"czech-cizi.mdb"_s))) << lines[1].toStdString();
    // Name, the count the file gives, path.
    const auto expectLine = [](const QString& line, const QString& name, const QString& path) {
        const std::optional<qint64> words = Dictionary::open(path).info().words;
        // ASSERT returns from the lambda only, so the remaining lines are still checked.
        ASSERT_TRUE(words.has_value()) << path.toStdString();
        EXPECT_EQ(line, name + u'\t' + QString::number(*words) + u'\t' + path);
    };
    expectLine(lines[2], u"Turkish-English FreeDict Dictionary ver. 0.3"_s,
               user(u"freedict-tur-eng.mdb"_s));
    // The name comes from inside the file, so Kelamor.mdb is listed under its source's title.
    expectLine(lines[3], u"English-Turkish FreeDict Dictionary ver. 0.3"_s,
               dir.filePath(u"system/kelamor/Kelamor.mdb"_s));
}

TEST_F(Folders, RemoveTakesOnlyTheUsersOwn) {
    ASSERT_EQ(runTool({kTurEng}).status, 0);
    QDir().mkpath(dir.filePath(u"system/kelamor"_s));
    ASSERT_EQ(runTool({kEngTur, dir.filePath(u"system/kelamor/eng-tur.mdb"_s)}).status, 0);

    const ToolRun system =
        runTool({u"--remove"_s, u"English-Turkish FreeDict Dictionary ver. 0.3"_s});
    // The name does match a dictionary, but one in the system's folder: it is refused with a
    // message other than the unknown name's, and the file stays.
    EXPECT_EQ(system.status, 1);
    EXPECT_TRUE(system.err.contains(u"is not one of your dictionaries"_s))
        << system.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"system/kelamor/eng-tur.mdb"_s)));

    const ToolRun unknown = runTool({u"--remove"_s, u"yok"_s});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains(u"no dictionary is named yok"_s));

    // Here the dictionary is named by its file's base name, above by its title; --remove takes
    // either.
    const ToolRun removed = runTool({u"--remove"_s, u"freedict-tur-eng"_s});
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(user(u"freedict-tur-eng.mdb"_s)));
    EXPECT_EQ(runTool({u"--remove"_s, u"x"_s, kTurEng}).status, 2) << "takes no files";
}

TEST_F(Folders, InstalledImportsEachTurkishDictionaryOnce) {
    // One dictionary is imported beforehand so that the first --installed run already has one to
    // pass over.
    ASSERT_EQ(runTool({kTurEng}).status, 0);
    const ToolRun first = runTool({u"--installed"_s});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QStringList lines = first.out.split(u'\n', Qt::SkipEmptyParts);
    // The expected number comes from the folder itself, so the test holds whichever Turkish
    // packages are installed.
    const QStringList turkish =
        QDir(u"/usr/share/dictd"_s).entryList({u"freedict-*tur*.index"_s}, QDir::Files);
    ASSERT_FALSE(turkish.isEmpty());
    EXPECT_EQ(lines.size(), turkish.size()) << first.out.toStdString() << "one line each";
    for (const QString& line : lines) {
        // The dictionary imported above must be reported as present; any other line may only tell
        // of a new import.
        EXPECT_TRUE(line.contains(u"freedict-tur-eng.index: already imported"_s) ||
                    line.contains(u": imported as "_s))
            << line.toStdString();
    }
    EXPECT_FALSE(first.out.contains(u"czech-cizi"_s)) << "no Turkish on either side";
    EXPECT_FALSE(first.out.contains(u"XMLittre"_s));
    EXPECT_TRUE(QFileInfo::exists(user(u"freedict-eng-tur.mdb"_s)));

    const ToolRun second = runTool({u"--installed"_s});
    EXPECT_EQ(second.status, 0);
    // As many matches as there are Turkish sources means that the second run found every one of
    // them in place.
    EXPECT_EQ(second.out.count(u"already imported"_s), turkish.size()) << second.out.toStdString();
}

}  // namespace
}  // namespace kelamor::testing
