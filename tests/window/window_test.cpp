// The real window offscreen on a fixture dictionary, driven by key and mouse events.
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/typing.h"
#include "window/frm_ara.h"
#include "window/open_failure.h"
#include "window/window_fonts.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Words elma (1, with entries), erik (2), ev (3, with entries) and a few after them.
QString windowFixture() {
    return wordRow(u"elma"_s, u"1"_s, u"0"_s, u"yı"_s, u"Türkçe"_s) +
           wordRow(u"elma ağacı"_s, u"1"_s, u"1"_s) + wordRow(u"elma şekeri"_s, u"1"_s, u"2"_s) +
           wordRow(u"erik"_s, u"2"_s, u"0"_s) + wordRow(u"ev"_s, u"3"_s, u"0"_s) +
           wordRow(u"ev sahibi"_s, u"3"_s, u"1"_s) + wordRow(u"eşek"_s, u"4"_s, u"0"_s) +
           wordRow(u"fındık"_s, u"5"_s, u"0"_s) +
           simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"bir meyve"_s) +
           simpleSense(u"1"_s, u"1"_s, 1, u"isim"_s, u"elma veren ağaç"_s) +
           simpleSense(u"1"_s, u"2"_s, 1, u"isim"_s, u"elmalı şeker"_s) +
           simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s, u"mor meyve"_s) +
           simpleSense(u"3"_s, u"0"_s, 1, u"isim"_s, u"konut"_s) +
           simpleSense(u"3"_s, u"1"_s, 1, u"isim"_s, u"evin sahibi"_s);
}

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        installFontSubstitutions();
        window = std::make_unique<frmAra>(fixture.path());
        ASSERT_FALSE(window->Form_Load().has_value());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        lookups = std::make_unique<QSignalSpy>(window.get(), &frmAra::lookupRefreshed);
    }

    template <class T>
    T& control(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    ListView& list(const char* name) { return control<ListView>(name); }
    QLineEdit& edit(const char* name) { return control<QLineEdit>(name); }
    QCheckBox& check(const char* name) { return control<QCheckBox>(name); }
    QString meaning() { return control<QPlainTextEdit>("txtAnlam").toPlainText(); }

    void pressEnter() { QTest::keyClick(&edit("txtAranacak"), Qt::Key_Return); }

    static QStringList rowTexts(const ListView& view) {
        QStringList texts;
        for (int i = 1; i <= view.rowCount(); ++i) {
            texts << view.rowText(i);
        }
        return texts;
    }

    // A click on a row of a list, where the user sees it.
    static void clickRow(ListView& view, int index) {
        const QRect cell = view.visualRect(view.model()->index(index - 1, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    }

    static void clickIndicator(QCheckBox& box) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
    }

    // The window as the user sees it: what the offscreen screen holds of it once the
    // event loop has painted whatever is pending.
    QImage shownPicture() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    // The picture shown is, pixel for pixel, what a full repaint of the window draws:
    // nothing that changed was left unpainted.
    void expectFullyPainted(const char* after) {
        const QImage shown = shownPicture();
        window->repaint();
        const QImage full = window->screen()->grabWindow(window->winId()).toImage();
        ASSERT_EQ(shown.size(), full.size()) << after;
        QRect differing;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                if (shown.pixel(x, y) != full.pixel(x, y)) {
                    differing |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_TRUE(differing.isNull())
            << "after " << after << ", pixels left unpainted in x " << differing.left() << " to "
            << differing.right() << ", y " << differing.top() << " to " << differing.bottom();
    }

    FixtureDictionary fixture = FixtureDictionary::withData(windowFixture());
    std::unique_ptr<frmAra> window;
    std::unique_ptr<QSignalSpy> lookups;
};

TEST_F(Window, StartsInItsDesignTimeState) {
    EXPECT_EQ(window->objectName(), u"frmAra"_s);
    EXPECT_EQ(window->windowTitle(), u"Türkçe Kelamor"_s);
    EXPECT_EQ(window->size(), QSize(756, 483));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // the user cannot resize it
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(check("chkAra").isChecked());
    EXPECT_TRUE(check("chkArama").isChecked());
    EXPECT_EQ(edit("txtSay").text(), u"20"_s);
    EXPECT_EQ(edit("txtAranacak").text(), QString());
    EXPECT_EQ(list("ListView1").rowCount(), 0);
    EXPECT_EQ(list("ListView2").rowCount(), 0);
    EXPECT_EQ(meaning(), QString());
    EXPECT_TRUE(list("ListView2").isVisible());
    EXPECT_FALSE(edit("Text1").isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &edit("txtAranacak"));
    EXPECT_EQ(lookups->count(), 0);  // no lookup runs at start
}

TEST_F(Window, EveryControlStandsAtItsPlaceInBothModes) {
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place common[] = {
        {"txtSay", {80, 16, 33, 21}},        {"chkAra", {120, 24, 13, 13}},
        {"txtAranacak", {144, 16, 169, 21}}, {"chkArama", {320, 24, 13, 13}},
        {"lblAra2", {360, 16, 42, 23}},      {"Text1", {448, 16, 113, 19}},
        {"ListView1", {8, 72, 145, 297}},    {"ListView2", {152, 72, 169, 297}},
    };
    const auto placeOf = [&](const char* name) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        return QRect(widget->mapTo(window.get(), QPoint()), widget->size());
    };
    for (int click = 0; click <= 2; ++click) {
        for (const Place& place : common) {
            EXPECT_EQ(placeOf(place.name), place.rect) << place.name << " after " << click;
        }
        const bool allEntries = click == 1;
        EXPECT_EQ(placeOf("txtAnlam"),
                  allEntries ? QRect(160, 72, 585, 297) : QRect(328, 72, 417, 297));
        EXPECT_EQ(placeOf("txtAnlam").right() + 1, 756 - 11);
        EXPECT_EQ(list("ListView2").isVisible(), !allEntries);
        clickIndicator(check("chkAra"));
    }
}

TEST_F(Window, TypingWaitsForEnterWhileChkAramaIsChecked) {
    QLineEdit& search = edit("txtAranacak");
    typeText(search, u"ev"_s);
    EXPECT_EQ(lookups->count(), 0);
    EXPECT_EQ(list("ListView1").rowCount(), 0);
    pressEnter();
    EXPECT_EQ(lookups->count(), 1);
    EXPECT_EQ(rowTexts(list("ListView1")), QStringList({u"ev"_s, u"fındık"_s}));
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"ev"_s, u"ev sahibi"_s}));
    EXPECT_EQ(meaning(), u"ev :\n  isim\n  1 )  konut\n"_s);
    EXPECT_EQ(search.text(), u"ev"_s);  // the Enter key went on to the box
}

TEST_F(Window, EachEditRunsALookupWhileChkAramaIsCleared) {
    clickIndicator(check("chkArama"));
    ASSERT_FALSE(check("chkArama").isChecked());
    typeText(edit("txtAranacak"), u"elm"_s);
    EXPECT_EQ(lookups->count(), 3);
    pressEnter();
    EXPECT_EQ(lookups->count(), 4);
    QTest::keyClick(&edit("txtAranacak"), Qt::Key_Backspace);
    EXPECT_EQ(lookups->count(), 5);
    EXPECT_EQ(list("ListView1").rowText(1), u"elma"_s);
}

TEST_F(Window, TheButtonAndTheModeBoxRunLookups) {
    typeText(edit("txtAranacak"), u"elma"_s);
    QTest::mouseClick(&control<QPushButton>("lblAra2"), Qt::LeftButton);
    EXPECT_EQ(lookups->count(), 1);
    EXPECT_EQ(rowTexts(list("ListView2")),
              QStringList({u"elma, -yı"_s, u"elma ağacı"_s, u"elma şekeri"_s}));
    clickIndicator(check("chkAra"));
    EXPECT_EQ(lookups->count(), 2);
    EXPECT_EQ(rowTexts(list("ListView1")).mid(0, 3),
              QStringList({u"elma"_s, u"elma ağacı"_s, u"elma şekeri"_s}));
    clickIndicator(check("chkAra"));
    EXPECT_EQ(lookups->count(), 3);
    EXPECT_EQ(rowTexts(list("ListView1")).mid(0, 2), QStringList({u"elma"_s, u"erik"_s}));
}

TEST_F(Window, ClickingAHeadwordRebuildsItsEntriesAndMeaning) {
    typeText(edit("txtAranacak"), u"e"_s);
    pressEnter();
    ListView& headwords = list("ListView1");
    clickRow(headwords, 4);          // elma, erik, eşek, ev
    EXPECT_EQ(lookups->count(), 1);  // no lookup: the headword list stays
    EXPECT_EQ(headwords.rowText(1), u"elma"_s);
    EXPECT_EQ(edit("txtAranacak").text(), u"e"_s);
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"ev"_s, u"ev sahibi"_s}));
    EXPECT_EQ(meaning(), u"ev :\n  isim\n  1 )  konut\n"_s);
    // A keyboard move does what a click does.
    QTest::keyClick(&headwords, Qt::Key_Up);
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"eşek"_s}));
    EXPECT_EQ(meaning(), u"eşek :\n"_s);
    QTest::keyClick(&headwords, Qt::Key_Up);
    EXPECT_EQ(meaning(), u"erik :\n  isim\n  1 )  mor meyve\n"_s);
}

TEST_F(Window, ClickingAnEntryRebuildsOnlyTheMeaning) {
    typeText(edit("txtAranacak"), u"elma"_s);
    pressEnter();
    ListView& entries = list("ListView2");
    clickRow(entries, 3);
    EXPECT_EQ(window->lookupState().currentEntryNumber, u"2"_s);
    EXPECT_EQ(meaning(), u"elma şekeri :\n  1 )  ( isim ) elmalı şeker\n"_s);
    QTest::keyClick(&entries, Qt::Key_Home);
    EXPECT_EQ(meaning(), u"elma, -yı :\n  isim\n  Türkçe\n  1 )  bir meyve\n"_s);
    EXPECT_EQ(rowTexts(list("ListView1")).size(), 5);
}

TEST_F(Window, DoubleClickLooksUpTheHeadwordOnceOrTwice) {
    ListView& headwords = list("ListView1");
    const auto doubleClickRow = [&](int index) {
        const QPoint at = headwords.viewport()->mapTo(
            window.get(), headwords.visualRect(headwords.model()->index(index - 1, 0)).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    };
    doubleClickRow(1);  // nothing selected yet: nothing happens
    EXPECT_EQ(lookups->count(), 0);

    typeText(edit("txtAranacak"), u"e"_s);
    pressEnter();
    doubleClickRow(2);
    EXPECT_EQ(edit("txtAranacak").text(), u"erik"_s);
    EXPECT_EQ(lookups->count(), 2);
    EXPECT_EQ(headwords.rowText(1), u"erik"_s);

    clickIndicator(check("chkArama"));
    doubleClickRow(2);  // the change of the search text runs a lookup of its own
    EXPECT_EQ(edit("txtAranacak").text(), u"eşek"_s);
    EXPECT_EQ(lookups->count(), 4);
}

TEST_F(Window, AfterEachKindOfLookupTheWindowShowsWhatAFullRepaintDraws) {
    ListView& headwords = list("ListView1");
    ListView& entries = list("ListView2");
    typeText(edit("txtAranacak"), u"e"_s);
    pressEnter();
    expectFullyPainted("Enter");
    ASSERT_EQ(lookups->count(), 1);
    ASSERT_EQ(headwords.rowCount(), 5);

    clickRow(headwords, 1);  // elma, with three entries
    expectFullyPainted("a click on a headword");
    ASSERT_EQ(entries.rowCount(), 3);
    clickRow(entries, 3);
    expectFullyPainted("a click on an entry");
    ASSERT_EQ(window->lookupState().currentEntryNumber, u"2"_s);

    typeText(edit("txtAranacak"), u"v"_s);
    QTest::mouseClick(&control<QPushButton>("lblAra2"), Qt::LeftButton);
    expectFullyPainted("the button");
    ASSERT_EQ(headwords.rowText(1), u"ev"_s);

    clickIndicator(check("chkAra"));
    expectFullyPainted("a switch to the all-entries mode");
    ASSERT_FALSE(entries.isVisible());
    clickIndicator(check("chkAra"));
    expectFullyPainted("a switch back");
    ASSERT_TRUE(entries.isVisible());

    const QPoint at = headwords.viewport()->mapTo(
        window.get(), headwords.visualRect(headwords.model()->index(1, 0)).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    expectFullyPainted("a double click");
    EXPECT_EQ(edit("txtAranacak").text(), u"fındık"_s);
    EXPECT_EQ(lookups->count(), 5);
}

TEST_F(Window, TheListUnderTheMouseTakesTheFocus) {
    ListView& entries = list("ListView2");
    QTest::mouseMove(entries.viewport(), QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), &entries);
    QTest::mouseMove(list("ListView1").viewport(), QPoint(30, 40));
    EXPECT_EQ(QApplication::focusWidget(), &list("ListView1"));
}

TEST_F(Window, TabFollowsTheDesignOrderAndSkipsTheLists) {
    const char* const order[] = {"lblAra2", "txtAnlam", "chkAra",
                                 "txtSay",  "chkArama", "txtAranacak"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    for (const char* name : {"chkArama", "txtSay"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

TEST_F(Window, EveryControlTellsWhatItIsFor) {
    for (const char* name : {"txtSay", "chkAra", "txtAranacak", "chkArama", "lblAra2", "ListView1",
                             "ListView2", "txtAnlam"}) {
        const QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(widget->toolTip().isEmpty()) << name;
    }
}

TEST_F(Window, ClosingClosesTheDictionary) {
    typeText(edit("txtAranacak"), u"ev"_s);
    pressEnter();
    window->close();
    EXPECT_FALSE(window->dictionaryHandles().database.isOpen());
    EXPECT_FALSE(window->dictionaryHandles().headwordSet.isOpen());
}

TEST(WindowStart, AFileThatWillNotOpenGivesTheEnginesMessage) {
    const auto missing = FixtureDictionary::missing();
    frmAra window(missing.path());
    const auto failure = window.Form_Load();
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(u"unable to open database file"_s)) << failure->toStdString();
    const QString message = openFailureMessage(*failure, missing.path());
    EXPECT_TRUE(message.contains(missing.path()));
    EXPECT_TRUE(message.contains(*failure));
}

}  // namespace
}  // namespace kelamor::testing
