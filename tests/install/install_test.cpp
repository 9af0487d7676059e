// The install as a user gets it: the Debian package that CPack builds, unpacked into a
// temporary root (by the set-up test, make_package.cmake), its programs started from
// that root with the data folders pointing into it and an empty home, and its files
// checked with the Debian tools that check them.
#include "dictd_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Starts the unpacked programs and the Debian tools as separate processes and judges them by exit
// status, output and the files they leave. The Installed fixture gives a test its own home and
// runtime folder, session() makes an environment of them, and run() starts a program and waits for
// it. startInstalledKelamor() builds on run(): it preloads the probe and returns the JSON report
// the probe wrote. The tree must be unpacked before the tests start, and checks that need an
// optional tool are skipped when it is absent.
constexpr int kProcessTimeoutMs = 120'000;
const QString kAppId = QStringLiteral(KELAMOR_APP_ID);

QString root() {
    return QStringLiteral(KELAMOR_INSTALL_TEST_DIR "/root");
}
// The path is relative to usr and has no leading slash: "bin/kelamor" gives
// <root>/usr/bin/kelamor.
QString installed(const QString& path) {
    return root() + u"/usr/"_s + path;
}

// The unpacked package's file, or empty when the tree was installed without one.
QString packageFile() {
    // Trimming removes a line end after the path, and a file of nothing but white space counts as
    // no package.
    QFile file(QStringLiteral(KELAMOR_INSTALL_TEST_DIR "/package.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The status is the program's exit code, or -1 when it did not start, crashed or ran out of time.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the program ends. No shell is involved, so arguments need no quoting and a name
// without a slash is searched for in PATH.
ToolRun run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // This is also false when the program could not be started, so a missing tool gives -1 and the
    // same "did not finish" text as one that runs longer than two minutes.
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end before QProcess is destroyed.
        process.waitForFinished();
        return {-1, {}, u"did not finish: "_s + program};
    }
    // An exit code means something only after a normal exit, so a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A user's session: an empty home, no XDG folders of the machine, and the system's data
// folders as given.
// `runtime` is the session's own runtime folder, private as Qt requires.
QProcessEnvironment userSession(const QString& home, const QString& dataDirs,
                                const QString& runtime) {
    // Starting from the machine's environment keeps PATH and the locale; only what could lead to
    // the real user's files is replaced below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the XDG defaults below HOME apply, so user data is looked for in
    // <home>/.local/share. LD_PRELOAD is cleared so that no library preloaded into the tests
    // reaches the programs; startInstalledKelamor() sets it again for the viewer.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_CONFIG_DIRS", "LD_PRELOAD"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_DATA_DIRS"_s, dataDirs);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return environment;
}

// The report holds what the probe recorded, or a "problem" entry when it wrote none. Reading a key
// that is not there gives an empty string or array, so a test that expects a text fails instead of
// crashing.
struct Seen {
    int status = -1;
    QJsonObject report;
    QString err;
};

// Starts the installed kelamor with the probe, which types `word` and presses Enter
// in the window (or reads the start-up message), and gives what it saw. `runAs`, when
// given, is the command that starts it as another user.
Seen startInstalledKelamor(QProcessEnvironment environment, const QString& word,
                           const QStringList& runAs = {}) {
    // A new folder for each start, so a report can't be left over from an earlier one. It is
    // deleted on return, which is why the report is read in this function.
    const QTemporaryDir reportDir;
    // QTemporaryDir gives access to its owner alone. The other user must be able to enter the
    // folder and create the report in it.
    if (!runAs.isEmpty()) {
        QFile::setPermissions(reportDir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::WriteOther | QFile::ExeOther);
    }
    const QString reportPath = reportDir.filePath(u"seen.json"_s);
    // The environment is a copy, so the caller's stays without the probe. With `runAs` the
    // starting command inherits the preload too, but the probe's start function runs only where a
    // QCoreApplication is constructed.
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(KELAMOR_WINDOW_PROBE));
    environment.insert(u"KELAMOR_PROBE_OUTPUT"_s, reportPath);
    environment.insert(u"KELAMOR_PROBE_WORD"_s, word);
    // With `runAs` its first item is the program and the rest come before the viewer's path, as in
    // "setpriv --reuid=65534 ... <root>/usr/bin/kelamor".
    const ToolRun ran =
        runAs.isEmpty()
            ? run(installed(u"bin/kelamor"_s), {}, environment)
            : run(runAs.first(), runAs.mid(1) << installed(u"bin/kelamor"_s), environment);
    QFile report(reportPath);
    // There is no report when the program ended before its event loop ran. The status and the
    // error output are passed on, as they are then the only clue.
    if (!report.open(QIODevice::ReadOnly)) {
        return {ran.status, {{u"problem"_s, u"the probe wrote no report"_s}}, ran.err};
    }
    return {ran.status, QJsonDocument::fromJson(report.readAll()).object(), ran.err};
}

// The text for failure messages: the whole report and what the program wrote to stderr.
QString shown(const Seen& seen) {
    return QString::fromUtf8(QJsonDocument(seen.report).toJson()) + u"stderr: "_s + seen.err;
}

// The files a folder holds, below it, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDir dir(folder);
    // Hidden entries are included because programs keep their files in dot folders such as .config
    // and .local.
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // Each level puts its own folder name in front: "kelamor/Kelamor.mdb" found below
            // "share" becomes "share/kelamor/Kelamor.mdb".
            const auto below = filesUnder(entry.filePath());
            for (const QString& file : below) {
                files << entry.fileName() + u'/' + file;
            }
        } else {
            files << entry.fileName();
        }
    }
    return files;
}

// GoogleTest constructs the fixture anew for each test, so no test sees a dictionary that another
// one put into its home. Both folders are removed with the fixture.
class Installed : public ::testing::Test {
  protected:
    // A skip or a failed ASSERT here keeps the test's body from running.
    void SetUp() override {
#ifdef KELAMOR_INSTALL_TESTS_SKIPPED
        GTEST_SKIP() << "the install tests run in the plain build, where the probe can be "
                        "preloaded; this build carries the sanitizers or the fuzzer";
#endif
        ASSERT_TRUE(QFileInfo::exists(installed(u"bin/kelamor"_s)))
            << "nothing unpacked in " << root().toStdString()
            << "; the set-up test install_package_setup makes it";
        ASSERT_TRUE(home.isValid());
    }

    // The value for XDG_DATA_DIRS; the sample dictionary lies below it as kelamor/Kelamor.mdb.
    QString systemData() const {
        return installed(u"share"_s);
    }
    // Built anew on each call but always from the same home, so what one program writes there is
    // found by the next one started in the same test.
    QProcessEnvironment session() const {
        return userSession(home.path(), systemData(), runtime.path());
    }

    QTemporaryDir home;
    // Created with access for its owner alone, which is what Qt expects of a runtime folder.
    QTemporaryDir runtime;
};

// The home has no dictionary here, so the sample from the system's data folder is the one to be
// opened.
TEST_F(Installed, TheProgramOpensTheSampleAndALookupShowsAMeaning) {
    const Seen seen = startInstalledKelamor(session(), u"kalem"_s);
    EXPECT_EQ(seen.status, 0) << shown(seen).toStdString();
    EXPECT_EQ(seen.report[u"windowTitle"].toString(), u"Türkçe Kelamor"_s)
        << shown(seen).toStdString();
    EXPECT_EQ(seen.report[u"headwords"].toArray().first().toString(), u"kalem"_s)
        << shown(seen).toStdString();
    EXPECT_TRUE(
        seen.report[u"meaning"].toString().contains(u"Yazı yazmaya, çizmeye yarayan araç."_s))
        << shown(seen).toStdString();
    EXPECT_EQ(seen.report[u"desktopFileName"].toString(), kAppId);
    EXPECT_EQ(seen.report[u"applicationVersion"].toString(), QStringLiteral(KELAMOR_VERSION));
    // The home was empty before the start and the program has ended by now, so a file listed here
    // would come from this run.
    EXPECT_EQ(filesUnder(home.path()), QStringList()) << "the viewer creates no file or folder";
}

TEST_F(Installed, TheConsoleLookupReadsTheSampleWithoutADisplay) {
    QProcessEnvironment console = session();
    // The offscreen platform that userSession() sets goes as well, so a program that needed a
    // display would have none to use.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        console.remove(QString::fromLatin1(name));
    }
    const ToolRun meaning = run(installed(u"bin/kelamor-lookup"_s), {u"kalem"_s}, console);
    EXPECT_EQ(meaning.status, 0) << meaning.err.toStdString();
    EXPECT_TRUE(meaning.out.startsWith(u"kalem"_s)) << meaning.out.toStdString();
    EXPECT_TRUE(meaning.out.contains(u"Yazı yazmaya, çizmeye yarayan araç."_s))
        << meaning.out.toStdString();
    const ToolRun roots =
        run(installed(u"bin/kelamor-lookup"_s), {u"--roots"_s, u"kalem"_s}, console);
    EXPECT_EQ(roots.status, 0) << roots.err.toStdString();
    EXPECT_TRUE(roots.out.startsWith(u"kalem\tkalem"_s)) << roots.out.toStdString();
    const ToolRun version = run(installed(u"bin/kelamor-lookup"_s), {u"--version"_s}, console);
    // The version macro is joined to the text around it at compile time, so it must be a string
    // literal. The comparison is exact: one line and nothing else.
    EXPECT_EQ(version.out, u"kelamor-lookup " KELAMOR_VERSION "\n"_s);
    EXPECT_EQ(filesUnder(home.path()), QStringList()) << "the lookup creates no file or folder";
}

TEST_F(Installed, AnImportedDictionaryInTheUsersFolderIsShownInsteadOfTheSample) {
    // "kalem" is in the sample too but with another meaning, so the text shown tells which
    // dictionary was opened. The second word makes the totals below two.
    const DictdFixture fixture({{u"kalem"_s, u"kalem\n1. a pen of the install test\n"_s},
                                {u"mürekkep"_s, u"mürekkep\nwhat the pen writes with\n"_s}},
                               DictCompression::Dictzip);
    const ToolRun imported =
        run(installed(u"bin/kelamor-import"_s), {fixture.indexPath()}, session());
    // Without an output argument the importer writes to the user's data folder under the index's
    // base name: words.index would become <home>/.local/share/kelamor/words.mdb.
    const QString userDictionary = home.filePath(u".local/share/kelamor/"_s) +
                                   QFileInfo(fixture.indexPath()).completeBaseName() + u".mdb"_s;
    // Stops here on failure, since the lookup below needs the imported file.
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains(u"wrote "_s + userDictionary + u": 2 words, 2 senses"_s))
        << imported.out.toStdString();

    const Seen seen = startInstalledKelamor(session(), u"kalem"_s);
    EXPECT_EQ(seen.status, 0) << shown(seen).toStdString();
    const QString meaning = seen.report[u"meaning"].toString();
    EXPECT_TRUE(meaning.contains(u"a pen of the install test"_s)) << shown(seen).toStdString();
    EXPECT_FALSE(meaning.contains(u"Yazı yazmaya"_s)) << shown(seen).toStdString();
    // Exactly the two words of the fixture, so the sample's headwords are not mixed in.
    EXPECT_EQ(seen.report[u"headwords"].toArray().size(), 2) << shown(seen).toStdString();

    // The same index and the same home lead to the same output file, which now exists, so the
    // importer must refuse with status 1.
    const ToolRun again = run(installed(u"bin/kelamor-import"_s), {fixture.indexPath()}, session());
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains(u"already exists; use --force"_s)) << again.err.toStdString();
    const ToolRun version = run(installed(u"bin/kelamor-import"_s), {u"--version"_s}, session());
    EXPECT_EQ(version.out, u"kelamor-import " KELAMOR_VERSION "\n"_s);
}

TEST_F(Installed, WithNoDictionaryAnywhereTheErrorNamesEveryPlaceTried) {
    const QTemporaryDir emptySystem;
    // An empty folder stands in for the system's data folder, so the sample is out of reach and
    // the home holds nothing either.
    const Seen seen = startInstalledKelamor(
        userSession(home.path(), emptySystem.path(), runtime.path()), u"kalem"_s);
    EXPECT_EQ(seen.status, 1) << shown(seen).toStdString();
    EXPECT_FALSE(seen.report.contains(u"meaning")) << "the window must not show";
    const QString userPlace = home.filePath(u".local/share/kelamor/Kelamor.mdb"_s);
    // The order is part of the check: beside the program, then the user's folder, then the
    // system's.
    const QStringList places{installed(u"bin/Kelamor.mdb"_s), userPlace,
                             emptySystem.filePath(u"kelamor/Kelamor.mdb"_s)};
    const QString message = seen.report[u"message"].toString();
    qsizetype from = 0;
    for (const QString& place : places) {
        // Each search starts where the last place was found, so a place listed too early is not
        // found. The two spaces and the line end make it match a path to its end and not just the
        // beginning of a longer one.
        const qsizetype at = message.indexOf(u"  "_s + place + u'\n', from);
        EXPECT_GE(at, from) << place.toStdString() << " in order in:\n"
                            << shown(seen).toStdString();
        // A place that is missing gives -1 and fails the check above; keeping the larger value
        // leaves the start valid, so the remaining places are still checked.
        from = std::max(from, at);
    }
    // The advice names the folder alone, without the file name.
    EXPECT_TRUE(message.contains(u"kelamor-import SÖZLÜK.index\" komutu "_s +
                                 QFileInfo(userPlace).absolutePath() + u" klasörüne"_s))
        << message.toStdString();
    EXPECT_TRUE(seen.err.contains(installed(u"bin/Kelamor.mdb"_s)))
        << "the places go to the terminal too: " << seen.err.toStdString();
}

TEST_F(Installed, ABrokenUsersDictionaryIsReportedNotPassedOverForTheSample) {
    const QString userPlace = home.filePath(u".local/share/kelamor/Kelamor.mdb"_s);
    // A new home has none of these folders, and opening a file for writing does not create them.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userPlace).absolutePath()));
    QFile broken(userPlace);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A file that exists and can be read but holds no dictionary, so the failure comes from
    // opening it and not from finding it.
    broken.write(QByteArray(4096, 'x'));
    // Closing writes out the buffered bytes before the program reads the file.
    broken.close();

    const Seen seen = startInstalledKelamor(session(), u"kalem"_s);
    EXPECT_EQ(seen.status, 1) << shown(seen).toStdString();
    // Only the heading and the path on its own line are fixed; the text after the empty line is
    // left open.
    EXPECT_TRUE(seen.report[u"message"_s].toString().startsWith(u"Sözlük açılamadı:\n"_s +
                                                                userPlace + u"\n\n"_s))
        << shown(seen).toStdString();
}

TEST_F(Installed, AnUnreadableUsersDictionaryIsReportedNotPassedOverForTheSample) {
    const QString userPlace = home.filePath(u".local/share/kelamor/Kelamor.mdb"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userPlace).absolutePath()));
    // A good copy of the sample, so the permissions removed next are the only reason it can't be
    // opened.
    ASSERT_TRUE(QFile::copy(installed(u"share/kelamor/Kelamor.mdb"_s), userPlace));
    ASSERT_TRUE(QFile::setPermissions(userPlace, {}));

    // Root reads a file of any permissions: then the program runs as the user nobody,
    // who can reach the home but not read the file.
    QStringList runAs;
    if (geteuid() == 0) {
        if (QStandardPaths::findExecutable(u"setpriv"_s).isEmpty()) {
            GTEST_SKIP() << "running as root without setpriv (util-linux) to run as nobody";
        }
        // The same number is written out in the setpriv arguments below; the two must stay equal,
        // or the runtime folder would belong to a different user.
        constexpr uid_t kNobody = 65534;
        // Clearing the supplementary groups keeps the process from holding on to root's group
        // rights.
        runAs = {u"setpriv"_s, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s};
        // The temporary home is closed to others, so without this nobody would fail at the folder
        // and not at the file. Others may read and enter it but not write.
        ASSERT_TRUE(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
        // Qt expects the runtime folder to belong to the user the program runs as.
        ASSERT_EQ(::chown(QFile::encodeName(runtime.path()).constData(), kNobody, kNobody), 0);
    }
    // For an ordinary user `runAs` is still empty and the program is started directly.
    const Seen seen = startInstalledKelamor(session(), u"kalem"_s, runAs);
    EXPECT_EQ(seen.status, 1) << shown(seen).toStdString();
    EXPECT_TRUE(seen.report[u"message"_s].toString().startsWith(u"Sözlük açılamadı:\n"_s +
                                                                userPlace + u"\n\n"_s))
        << shown(seen).toStdString();
}

TEST_F(Installed, TheTreeHoldsTheProgramsDataMetadataAndManualPages) {
    QStringList expected{u"bin/kelamor"_s,
                         u"bin/kelamor-import"_s,
                         u"bin/kelamor-lookup"_s,
                         u"share/applications/"_s + kAppId + u".desktop"_s,
                         u"share/dbus-1/services/"_s + kAppId + u".service"_s,
                         u"share/doc/kelamor/changelog.gz"_s,
                         u"share/doc/kelamor/copyright"_s,
                         u"share/kelamor/Kelamor.mdb"_s,
                         u"share/man/man1/kelamor-import.1.gz"_s,
                         u"share/man/man1/kelamor-lookup.1.gz"_s,
                         u"share/man/man1/kelamor.1.gz"_s,
                         u"share/metainfo/"_s + kAppId + u".metainfo.xml"_s};
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // One arg() call fills both places of %1, so 16 gives 16x16.
        const QString icon = u"share/icons/hicolor/%1x%1/apps/"_s.arg(size) + kAppId + u".png"_s;
        expected << icon;
        // A missing or unreadable image loads as a null image of size 0x0, so this fails for it as
        // well as for a wrong size.
        EXPECT_EQ(QImage(installed(icon)).size(), QSize(size, size)) << icon.toStdString();
    }
    // Both lists are sorted because the order of folder entries differs from the order above. They
    // must then be equal, so an extra file fails the test just like a missing one.
    expected.sort();
    QStringList files = filesUnder(root() + u"/usr"_s);
    files.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(Installed, TheDesktopEntryAndTheAppStreamFilePassTheirCheckers) {
    const QString desktopFile = installed(u"share/applications/"_s + kAppId + u".desktop"_s);
    const QString metainfo = installed(u"share/metainfo/"_s + kAppId + u".metainfo.xml"_s);

    QFile desktop(desktopFile);
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    // The line ends on both sides tie the match to a whole line: "Exec=kelamor" in the next check
    // is not satisfied by "Exec=kelamor --selection".
    EXPECT_TRUE(entry.contains(u"\nIcon="_s + kAppId + u'\n')) << entry.toStdString();
    EXPECT_TRUE(entry.contains(u"\nExec=kelamor\n"_s)) << entry.toStdString();
    // Started by the bus under its id, with the service file that says how, and the
    // actions that look up the selection and the clipboard.
    EXPECT_TRUE(entry.contains(u"\nDBusActivatable=true\n"_s)) << entry.toStdString();
    EXPECT_TRUE(entry.contains(u"\nActions=lookup-selection;lookup-clipboard;\n"_s));
    EXPECT_TRUE(
        entry.contains(u"\n[Desktop Action lookup-selection]\nName=Seçili kelimeyi ara\n"_s));
    EXPECT_TRUE(entry.contains(u"\nExec=kelamor --selection\n"_s));
    EXPECT_TRUE(
        entry.contains(u"\n[Desktop Action lookup-clipboard]\nName=Panodaki kelimeyi ara\n"_s));
    EXPECT_TRUE(entry.contains(u"\nExec=kelamor --clipboard\n"_s));
    QFile service(installed(u"share/dbus-1/services/"_s + kAppId + u".service"_s));
    ASSERT_TRUE(service.open(QIODevice::ReadOnly));
    // The service file holds the path of the real install, /usr/bin, and not that of the temporary
    // root.
    EXPECT_EQ(QString::fromUtf8(service.readAll()),
              u"[D-BUS Service]\nName="_s + kAppId + u"\nExec=/usr/bin/kelamor\n"_s);

    QFile metadata(metainfo);
    ASSERT_TRUE(metadata.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metadata);
    QStringList facts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"id" || xml.name() == u"launchable") {
            // readElementText() moves the reader on to the element's end tag, and the loop
            // continues from there.
            facts << xml.name().toString() + u' ' + xml.readElementText();
        } else if (xml.name() == u"release") {
            facts << u"release "_s + xml.attributes().value(u"version"_s).toString();
        }
    }
    // The loop also ends at a parse error, so without this check a broken file would look like a
    // finished one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The facts are in document order, and a second id, launchable or release element would make
    // the lists differ.
    EXPECT_EQ(facts, (QStringList{u"id "_s + kAppId, u"launchable "_s + kAppId + u".desktop"_s,
                                  u"release " KELAMOR_VERSION ""_s}));

    // The checks above need no tools and have already run; only the two checkers are skipped.
    if (QStandardPaths::findExecutable(u"desktop-file-validate"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"appstreamcli"_s).isEmpty()) {
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is missing (Debian packages "
                        "desktop-file-utils, appstream)";
    }
    const ToolRun entryCheck = run(u"desktop-file-validate"_s, {desktopFile});
    EXPECT_EQ(entryCheck.status, 0) << entryCheck.out.toStdString() << entryCheck.err.toStdString();
    // The checker can print hints and still exit with 0, so the status alone would miss them.
    EXPECT_EQ(entryCheck.out + entryCheck.err, QString()) << "no hints or warnings either";
    // With --no-net the result does not depend on a connection or on other servers.
    const ToolRun metadataCheck = run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, metainfo});
    EXPECT_EQ(metadataCheck.status, 0)
        << metadataCheck.out.toStdString() << metadataCheck.err.toStdString();
}

TEST_F(Installed, TheManualPagesRenderWithoutWarnings) {
    if (QStandardPaths::findExecutable(u"man"_s).isEmpty()) {
        GTEST_SKIP() << "man is missing (Debian package man-db)";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MANWIDTH"_s, u"80"_s);
    environment.insert(u"MAN_KEEP_FORMATTING"_s, u""_s);
    for (const QString& page : {u"kelamor"_s, u"kelamor-import"_s, u"kelamor-lookup"_s}) {
        // With -l man reads the given file and not a page installed on the machine. The warnings
        // go to stderr, which is why it must be empty.
        const ToolRun rendered =
            run(u"man"_s,
                {u"--warnings"_s, u"-l"_s, installed(u"share/man/man1/"_s + page + u".1.gz"_s)},
                environment);
        EXPECT_EQ(rendered.status, 0) << page.toStdString();
        EXPECT_EQ(rendered.err, QString()) << page.toStdString();
        EXPECT_TRUE(rendered.out.contains(u"Kelamor.mdb"_s)) << rendered.out.toStdString();
    }
}

// The words of the lines from the one that starts with `from` up to the one that starts
// with `to` (or an empty line when `to` is empty), list bullets left out.
QStringList wordsBetween(const QString& text, const QString& from, const QString& to) {
    // Only the words are kept, so the same text gives the same list however it is indented or
    // wrapped.
    QStringList words;
    bool inside = false;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (!inside) {
            // The starting line itself is left out. If it is never found, the result is empty.
            inside = trimmed.startsWith(from);
            continue;
        }
        // Without `to`, empty lines before the first word are passed over: heading, empty line, "a
        // b", empty line gives a and b. With `to`, empty lines don't end the section, and if that
        // line never comes the section runs to the end of the text.
        if (to.isEmpty() ? trimmed.isEmpty() && !words.isEmpty() : trimmed.startsWith(to)) {
            break;
        }
        const QStringList lineWords = trimmed.split(u' ', Qt::SkipEmptyParts);
        for (const QString& word : lineWords) {
            // The two texts may mark list items differently, so both marks are dropped. A dash
            // standing alone in a sentence is dropped as well, from either text.
            if (word != u"-" && word != u"\u2022") {
                words << word;
            }
        }
    }
    return words;
}

TEST_F(Installed, TheImportersManualPageHoldsTheMappingOfItsHelp) {
    if (QStandardPaths::findExecutable(u"man"_s).isEmpty()) {
        GTEST_SKIP() << "man is missing (Debian package man-db)";
    }
    const ToolRun help = run(installed(u"bin/kelamor-import"_s), {u"--help"_s}, session());
    QProcessEnvironment wide = QProcessEnvironment::systemEnvironment();
    // Very wide lines keep man from hyphenating words at line ends, which would split them into
    // words the help does not have.
    wide.insert(u"MANWIDTH"_s, u"1000"_s);
    const ToolRun page =
        run(u"man"_s, {u"-l"_s, installed(u"share/man/man1/kelamor-import.1.gz"_s)}, wide);
    // What the window shows comes first, in --help and on the page under its own heading
    // and sentence, then the columns.
    const QStringList windowFromHelp = wordsBetween(help.out, u"What the window shows"_s, {});
    // Guards the comparison below: if the heading were not found, an empty list would match the
    // end of any page.
    EXPECT_GT(windowFromHelp.size(), 50) << help.out.toStdString();
    EXPECT_LT(help.out.indexOf(u"What the window shows"_s),
              help.out.indexOf(u"How a dictd entry becomes rows:"_s));
    const QStringList windowOnPage =
        wordsBetween(page.out, u"WHAT THE WINDOW SHOWS"_s, u"THE FILE'S COLUMNS"_s);
    // Makes sure the subtraction below can't give a negative start.
    ASSERT_GE(windowOnPage.size(), windowFromHelp.size()) << page.out.toStdString();
    // Only the end of the page's section is compared, because the page has its own sentence first.
    // With 130 words on the page and 120 in the help, the comparison starts at word 10.
    EXPECT_EQ(windowOnPage.mid(windowOnPage.size() - windowFromHelp.size()), windowFromHelp)
        << page.out.toStdString();
    // Each format's section of --help, and the page's between its heading and the next.
    const QStringList headings{u"How a dictd entry becomes rows:"_s,
                               u"How a StarDict word becomes rows:"_s,
                               u"How a line of Wiktionary's JSON Lines becomes rows:"_s};
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QStringList fromHelp = wordsBetween(help.out, headings[i], {});
        EXPECT_GT(fromHelp.size(), 100) << help.out.toStdString();
        // A section on the page runs to the next format's heading, and the last one to EXIT
        // STATUS. In the help an empty line ends it.
        const QString next = i + 1 < headings.size() ? headings[i + 1] : u"EXIT STATUS"_s;
        EXPECT_EQ(wordsBetween(page.out, headings[i], next), fromHelp)
            << headings[i].toStdString() << '\n'
            << page.out.toStdString();
    }
}

TEST_F(Installed, ThePackageCarriesItsFieldsAndLintianFindsNoErrors) {
    const QString package = packageFile();
    if (package.isEmpty()) {
        GTEST_SKIP() << "no package was built (dpkg-deb or dpkg-shlibdeps missing); the tree "
                        "was installed without one";
    }
    // The architecture comes from dpkg on this machine, so the expected name fits wherever the
    // tests run; trimming drops the line end of its output.
    EXPECT_TRUE(package.endsWith(u"/kelamor_" KELAMOR_VERSION "_"_s +
                                 run(u"dpkg"_s, {u"--print-architecture"_s}).out.trimmed() +
                                 u".deb"_s))
        << package.toStdString();
    const ToolRun fields = run(u"dpkg-deb"_s, {u"--field"_s, package, u"Package"_s, u"Version"_s,
                                               u"Section"_s, u"Priority"_s, u"Depends"_s});
    EXPECT_TRUE(fields.out.startsWith(u"Package: kelamor\nVersion: " KELAMOR_VERSION
                                      "\nSection: text\nPriority: optional\nDepends: "_s))
        << fields.out.toStdString();
    EXPECT_TRUE(fields.out.contains(u"libqt6widgets6"_s) && fields.out.contains(u"libsqlite3-0"_s))
        << "the dependencies come from the binaries' libraries: " << fields.out.toStdString();
    EXPECT_TRUE(fields.out.contains(u"qt6-translations-l10n"_s))
        << "Qt's own texts in the user's language: " << fields.out.toStdString();
    // The package names its maintainer and every format and source the importer reads.
    const ToolRun about =
        run(u"dpkg-deb"_s, {u"--field"_s, package, u"Maintainer"_s, u"Description"_s});
    EXPECT_FALSE(about.out.contains(u"example."_s)) << about.out.toStdString();
    for (const QString& name : {u"dictd"_s, u"StarDict"_s, u"JSON Lines"_s, u"FreeDict"_s,
                                u"Vikisözlük"_s, u"Wiktionary"_s}) {
        EXPECT_TRUE(about.out.contains(name)) << name.toStdString() << '\n'
                                              << about.out.toStdString();
    }

    if (QStandardPaths::findExecutable(u"lintian"_s).isEmpty()) {
        GTEST_SKIP() << "lintian is missing (Debian package lintian)";
    }
    // A limit of 0 makes lintian list each occurrence of a tag, so the failure message shows them
    // all.
    const ToolRun lint = run(u"lintian"_s, {u"--tag-display-limit"_s, u"0"_s, package});
    // Lintian starts error lines with "E: "; warnings and other tags do not fail the test.
    const QStringList errors = lint.out.split(u'\n').filter(QRegularExpression(u"^E: "_s));
    EXPECT_EQ(errors, QStringList()) << lint.out.toStdString();
    // A lintian run that did not finish may print nothing, which would look like a run without
    // errors. Other exit codes are accepted, since the tags are judged above.
    EXPECT_NE(lint.status, -1) << lint.err.toStdString();
}

}  // namespace
}  // namespace kelamor::testing
