// The real window offscreen on a fixture dictionary, driven by key and mouse events.
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/typing.h"
#include "window/frm_ara.h"
#include "window/open_failure.h"
#include "window/window_fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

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
        return testing::control<T>(*window, name);
    }
    ListView& list(const char* name) { return control<ListView>(name); }
    QLineEdit& edit(const char* name) { return control<QLineEdit>(name); }
    QCheckBox& check(const char* name) { return control<QCheckBox>(name); }
    QString meaning() { return control<QPlainTextEdit>("txtAnlam").toPlainText(); }

    void pressEnter() { QTest::keyClick(&edit("txtAranacak"), Qt::Key_Return); }

    // A click on a row of a list, where the user sees it.
    static void clickRow(ListView& view, int index) {
        const QRect cell = view.visualRect(view.model()->index(index - 1, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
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

// The small sizes come from the nine images of kelamor.ico, the large ones from the PNGs.
TEST_F(Window, ItsIconHoldsTheIcoImagesAndTheLargeSizes) {
    QImageReader ico(u":/images/kelamor.ico"_s);
    EXPECT_EQ(ico.imageCount(), 9);
    // It comes once the first frame is out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); }));
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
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
    const QSignalSpy returns(&search, &QLineEdit::returnPressed);
    typeText(search, u"ev"_s);
    EXPECT_EQ(lookups->count(), 0);
    EXPECT_EQ(list("ListView1").rowCount(), 0);
    pressEnter();
    EXPECT_EQ(lookups->count(), 1);
    EXPECT_EQ(returns.count(), 1);  // the Enter key went on to the box
    EXPECT_EQ(rowTexts(list("ListView1")), QStringList({u"ev"_s, u"fındık"_s}));
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"ev"_s, u"ev sahibi"_s}));
    EXPECT_EQ(meaning(), u"ev :\n  isim\n  1 )  konut\n"_s);
    EXPECT_EQ(search.text(), u"ev"_s);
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

TEST_F(Window, EnterAndSpaceOnTheFocusedButtonClickIt) {
    typeText(edit("txtAranacak"), u"ev"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto& button = control<QPushButton>("lblAra2");
    ASSERT_EQ(QApplication::focusWidget(), &button);
    const QSignalSpy clicks(&button, &QPushButton::clicked);
    int expected = 0;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        ++expected;
        EXPECT_EQ(clicks.count(), expected) << key;
        EXPECT_EQ(lookups->count(), expected) << key;
    }
    EXPECT_EQ(rowTexts(list("ListView1")), QStringList({u"ev"_s, u"fındık"_s}));
    // Back in the search box, Enter runs one lookup through its key press, and the
    // button, which had the focus, is not clicked besides.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &edit("txtAranacak"));
    pressEnter();
    EXPECT_EQ(lookups->count(), expected + 1);
    EXPECT_EQ(clicks.count(), expected);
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

// Each way into a lookup leaves the window and its controls redrawing. A lookup whose
// entry list finds nothing runs no sort, whose release would end the lock early, and a
// click on an entry runs none either: there only the handler's own release ends it.
TEST_F(Window, EveryLookupPathLeavesTheRedrawLockReleased) {
    auto& box = control<QPlainTextEdit>("txtAnlam");
    const auto redrawing = [&] {
        return window->redrawLockedWindow() == nullptr && window->updatesEnabled() &&
               list("ListView1").updatesEnabled() && list("ListView2").updatesEnabled() &&
               box.updatesEnabled();
    };
    std::optional<bool> lockedWhileComposing;
    QObject::connect(&box, &QPlainTextEdit::textChanged, window.get(),
                     [&] { lockedWhileComposing = !redrawing(); });
    ListView& headwords = list("ListView1");
    const auto doubleClickRow = [&](int index) {
        const QPoint at = headwords.viewport()->mapTo(
            window.get(), headwords.visualRect(headwords.model()->index(index - 1, 0)).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    };
    struct Path {
        const char* name;
        std::function<void()> run;
        bool lockedWhileComposing;
    };
    const Path paths[] = {
        {"Enter, nothing listed and no entries",
         [&] {
             edit("txtAranacak").setText(u"zzz"_s);
             pressEnter();
         },
         true},
        {"Enter",
         [&] {
             edit("txtAranacak").setText(u"e"_s);
             pressEnter();
         },
         false},
        {"the button", [&] { QTest::mouseClick(&control<QPushButton>("lblAra2"), Qt::LeftButton); },
         false},
        {"a click on a headword", [&] { clickRow(headwords, 4); }, false},
        {"a click on an entry", [&] { clickRow(list("ListView2"), 2); }, true},
        {"a double click on a headword", [&] { doubleClickRow(2); }, false},
        {"the mode box, to all entries", [&] { clickIndicator(check("chkAra")); }, false},
        {"the mode box, back", [&] { clickIndicator(check("chkAra")); }, false},
        {"an edit while chkArama is cleared",
         [&] {
             clickIndicator(check("chkArama"));
             edit("txtAranacak").setFocus();
             typeText(edit("txtAranacak"), u"l"_s);
         },
         false},
    };
    for (const Path& path : paths) {
        // Whatever the box held (the user may edit it), the composition replaces it.
        box.setPlainText(u"düzeltilmiş"_s);
        lockedWhileComposing.reset();
        const qsizetype before = lookups->count();
        path.run();
        EXPECT_TRUE(redrawing()) << path.name;
        EXPECT_EQ(lockedWhileComposing, path.lockedWhileComposing) << path.name;
        EXPECT_NE(box.toPlainText(), u"düzeltilmiş"_s) << path.name;
        EXPECT_LE(lookups->count(), before + 1) << path.name;
    }
}

TEST_F(Window, ClosingClosesTheDictionary) {
    typeText(edit("txtAranacak"), u"ev"_s);
    pressEnter();
    window->close();
    EXPECT_FALSE(window->dictionaryHandles().database.isOpen());
    EXPECT_FALSE(window->dictionaryHandles().headwordSet.isOpen());
}

// A sentence, long words and a web address, each in the meaning of a word of its own,
// and a headword longer than Qt's default limit of a text box.
const QString kLongWord =
    u"Muvaffakiyetsizleştiricileştiriveremeyebileceklerimizdenmişsinizcesine"_s;
const QString kHugeWord = QString(5'000, u'ş');
const QString kWebAddress =
    u"https://sozluk.example.org/ara/kelime?soz=muvaffakiyetsizlestiricilestiriveremeyebilecek"
    "lerimizdenmissinizcesine&tur=birlesik"_s;
const QString kLongHeadword = u"y"_s + QString(40'000, u'a');

const QString kMeanings[] = {
    u"uzun bir cümle: sözler satır sonunda bir alttaki satıra geçer, hiçbiri kesilmez"_s,
    u"bir sözün en uzunu "_s + kLongWord + u" diye yazılır"_s,
    kHugeWord,
    u"adresi "_s + kWebAddress + u" olan sayfa"_s,
};

class WindowOnLongTexts : public Window {
  protected:
    WindowOnLongTexts() {
        QString data;
        const QString words[] = {u"bir"_s, u"iki"_s, u"üç"_s, u"dört"_s};
        for (int i = 0; i < 4; ++i) {
            const QString id = QString::number(i + 1);
            data += wordRow(words[i], id, u"0"_s) + simpleSense(id, u"0"_s, 1, {}, kMeanings[i]);
        }
        data += wordRow(kLongHeadword, u"9"_s, u"0"_s);
        fixture = FixtureDictionary::withData(data);
    }

    // No line that the box has laid out is wider than the part of the box that shows it.
    void expectLinesFitTheBox(const std::string& what) {
        auto& box = control<QPlainTextEdit>("txtAnlam");
        const qreal width = box.viewport()->width();
        QTextDocument& document = *box.document();
        int lines = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Lays out a block that the box has not shown yet, at the box's width.
            document.documentLayout()->blockBoundingRect(block);
            const QTextLayout& layout = *block.layout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                EXPECT_LE(line.x() + line.naturalTextWidth(), width)
                    << what << ": line " << i << " of block " << block.blockNumber();
                ++lines;
            }
        }
        EXPECT_GT(lines, 0) << what;
    }
};

TEST_F(WindowOnLongTexts, TheMeaningBoxWrapsEveryLineWithinItsWidth) {
    const QString words[] = {u"bir"_s, u"iki"_s, u"üç"_s, u"dört"_s};
    for (const bool allEntries : {false, true}) {
        if (allEntries) {
            clickIndicator(check("chkAra"));
        }
        for (int i = 0; i < 4; ++i) {
            const std::string what =
                words[i].toStdString() + (allEntries ? ", all-entries mode" : "");
            edit("txtAranacak").setText(words[i]);
            pressEnter();
            EXPECT_EQ(meaning(), words[i] + u" :\n  \n  1 )  "_s + kMeanings[i] + u"\n"_s) << what;
            expectLinesFitTheBox(what);
        }
    }
}

TEST_F(WindowOnLongTexts, TheTextBoxesTakeTextsOfAnyLength) {
    // A search text pasted into the box.
    QLineEdit& search = edit("txtAranacak");
    QApplication::clipboard()->setText(kLongHeadword);
    QTest::keyClick(&search, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(search.text().size(), kLongHeadword.size());
    pressEnter();
    ASSERT_EQ(list("ListView1").rowCount(), 1);
    EXPECT_EQ(list("ListView1").rowText(1), kLongHeadword);
    // The headword copied into Text1 by the all-entries mode lands on its entry.
    clickIndicator(check("chkAra"));
    EXPECT_EQ(edit("Text1").text(), kLongHeadword);
    EXPECT_EQ(window->lookupState().currentEntryNumber, u"0"_s);
    // A double click puts the whole headword into the search box.
    search.clear();
    const QPoint at =
        list("ListView1")
            .viewport()
            ->mapTo(window.get(),
                    list("ListView1").visualRect(list("ListView1").model()->index(0, 0)).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(search.text(), kLongHeadword);
    // The headword limit takes a long text too.
    QLineEdit& limit = edit("txtSay");
    limit.setFocus();
    limit.selectAll();
    QApplication::clipboard()->setText(QString(40'000, u'0') + u"1"_s);
    QTest::keyClick(&limit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(limit.text().size(), 40'001);
}

// Meanings of a few lines and of more lines than the box shows.
class WindowOnMeaningsOfManyLines : public Window {
  protected:
    WindowOnMeaningsOfManyLines() {
        QString data;
        for (int i = 0; i < 5; ++i) {
            const QString id = QString::number(i + 1);
            data += wordRow(kWords[i], id, u"0"_s);
            for (int sense = 1; sense <= kSenses[i]; ++sense) {
                data += simpleSense(id, u"0"_s, sense, {}, kWords[i] + u" anlamı"_s);
            }
        }
        fixture = FixtureDictionary::withData(data);
    }

    QScrollBar& meaningScrollBar() {
        return *control<QPlainTextEdit>("txtAnlam").verticalScrollBar();
    }

    static constexpr int kSenses[] = {1, 40, 40, 60, 2};
    const QString kWords[5] = {u"az"_s, u"çok"_s, u"dolu"_s, u"taşkın"_s, u"iki"_s};
};

// Counts the paint events that one widget receives.
class PaintEvents : public QObject {
  public:
    explicit PaintEvents(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintEvents() override { widget_.removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

  private:
    QWidget& widget_;
};

TEST_F(WindowOnMeaningsOfManyLines, TheMeaningsScrollBarRepaintsWhenItsLookChangesAndOnlyThen) {
    // "az" and "iki" fit the box; "çok" and "dolu" have as many lines, "taşkın" more.
    const bool looksDifferent[] = {false, true, false, true, true};
    for (int i = 0; i < 5; ++i) {
        const std::string word = kWords[i].toStdString();
        edit("txtAranacak").setText(kWords[i]);
        shownPicture();
        int framePaints = 0;
        {
            const PaintEvents paints(meaningScrollBar());
            pressEnter();
            shownPicture();
            framePaints = paints.count;
        }
        expectFullyPainted(word.c_str());
        EXPECT_EQ(meaningScrollBar().maximum() > 0, kSenses[i] > 10) << word;
        EXPECT_EQ(framePaints > 0, looksDifferent[i]) << word;
    }
}

TEST_F(WindowOnMeaningsOfManyLines, ThePageAreaOfTheMeaningsScrollBarPagesAsQtsOwnDoes) {
    auto& box = control<QPlainTextEdit>("txtAnlam");
    edit("txtAranacak").setText(u"taşkın"_s);
    pressEnter();
    // A box of the same size, font and text with the scroll bar Qt gives it.
    QPlainTextEdit plain;
    plain.setFont(box.font());
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.setWordWrapMode(box.wordWrapMode());
    plain.resize(box.size());
    plain.setPlainText(box.toPlainText());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    for (int page = 1; page <= 3; ++page) {
        for (QPlainTextEdit* edit : {&box, &plain}) {
            QScrollBar& bar = *edit->verticalScrollBar();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 20));
        }
        EXPECT_EQ(box.verticalScrollBar()->value(), plain.verticalScrollBar()->value()) << page;
        // The line at the top of each box.
        EXPECT_EQ(box.cursorForPosition({}).blockNumber(),
                  plain.cursorForPosition({}).blockNumber())
            << page;
    }
    EXPECT_GT(box.verticalScrollBar()->value(), 0);
}

// More headwords than the list shows.
class WindowOnALongList : public Window {
  protected:
    WindowOnALongList() {
        QString data;
        for (int i = 1; i <= 60; ++i) {
            const QString id = QString::number(i);
            data += wordRow(u"kelime %1"_s.arg(i, 2, 10, QChar(u'0')), id, u"0"_s) +
                    simpleSense(id, u"0"_s, 1, {}, u"anlam"_s);
        }
        fixture = FixtureDictionary::withData(data);
    }
};

TEST_F(WindowOnALongList, ARefilledListShowsItsSelectedFirstRowAtTheTop) {
    ListView& headwords = list("ListView1");
    edit("txtSay").setText(u"60"_s);
    edit("txtAranacak").setText(u"kelime"_s);
    pressEnter();
    ASSERT_EQ(headwords.rowCount(), 60);
    for (const char* lookup : {"Enter", "the button"}) {
        headwords.verticalScrollBar()->setValue(headwords.verticalScrollBar()->maximum());
        shownPicture();
        ASSERT_GT(headwords.indexAt({}).row(), 0);
        if (std::string(lookup) == "Enter") {
            pressEnter();
        } else {
            QTest::mouseClick(&control<QPushButton>("lblAra2"), Qt::LeftButton);
        }
        expectFullyPainted(lookup);
        EXPECT_EQ(headwords.indexAt({}).row(), 0) << lookup;
        EXPECT_EQ(headwords.selectedRow(), 1) << lookup;
        EXPECT_TRUE(headwords.selectionModel()->isRowSelected(0, {})) << lookup;
    }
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
