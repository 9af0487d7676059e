// Where the program finds its dictionary at start, as one table: which of the places
// (beside the program, the user's data folder, two system data folders) hold a file, a
// folder, a broken file or nothing, and which file then opens or which places the
// start-up error lists. Real files in a temporary tree, the places through the same
// environment variables QStandardPaths reads for the installed program.
#include "store/dictionary_catalog.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "window/frm_ara.h"
#include "window/open_failure.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <optional>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Builds a temporary folder tree for one situation at start, runs the search and the window's load
// on it, and compares the outcome with the expected one. The table rows and the unreadable-file
// test go through expectOutcome, which fills the tree, takes a snapshot, calls start, checks the
// file opened or the message, and takes a second snapshot. The four places are known by index, so
// the paths, the row's contents, the place names and the expected result must keep one order. The
// environment variables have to point into the tree before the search runs. The last test uses no
// tree and sets the environment itself.
enum class Held { Nothing, Dictionary, Folder, Broken, Unreadable };

constexpr std::size_t kPlaces = 4;
// Only for failure texts; the indexes match those of PlacesTree::paths().
constexpr std::array<const char*, kPlaces> kPlaceNames = {
    "beside the program", "the user's", "the first system's", "the second system's"};

// A tree holding the four places, with XDG_DATA_HOME and XDG_DATA_DIRS pointing into it
// for the life of the object.
class PlacesTree {
  public:
    // The data folders need not exist for the variables to name them. The destructor leaves both
    // variables unset, whatever they held before.
    PlacesTree() {
        qputenv("XDG_DATA_HOME", dir_.filePath(u"home/data"_s).toUtf8());
        qputenv("XDG_DATA_DIRS",
                (dir_.filePath(u"system1"_s) + u':' + dir_.filePath(u"system2"_s)).toUtf8());
        // Only the program's folder is made up front. put makes the others when a place holds
        // something, so a place with Nothing also has no parent folder.
        QDir().mkpath(dir_.filePath(u"program"_s));
    }
    // A copy's destructor would unset the variables while the other tree still needs them.
    PlacesTree(const PlacesTree&) = delete;
    PlacesTree& operator=(const PlacesTree&) = delete;
    ~PlacesTree() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    // In the order of the search: index 0 is beside the program, 1 the user's, 2 and 3 the system
    // folders as XDG_DATA_DIRS lists them.
    std::array<QString, kPlaces> paths() const {
        return {dir_.filePath(u"program/Kelamor.mdb"_s),
                dir_.filePath(u"home/data/kelamor/Kelamor.mdb"_s),
                dir_.filePath(u"system1/kelamor/Kelamor.mdb"_s),
                dir_.filePath(u"system2/kelamor/Kelamor.mdb"_s)};
    }

    // Returns void because gtest's ASSERT macros need that; a failed one leaves this function
    // only.
    void put(const QString& path, Held held) const {
        // Returns before mkpath, which would otherwise create the parent folder of an empty place.
        if (held == Held::Nothing) {
            return;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        switch (held) {
            case Held::Dictionary:
            case Held::Unreadable:
                ASSERT_TRUE(QFile::copy(dictionary_.path(), path));
                // The permissions go after the copy is complete. The file still exists for the
                // search; only opening it fails.
                if (held == Held::Unreadable) {
                    ASSERT_TRUE(QFile::setPermissions(path, {}));
                }
                break;
            case Held::Folder:
                ASSERT_TRUE(QDir().mkpath(path));
                break;
            case Held::Broken: {
                // The file exists and can be read, so the search stops at it and the failure comes
                // from the load.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(4096, 'x'));
                break;
            }
            case Held::Nothing:
                break;
        }
    }

    // Every entry of the tree with its size and modification time, to show that the
    // start changed nothing.
    QStringList snapshot() const {
        QStringList entries;
        // Hidden entries count too, so a dot file left by the start would show. A folder's own
        // time also moves when something is created in it.
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            entries << u"%1 %2 %3"_s.arg(info.filePath())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch());
        }
        // The iterator promises no order, and the two lists are compared element by element.
        entries.sort();
        return entries;
    }

  private:
    QTemporaryDir dir_;
    // One dictionary is the source of each copy put makes, so the places differ by path and not by
    // contents.
    FixtureDictionary dictionary_ =
        FixtureDictionary::withData(wordRow(u"elma"_s, u"1"_s, u"0"_s) +
                                    simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"bir meyve"_s));
};

struct StartCase {
    const char* name;
    // Indexed like paths(): {Nothing, Dictionary, Dictionary, Nothing} fills the user's folder and
    // the first system folder.
    std::array<Held, kPlaces> held;
    // The place whose file is opened; none when the search finds nothing.
    std::optional<std::size_t> opened;
    // Whether that open fails (with the engine's words, naming that file).
    bool openFails = false;
};

using enum Held;

// What the start does with the places as they stand: which file it opened, or the
// message it would show.
struct StartOutcome {
    std::optional<std::size_t> opened;
    // Empty when the file opened without a failure.
    std::optional<QString> message;
};

// Passes only the path beside the program; the other three places must come out of the environment
// variables. This is what ties the search to the tree.
StartOutcome start(const PlacesTree& tree) {
    const auto paths = tree.paths();
    const DictionarySearch search = findDictionary(dictionaryPlaces(paths[0]));
    if (search.found.isEmpty()) {
        return {std::nullopt, noDictionaryMessage(search.tried, userDictionaryFolder())};
    }
    // A found path that equals none of the four gives index 4, which no row expects, so a
    // differently spelled path fails the test.
    const auto at = static_cast<std::size_t>(std::find(paths.begin(), paths.end(), search.found) -
                                             paths.begin());
    frmAra window(search.found);
    const auto failure = window.Form_Load();
    // The window closes before the caller takes its second snapshot. The object lives on to the
    // end of the function, so its path can still be read below.
    window.close();
    if (failure) {
        return {at, openFailureMessage(*failure, window.dictionaryPath())};
    }
    return {at, std::nullopt};
}

void expectOutcome(const StartCase& row) {
    const PlacesTree tree;
    const auto paths = tree.paths();
    for (std::size_t i = 0; i < kPlaces; ++i) {
        tree.put(paths[i], row.held[i]);
    }
    // Taken after the places are filled and before the start, so that only the start's own changes
    // can make a difference.
    const QStringList before = tree.snapshot();
    const StartOutcome outcome = start(tree);

    EXPECT_EQ(outcome.opened, row.opened);
    if (row.opened && !row.openFails) {
        // gtest evaluates the streamed text only when the expectation fails, so an empty message
        // is not read here.
        EXPECT_FALSE(outcome.message.has_value()) << outcome.message->toStdString();
    } else if (row.opened) {
        ASSERT_TRUE(outcome.message.has_value());
        EXPECT_TRUE(outcome.message->startsWith(u"Sözlük açılamadı:\n"_s + paths[*row.opened]))
            << outcome.message->toStdString();
    } else {
        ASSERT_TRUE(outcome.message.has_value());
        const QString& message = *outcome.message;
        qsizetype from = 0;
        for (std::size_t i = 0; i < kPlaces; ++i) {
            // The line break right after the path makes a missing or unexpected folder note fail
            // the match.
            const QString line =
                u"  "_s + paths[i] +
                (row.held[i] == Folder ? u" (bir klasör, dosya değil)\n"_s : u"\n"_s);
            const qsizetype at = message.indexOf(line, from);
            EXPECT_GE(at, from) << kPlaceNames[i] << " place, in order:\n" << message.toStdString();
            // A missing line gives -1 and leaves the position where it was. With the last match at
            // 40, the check of -1 against 40 fails and the next place is still searched from 40.
            from = std::max(from, at);
        }
        // The hint must name the user's data folder, here the parent of place 1, even though it
        // may not exist.
        EXPECT_TRUE(message.contains(u"\"kelamor-import SÖZLÜK.index\" komutu "_s +
                                     QFileInfo(paths[1]).absolutePath() + u" klasörüne"_s))
            << message.toStdString();
    }
    EXPECT_EQ(tree.snapshot(), before) << "the start wrote or created something";
}

TEST(StartSearch, TheFirstPlaceHoldingAFileIsOpenedOrEveryPlaceTriedIsNamed) {
    const StartCase table[] = {
        {"nothing anywhere", {Nothing, Nothing, Nothing, Nothing}, std::nullopt},
        {"beside the program only", {Dictionary, Nothing, Nothing, Nothing}, 0},
        {"the user's only", {Nothing, Dictionary, Nothing, Nothing}, 1},
        {"the last system folder only", {Nothing, Nothing, Nothing, Dictionary}, 3},
        {"all four: beside the program wins", {Dictionary, Dictionary, Dictionary, Dictionary}, 0},
        {"the user's before the system's", {Nothing, Dictionary, Dictionary, Nothing}, 1},
        {"system folders in order", {Nothing, Nothing, Dictionary, Dictionary}, 2},
        {"a folder beside the program is passed over", {Folder, Nothing, Nothing, Dictionary}, 3},
        {"a folder is no dictionary", {Nothing, Folder, Folder, Nothing}, std::nullopt},
        {"a broken user's file is reported, not passed over",
         {Nothing, Broken, Dictionary, Nothing},
         1,
         true},
        {"a broken system file", {Nothing, Nothing, Nothing, Broken}, 3, true},
    };
    for (const StartCase& row : table) {
        // Names the row in each failure, since the expectations stand in expectOutcome. Each row
        // gets a new tree there.
        SCOPED_TRACE(row.name);
        expectOutcome(row);
    }
}

TEST(StartSearch, AnUnreadableFileIsReportedNotPassedOver) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, which reads a file of any permissions";
    }
    // Place 2 holds a good dictionary, so a search that passed over the unreadable file would open
    // index 2 instead of 1.
    expectOutcome({"unreadable user's file", {Nothing, Unreadable, Dictionary, Nothing}, 1, true});
}

TEST(StartSearch, TheDataFoldersDefaultToTheBaseDirectoryRules) {
    const QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    // With both XDG variables unset, QStandardPaths derives the user's folder from HOME and uses
    // the standard system folders.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
    const std::vector<QString> places = dictionaryPlaces(u"/opt/kelamor/Kelamor.mdb"_s);
    // The places are already built as strings, so HOME can be put back before they are compared.
    qputenv("HOME", savedHome);
    EXPECT_EQ(places, (std::vector<QString>{u"/opt/kelamor/Kelamor.mdb"_s,
                                            home.path() + u"/.local/share/kelamor/Kelamor.mdb"_s,
                                            u"/usr/local/share/kelamor/Kelamor.mdb"_s,
                                            u"/usr/share/kelamor/Kelamor.mdb"_s}));
}

}  // namespace
}  // namespace kelamor::testing
