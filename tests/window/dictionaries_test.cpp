// Several dictionaries in the real window: the caption, the chooser and its keys, a
// switch to a good and to a broken file, the state file of the last choice, and the
// command line, with --help run as a process without a display.
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/typing.h"
#include "window/command_line.h"
#include "window/frm_ara.h"
#include "window/last_dictionary.h"
#include "window/window_fonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// The name lands between single quotes in the SQL, so it must not contain one itself. The word
// count is fixed at 1, which fits the single headword that dictionaryOf adds.
QString namedAs(const QString& name) {
    return u"CREATE TABLE KELAMOR_INFO (KEY TEXT PRIMARY KEY, VALUE TEXT);"
           "INSERT INTO KELAMOR_INFO VALUES ('name', '%1'), ('words', '1');"_s.arg(name);
}

// The word row and its sense are tied by the same pair of keys, "1" and "0"; changing one without
// the other would leave the sense without its entry.
FixtureDictionary dictionaryOf(const QString& name, const QString& word, const QString& meaning) {
    return FixtureDictionary::withData(namedAs(name) + wordRow(word, u"1"_s, u"0"_s) +
                                       simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, meaning));
}

// The state folder in a temporary tree for the life of the object.
class StateHome {
  public:
    // The variable is changed for the whole process, so the object must exist before anything
    // reads or writes the last choice.
    StateHome() { qputenv("XDG_STATE_HOME", dir_.path().toUtf8()); }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;
    // The body runs before dir_ is destroyed, so the variable is gone before the folder it named.
    // Afterwards it is unset, whatever it held before the object was made.
    ~StateHome() { qunsetenv("XDG_STATE_HOME"); }

  private:
    QTemporaryDir dir_;
};

// The cast selects keyClick's overload for Qt key codes rather than the one for characters.
void pressOn(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

class Dictionaries : public ::testing::Test {
  protected:
    void SetUp() override {
        installFontSubstitutions();
        // The broken file stays in the list as its third entry, so index 2 is the one that cannot
        // be opened.
        found = describeDictionaries({first.path(), second.path(), broken.path()});
        window = std::make_unique<frmAra>(found[0].path);
        // An empty optional means the load succeeded. The assertion ends SetUp on failure, and
        // GoogleTest then skips the test body.
        ASSERT_FALSE(window->Form_Load().has_value());
        // The index must name the dictionary the window was opened with, here found[0].
        window->setDictionaries(found, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        // The tests rely on QApplication::focusWidget and on shortcuts, which need an active
        // window; showing it is not enough.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The window is created before SetUp's first assertion, so it is there to close even when one
    // of them failed.
    void TearDown() override { window->close(); }

    QLineEdit& searchBox() const { return control<QLineEdit>(*window, "txtAranacak"); }
    QComboBox& chooser() const { return control<QComboBox>(*window, "cboSozluk"); }
    QStringList headwords() const { return rowTexts(control<ListView>(*window, "ListView1")); }

    // Declared first, so the temporary state folder is in place before the window is made. Members
    // go in reverse order, so the window is destroyed before the files it reads and before this
    // folder.
    StateHome state;
    FixtureDictionary first = dictionaryOf(u"Birinci"_s, u"elma"_s, u"bir meyve"_s);
    FixtureDictionary second = dictionaryOf(u"İkinci"_s, u"elmas"_s, u"değerli taş"_s);
    // Text of x's has no SQLite header, so the file exists and can be read but is refused as a
    // database.
    FixtureDictionary broken = FixtureDictionary::withBytes(QByteArray(4096, 'x'));
    std::vector<FoundDictionary> found;
    std::unique_ptr<frmAra> window;
};

TEST_F(Dictionaries, TheChooserSitsRightOfTheButtonOutsideTheTabOrder) {
    EXPECT_EQ(window->windowTitle(), u"Türkçe Kelamor — Birinci"_s);
    QComboBox& box = chooser();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(1), u"İkinci"_s);
    EXPECT_TRUE(box.itemText(2).endsWith(u"(açılamıyor)"_s)) << box.itemText(2).toStdString();
    const QRect button = control<QWidget>(*window, "lblAra2").geometry();
    EXPECT_GT(box.geometry().left(), button.right());
    EXPECT_TRUE(window->rect().contains(box.geometry()));
    // Only direct children are compared, because their geometries share the window's coordinates;
    // a nested widget's geometry is relative to its own parent.
    for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &box && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(box.geometry()))
                << other->objectName().toStdString();
        }
    }
    // Tab goes round every control of the design and never reaches the chooser.
    searchBox().setFocus();
    // The focused widget is looked up again for each press, since the previous Tab has moved the
    // focus.
    for (int i = 0; i < 12; ++i) {
        pressOn(*QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &box) << "after " << i + 1 << " Tabs";
    }
    // Its key reaches it.
    pressOn(searchBox(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(box.view()->isVisible()) << "Alt+S opens its list";
    // The list is closed before the focus is checked, as an open popup would have keyboard input
    // to itself.
    box.hidePopup();
    EXPECT_EQ(QApplication::focusWidget(), &box);
}

TEST_F(Dictionaries, CtrlPageDownAndUpSwitchKeepingTheSearchTextAndLookingItUp) {
    // "elm" begins both elma in the first dictionary and elmas in the second, so the row listed
    // tells which dictionary answered the lookup.
    searchBox().setFocus();
    typeText(searchBox(), u"elm"_s);
    pressOn(searchBox(), Qt::Key_Return);
    EXPECT_EQ(headwords(), QStringList{u"elma"_s});

    // From the search box, then from the headword list: the key works anywhere.
    pressOn(searchBox(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), u"Türkçe Kelamor — İkinci"_s);
    EXPECT_EQ(window->dictionaryPath(), second.path());
    EXPECT_EQ(searchBox().text(), u"elm"_s);
    EXPECT_EQ(headwords(), QStringList{u"elmas"_s});
    EXPECT_EQ(chooser().currentIndex(), 1);
    // The choice is already on disk right after the switch, not only once the window closes.
    EXPECT_EQ(readLastDictionary(), std::optional<QString>(second.path()));

    // The focus moves to the list so that the key is tried away from the search box; Page Up then
    // goes from index 1 back to 0.
    control<ListView>(*window, "ListView1").setFocus();
    pressOn(control<ListView>(*window, "ListView1"), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), u"Türkçe Kelamor — Birinci"_s);
    EXPECT_EQ(headwords(), QStringList{u"elma"_s});
    EXPECT_EQ(readLastDictionary(), std::optional<QString>(first.path()));
}

TEST_F(Dictionaries, ASwitchToABrokenFileIsReportedAndTheWindowKeepsItsDictionary) {
    typeText(searchBox(), u"e"_s);
    pressOn(searchBox(), Qt::Key_Return);
    // Ctrl+Page Up from the first wraps round to the last, the broken one.
    pressOn(searchBox(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog";
    EXPECT_EQ(window->dictionaryPath(), first.path());
    EXPECT_EQ(window->windowTitle(), u"Türkçe Kelamor — Birinci"_s);
    EXPECT_EQ(chooser().currentIndex(), 0);
    // The key press gives no result to inspect, so the same switch is made by a direct call, which
    // returns the reason for the failure.
    const std::optional<QString> reason = window->switchDictionary(2);
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains(u"not a database"_s)) << reason->toStdString();
    // Return repeats the lookup of "e" after both failed switches, so the row must come from a
    // dictionary that is still open.
    pressOn(searchBox(), Qt::Key_Return);
    EXPECT_EQ(headwords(), QStringList{u"elma"_s}) << "the open dictionary still answers";
    // The state folder is new for each test, so an empty answer also shows that opening the window
    // in SetUp stored nothing.
    EXPECT_EQ(readLastDictionary(), std::nullopt) << "a failed switch is not remembered";
}

TEST(OneDictionary, TheWindowHasNoChooserAndItsCaptionNamesTheFileOnlyWhenItNamesItself) {
    // This one has no KELAMOR_INFO table and so no name of its own; its caption must stay the bare
    // program title.
    const FixtureDictionary unnamed = FixtureDictionary::withData(
        wordRow(u"elma"_s, u"1"_s, u"0"_s) + simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"x"_s));
    const FixtureDictionary named = dictionaryOf(u"Vikisözlük"_s, u"elma"_s, u"bir meyve"_s);
    for (const auto* fixture : {&unnamed, &named}) {
        frmAra window(fixture->path());
        ASSERT_FALSE(window.Form_Load().has_value());
        window.setDictionaries(describeDictionaries({fixture->path()}), 0);
        // The window is never shown, so isVisible would be false for any control. isVisibleTo asks
        // whether the chooser would appear if the window were shown.
        EXPECT_FALSE(control<QComboBox>(window, "cboSozluk").isVisibleTo(&window));
        EXPECT_EQ(window.windowTitle(),
                  fixture == &named ? u"Türkçe Kelamor — Vikisözlük"_s : u"Türkçe Kelamor"_s);
        // With a single dictionary the switching key has nowhere else to go, and the path must
        // stay as it was.
        QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(window.dictionaryPath(), fixture->path());
    }
}

TEST(LastDictionary, IsWrittenWholeAndAnythingElseInTheFileIsIgnored) {
    const StateHome state;
    EXPECT_EQ(readLastDictionary(), std::nullopt) << "missing";
    // This write must come before the table below: QFile creates no folders, and after a
    // successful write the state file's folder exists.
    ASSERT_TRUE(writeLastDictionary(u"/somewhere/Vikisözlük.mdb"_s));
    EXPECT_EQ(readLastDictionary(), std::optional<QString>(u"/somewhere/Vikisözlük.mdb"_s));

    // What is accepted is one absolute path in valid UTF-8 and of reasonable length; each row
    // breaks at least one of these rules. The byte 0xFF never occurs in UTF-8.
    const struct {
        const char* name;
        QByteArray bytes;
    } broken[] = {
        {"empty", ""},
        {"two lines", "/a.mdb\n/b.mdb\n"},
        {"a relative path", "a.mdb\n"},
        {"not UTF-8", "/a\xff.mdb\n"},
        {"too long", QByteArray(10000, '/')},
    };
    for (const auto& row : broken) {
        // Truncating drops the bytes of the row before, so each case is read alone.
        QFile file(lastDictionaryStatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.bytes);
        file.close();
        EXPECT_EQ(readLastDictionary(), std::nullopt) << row.name;
    }
    // A folder where the state file's folder should be: nothing is written, and so said.
    qputenv("XDG_STATE_HOME", lastDictionaryStatePath().toUtf8());
    // The variable now names the state file itself, and no folder can be made beneath a regular
    // file. StateHome's destructor unsets the variable, so this setting does not outlast the test.
    EXPECT_FALSE(writeLastDictionary(u"/a.mdb"_s));
}

TEST(CommandLine, ReadsTheDictionaryAndTheWordAndLeavesQtsOptionsToQt) {
    const auto parse = [](const QStringList& arguments) { return parseViewerArguments(arguments); };
    // The parser returns either options or an error text. An unexpected error is turned into
    // options whose word is "ERROR", so a check on the word fails with a readable value instead of
    // a std::get that throws.
    const auto options = [&](const QStringList& arguments) {
        const auto parsed = parse(arguments);
        return std::get_if<ViewerOptions>(&parsed) ? std::get<ViewerOptions>(parsed)
                                                   : ViewerOptions{.word = u"ERROR"_s};
    };
    EXPECT_EQ(options({}).word, QString()) << "no lookup at start";
    // Loose arguments are joined with a space, so a phrase needs no quotes in the shell.
    EXPECT_EQ(options({u"göz"_s, u"atmak"_s}).word, u"göz atmak"_s);
    EXPECT_EQ(options({u"--dictionary"_s, u"Vikisözlük"_s, u"kalem"_s}).dictionary,
              u"Vikisözlük"_s);
    EXPECT_EQ(options({u"--dictionary=/tmp/a.mdb"_s}).dictionary, u"/tmp/a.mdb"_s);
    // Qt's option is dropped together with its value; otherwise "offscreen" would become part of
    // the word.
    EXPECT_EQ(options({u"-platform"_s, u"offscreen"_s, u"kalem"_s}).word, u"kalem"_s);
    // After a bare "--" nothing is taken as an option, so a word may begin with dashes.
    EXPECT_EQ(options({u"--"_s, u"--kalem"_s}).word, u"--kalem"_s);
    EXPECT_TRUE(options({u"--help"_s}).help);
    EXPECT_TRUE(options({u"--version"_s}).version);
    // A missing value and an unknown option both give the error text, the variant's QString side.
    EXPECT_TRUE(std::holds_alternative<QString>(parse({u"--dictionary"_s})));
    EXPECT_TRUE(std::holds_alternative<QString>(parse({u"--colour"_s})));
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // The xcb platform cannot start without a display, and Qt ends the program when its platform
    // fails to load. A normal exit with code 0 therefore shows that the option was answered
    // without it. Only the child's environment is changed.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    for (const QString& option : {u"--help"_s, u"--version"_s}) {
        QProcess viewer;
        viewer.setProcessEnvironment(environment);
        viewer.start(QStringLiteral(KELAMOR_VIEWER), {option});
        ASSERT_TRUE(viewer.waitForFinished(20000));
        // The exit code means something only after a normal exit, so the status is checked as
        // well.
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << option.toStdString();
        EXPECT_EQ(viewer.exitCode(), 0) << option.toStdString();
        const QString out = QString::fromUtf8(viewer.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(option == u"--help" ? u"Usage: kelamor"_s : u"kelamor "_s))
            << out.toStdString();
    }
}

}  // namespace
}  // namespace kelamor::testing
