// Dictionary files that other programs lock, write, replace or overwrite while the
// window reads them, and a file in a read-only folder. The window never hangs: a lock
// makes a lookup wait a moment and show nothing; once the lock is gone lookups show the
// file again. Nothing the window does changes the file or leaves a file beside it.
#include "support/file_snapshot.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/row_name.h"
#include "window_driver.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>

#include <cstdio>
#include <functional>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

QString twoWords(const QString& first, const QString& second) {
    return wordRow(first, u"1"_s, u"0"_s) + wordRow(second, u"2"_s, u"0"_s) +
           simpleSense(u"1"_s, u"0"_s, 1, {}, first + u" demek"_s) +
           simpleSense(u"2"_s, u"0"_s, 1, {}, second + u" demek"_s);
}

QByteArray dictionaryBytes(const QString& dataSql) {
    const auto fixture = FixtureDictionary::withData(dataSql);
    QFile file(fixture.path());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The sqlite3 shell on the file, as another program that holds it open: it runs the
// statements given to it and tells when each batch has run.
class OtherProgram {
  public:
    explicit OtherProgram(const QString& path) {
        shell_.setProgram(u"sqlite3"_s);
        shell_.setArguments({u"-batch"_s, path});
        shell_.start();
        if (!shell_.waitForStarted()) {
            throw std::runtime_error("cannot start sqlite3");
        }
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() { quit(); }

    // Runs the statements and waits until they have run; gives what the shell said
    // went wrong, if anything.
    std::string run(const QString& sql) {
        shell_.write((sql + u"\n.print done\n"_s).toUtf8());
        QByteArray output;
        while (!output.contains("done")) {
            if (!shell_.waitForReadyRead(10'000)) {
                throw std::runtime_error("sqlite3 did not answer: " +
                                         shell_.readAllStandardError().toStdString());
            }
            output += shell_.readAllStandardOutput();
        }
        return shell_.readAllStandardError().toStdString();
    }

    void quit() {
        if (shell_.state() != QProcess::NotRunning) {
            shell_.closeWriteChannel();
            if (!shell_.waitForFinished(10'000)) {
                shell_.kill();
                shell_.waitForFinished();
            }
        }
    }

  private:
    QProcess shell_;
};

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Opened without truncating first, so that the same file (the same inode) takes the
    // new bytes.
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size() ||
        !file.resize(bytes.size())) {
        throw std::runtime_error("cannot overwrite " + path.toStdString());
    }
}

void replace(const QString& path, const QByteArray& bytes) {
    const QString next = path + u".next"_s;
    QFile file(next);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + next.toStdString());
    }
    file.close();
    if (::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) != 0) {
        throw std::runtime_error("cannot rename over " + path.toStdString());
    }
}

// A window open on a file of two words, elma and erik, looked up once; then the case
// does something to the file and checks the lookups after it.
struct Case {
    const char* name;
    std::function<void(const FixtureDictionary&, WindowDriver&)> run;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

void expectShows(WindowDriver& driver, const QString& search,
                 const std::vector<std::string>& headwords, const std::string& after) {
    driver.lookUp(search);
    EXPECT_THAT(rowStrings(driver.headwords()), ::testing::ContainerEq(headwords)) << after;
    if (!headwords.empty()) {
        EXPECT_THAT(rowStrings(driver.entries()), ElementsAre(headwords.front())) << after;
        EXPECT_THAT(
            driver.meaning().toStdString(),
            StartsWith(headwords.front() + " :\n  \n  1 )  " + headwords.front() + " demek"))
            << after;
    }
    driver.expectViewsHangTogether(after);
    driver.browse(after);
}

std::vector<Case> changingCases() {
    return {
        {"locked by another program, then released",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             OtherProgram other(fixture.path());
             EXPECT_EQ(other.run(u"BEGIN EXCLUSIVE;"_s), "");
             // Each query waits for the lock a moment and fails: the views show nothing.
             driver.lookUp(u"e"_s);
             EXPECT_THAT(rowStrings(driver.headwords()), IsEmpty());
             EXPECT_THAT(rowStrings(driver.entries()), IsEmpty());
             driver.expectViewsHangTogether("lookup while locked");
             driver.browse("lookup while locked");
             EXPECT_EQ(other.run(u"ROLLBACK;"_s), "");
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after the lock");
         }},
        {"written by another program",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             OtherProgram other(fixture.path());
             // The shell knows no TURKISH collation, so it writes where no index needs it.
             EXPECT_EQ(other.run(u"BEGIN IMMEDIATE;"_s +
                                 simpleSense(u"1"_s, u"0"_s, 2, {}, u"ikinci anlam"_s)),
                       "");
             // Its change is not there until it commits.
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup while it writes");
             EXPECT_THAT(driver.meaning().toStdString(), Not(HasSubstr("ikinci")));
             EXPECT_EQ(other.run(u"COMMIT;"_s), "");
             other.quit();
             const FileSnapshot written = FileSnapshot::of(fixture.path());
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after its commit");
             driver.lookUp(u"e"_s);
             EXPECT_THAT(driver.meaning().toStdString(), HasSubstr("\n  2 )  ikinci anlam\n"));
             expectUnchanged(written, fixture.path(), "after the commit");
         }},
        {"turned to WAL mode and written by another program",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             OtherProgram other(fixture.path());
             EXPECT_EQ(other.run(u"PRAGMA journal_mode = WAL;"_s +
                                 simpleSense(u"1"_s, u"0"_s, 2, {}, u"ikinci anlam"_s)),
                       "");
             // The file in WAL mode is read as it stands, without its log.
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after the switch to WAL");
             EXPECT_EQ(other.run(u"PRAGMA wal_checkpoint(TRUNCATE);"_s), "");
             driver.lookUp(u"e"_s);
             EXPECT_THAT(driver.meaning().toStdString(), HasSubstr("\n  2 )  ikinci anlam\n"));
             driver.expectViewsHangTogether("lookup after the checkpoint");
         }},
        {"in a read-only folder",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             // Root writes into such a folder all the same: what is checked is that the
             // window opens the file there and puts nothing beside it.
             const QByteArray folder = QFile::encodeName(fixture.folder());
             ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup in the read-only folder");
             WindowDriver second(fixture.path());
             ASSERT_FALSE(second.load().has_value());
             expectShows(second, u"er"_s, {"erik"}, "a second window in the read-only folder");
             second.window().close();
             ::chmod(folder.constData(), 0755);
         }},
        {"replaced by a new file",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             replace(fixture.path(), dictionaryBytes(twoWords(u"armut"_s, u"ayva"_s)));
             expectShows(driver, u"a"_s, {"armut", "ayva"}, "lookup after the replacement");
         }},
        // The open file stays readable when the path no longer holds it, or holds one
        // that will not open; a good file that comes to the path is taken up.
        {"replaced by a broken file",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             replace(fixture.path(), "not a dictionary\n");
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after the replacement");
             replace(fixture.path(), dictionaryBytes(twoWords(u"armut"_s, u"ayva"_s)));
             expectShows(driver, u"a"_s, {"armut", "ayva"}, "lookup after a good one came");
         }},
        {"replaced by another program's database",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             const auto other = FixtureDictionary::fromSql(u"CREATE TABLE notes (t);"_s);
             QFile file(other.path());
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             replace(fixture.path(), file.readAll());
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after the replacement");
         }},
        {"removed",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             ASSERT_TRUE(QFile::remove(fixture.path()));
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after the removal");
             expectShows(driver, u"er"_s, {"erik"}, "a second lookup after the removal");
             EXPECT_FALSE(QFile::exists(fixture.path()));
         }},
        {"moved away and put back",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             const QString aside = fixture.path() + u".aside"_s;
             ASSERT_TRUE(QFile::rename(fixture.path(), aside));
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup while it is away");
             ASSERT_TRUE(QFile::rename(aside, fixture.path()));
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup when it is back");
         }},
        {"removed and put back, empty at first",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             ASSERT_TRUE(QFile::remove(fixture.path()));
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup after the removal");
             ASSERT_TRUE(QFile(fixture.path()).open(QIODevice::WriteOnly));  // put back, empty
             expectShows(driver, u"e"_s, {"elma", "erik"}, "lookup while it is empty");
             overwrite(fixture.path(), dictionaryBytes(twoWords(u"armut"_s, u"ayva"_s)));
             expectShows(driver, u"a"_s, {"armut", "ayva"}, "lookup when it is back");
         }},
        {"overwritten in place by another dictionary",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             overwrite(fixture.path(), dictionaryBytes(twoWords(u"armut"_s, u"ayva"_s)));
             expectShows(driver, u"a"_s, {"armut", "ayva"}, "lookup after the overwrite");
         }},
        {"overwritten in place with zeros",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             overwrite(fixture.path(), QByteArray(QFile(fixture.path()).size(), '\0'));
             expectShows(driver, u"e"_s, {}, "lookup after the overwrite");
         }},
        {"cut to nothing in place",
         [](const FixtureDictionary& fixture, WindowDriver& driver) {
             overwrite(fixture.path(), {});
             expectShows(driver, u"e"_s, {}, "lookup after the cut");
         }},
    };
}

class ChangingFile : public ::testing::TestWithParam<Case> {};

TEST_P(ChangingFile, TheWindowNeverHangsAndChangesNothing) {
    const Case& c = GetParam();
    const FixtureDictionary fixture = FixtureDictionary::withData(twoWords(u"elma"_s, u"erik"_s));
    std::optional<FileSnapshot> last;
    {
        WindowDriver driver(fixture.path());
        ASSERT_FALSE(driver.load().has_value());
        expectShows(driver, u"e"_s, {"elma", "erik"}, "first lookup");
        c.run(fixture, driver);
        last = FileSnapshot::of(fixture.path());
        driver.lookUp(u"e"_s);
        driver.expectViewsHangTogether("last lookup");
        driver.window().close();
    }
    expectUnchanged(*last, fixture.path(), c.name);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChangingFile, ::testing::ValuesIn(changingCases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             return rowName(row.param.name);
                         });

// A lock taken before the start makes the open fail with the engine's words, after a
// moment and not for ever.
TEST(ChangingFiles, ALockHeldAtTheStartGivesTheStartUpError) {
    const FixtureDictionary fixture = FixtureDictionary::withData(twoWords(u"elma"_s, u"erik"_s));
    OtherProgram other(fixture.path());
    EXPECT_EQ(other.run(u"BEGIN EXCLUSIVE;"_s), "");
    WindowDriver driver(fixture.path());
    const std::optional<QString> failure = driver.load();
    ASSERT_TRUE(failure.has_value());
    EXPECT_THAT(failure->toStdString(), HasSubstr("database is locked"));
    EXPECT_EQ(other.run(u"ROLLBACK;"_s), "");
    WindowDriver again(fixture.path());
    EXPECT_FALSE(again.load().has_value());
}

}  // namespace
}  // namespace kelamor::testing
