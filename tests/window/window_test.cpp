// The real window offscreen on a fixture dictionary, driven by key and mouse events.
#include "window_fixture.h"

namespace kelamor::testing {
namespace {

// Sends keys and mouse clicks to the real window and checks what its lists, boxes and painted
// picture then show. Each fixture test starts with a fresh window on the words of windowFixture(),
// from which the expected rows and meanings follow. The spy on lookupRefreshed separates a full
// lookup from a click that only rebuilds entries or the meaning; its count runs on through a test,
// so each expected number depends on the steps before it. The final test makes its own window,
// because the fixture requires a load that succeeds.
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
    // Focus exists only in an active window, which the fixture's opening waits for.
    EXPECT_EQ(QApplication::focusWidget(), &edit("txtAranacak"));
    EXPECT_EQ(lookups->count(), 0);  // no lookup runs at start
}

// The small sizes come from the nine images of kelamor.ico, the large ones from the PNGs.
TEST_F(Window, ItsIconHoldsTheIcoImagesAndTheLargeSizes) {
    QImageReader ico(u":/images/kelamor.ico"_s);
    EXPECT_EQ(ico.imageCount(), 9);
    // It comes once the first frame is out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); }));
    // Asks which sizes the icon holds; a pixmap requested from it could be scaled down from a
    // larger image. Further sizes are allowed.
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
    // Measures in window coordinates, so a control inside a container compares with one placed
    // directly. It works for hidden controls such as Text1 too.
    const auto placeOf = [&](const char* name) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        return QRect(widget->mapTo(window.get(), QPoint()), widget->size());
    };
    // The places are checked before each click: round 0 is the state at start, round 1 the
    // all-entries mode, round 2 the return from it.
    for (int click = 0; click <= 2; ++click) {
        for (const Place& place : common) {
            EXPECT_EQ(placeOf(place.name), place.rect) << place.name << " after " << click;
        }
        const bool allEntries = click == 1;
        EXPECT_EQ(placeOf("txtAnlam"),
                  allEntries ? QRect(160, 72, 585, 297) : QRect(328, 72, 417, 297));
        // QRect::right() is x + width - 1, hence the + 1. Both widths end at the same edge: 328 +
        // 417 = 745 and 160 + 585 = 745, which is 756 - 11.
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
    // The list starts at the searched word and runs on in alphabetical order, so fındık follows.
    // "ev sahibi" is an entry of ev and appears only in the second list.
    EXPECT_EQ(rowTexts(list("ListView1")), QStringList({u"ev"_s, u"fındık"_s}));
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"ev"_s, u"ev sahibi"_s}));
    EXPECT_EQ(meaning(), u"ev :\n  isim\n  1 )  konut\n"_s);
    EXPECT_EQ(search.text(), u"ev"_s);
}

TEST_F(Window, EachEditRunsALookupWhileChkAramaIsCleared) {
    clickIndicator(check("chkArama"));
    ASSERT_FALSE(check("chkArama").isChecked());
    typeText(edit("txtAranacak"), u"elm"_s);
    // One lookup for each of the three letters. Enter then adds one without changing the text, and
    // Backspace adds the fifth by shortening it to "el".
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
    // The ending "yı" of the fixture row joins the headword in the entry list; the headword list
    // shows plain "elma".
    EXPECT_EQ(rowTexts(list("ListView2")),
              QStringList({u"elma, -yı"_s, u"elma ağacı"_s, u"elma şekeri"_s}));
    clickIndicator(check("chkAra"));
    // The change of mode runs a lookup by itself, with no Enter or button.
    EXPECT_EQ(lookups->count(), 2);
    // In this mode the first list also holds the entries numbered 1 and 2. After the switch back,
    // erik follows elma directly.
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
    // Counting clicks as well as lookups shows whether a key worked through the button or by
    // another way.
    const QSignalSpy clicks(&button, &QPushButton::clicked);
    int expected = 0;
    // The focus must stay on the button through all three lookups, as each key goes to whichever
    // control has it.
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
    // clickRow counts rows from 1, while the model's rows start at 0.
    clickRow(headwords, 4);          // elma, erik, eşek, ev
    EXPECT_EQ(lookups->count(), 1);  // no lookup: the headword list stays
    EXPECT_EQ(headwords.rowText(1), u"elma"_s);
    EXPECT_EQ(edit("txtAranacak").text(), u"e"_s);
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"ev"_s, u"ev sahibi"_s}));
    EXPECT_EQ(meaning(), u"ev :\n  isim\n  1 )  konut\n"_s);
    // A keyboard move does what a click does.
    QTest::keyClick(&headwords, Qt::Key_Up);
    EXPECT_EQ(rowTexts(list("ListView2")), QStringList({u"eşek"_s}));
    // The fixture gives eşek no sense, so its meaning is the heading alone.
    EXPECT_EQ(meaning(), u"eşek :\n"_s);
    QTest::keyClick(&headwords, Qt::Key_Up);
    EXPECT_EQ(meaning(), u"erik :\n  isim\n  1 )  mor meyve\n"_s);
}

TEST_F(Window, ClickingAnEntryRebuildsOnlyTheMeaning) {
    typeText(edit("txtAranacak"), u"elma"_s);
    pressEnter();
    ListView& entries = list("ListView2");
    clickRow(entries, 3);
    // Entry numbers start at 0, so the third row is entry 2.
    EXPECT_EQ(window->lookupState().currentEntryNumber, u"2"_s);
    EXPECT_EQ(meaning(), u"elma şekeri :\n  1 )  ( isim ) elmalı şeker\n"_s);
    QTest::keyClick(&entries, Qt::Key_Home);
    EXPECT_EQ(meaning(), u"elma, -yı :\n  isim\n  Türkçe\n  1 )  bir meyve\n"_s);
    // Still elma, erik, eşek, ev and fındık: neither the click nor the key touched the headword
    // list.
    EXPECT_EQ(rowTexts(list("ListView1")).size(), 5);
}

TEST_F(Window, DoubleClickLooksUpTheHeadwordOnceOrTwice) {
    ListView& headwords = list("ListView1");
    const auto doubleClickRow = [&](int index) {
        // The double click goes to the native window, and Qt finds the widget under the point as
        // it does for a user. The position must therefore be in window coordinates, not the
        // viewport's.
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
    // Enter was the first lookup and the double click the second; with chkArama checked, the new
    // search text adds none.
    EXPECT_EQ(lookups->count(), 2);
    EXPECT_EQ(headwords.rowText(1), u"erik"_s);

    clickIndicator(check("chkArama"));
    // The list now starts at erik, so row 2 is eşek. The new text and the double click each run a
    // lookup, which takes the count from 2 to 4.
    doubleClickRow(2);  // the change of the search text runs a lookup of its own
    EXPECT_EQ(edit("txtAranacak").text(), u"eşek"_s);
    EXPECT_EQ(lookups->count(), 4);
}

TEST_F(Window, AfterEachKindOfLookupTheWindowShowsWhatAFullRepaintDraws) {
    ListView& headwords = list("ListView1");
    ListView& entries = list("ListView2");
    typeText(edit("txtAranacak"), u"e"_s);
    pressEnter();
    // Compared straight after the step, before anything else can repaint the window and hide a
    // part left stale.
    expectFullyPainted("Enter");
    // This and the later ASSERTs prove that the step took effect; a step that did nothing would
    // also leave a fully painted window.
    ASSERT_EQ(lookups->count(), 1);
    ASSERT_EQ(headwords.rowCount(), 5);

    clickRow(headwords, 1);  // elma, with three entries
    expectFullyPainted("a click on a headword");
    ASSERT_EQ(entries.rowCount(), 3);
    clickRow(entries, 3);
    expectFullyPainted("a click on an entry");
    ASSERT_EQ(window->lookupState().currentEntryNumber, u"2"_s);

    // Adds to the "e" already in the box, so the button looks up "ev".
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
    // Enter, the button, two changes of mode and the double click make five; the clicks on a
    // headword and an entry ran none.
    EXPECT_EQ(lookups->count(), 5);
}

TEST_F(Window, AKeyIsOneFrameItsReleasePaintsNothing) {
    // Paints of the search box, counted from outside it.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint ? 1 : 0;
            // False lets the event go on to the box, so counting does not change what is painted.
            return false;
        }
    } paints;
    QLineEdit& box = edit("txtAranacak");
    box.installEventFilter(&paints);
    static_cast<void>(shownPicture());
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_Return, Qt::Key_Backspace}) {
        // Press and release are sent apart, since keyClick would join them and the paints could
        // not be told from each other.
        QTest::keyPress(&box, key);
        // Called for its effect: it runs the event loop so that pending paints are counted. The
        // picture itself is not used.
        static_cast<void>(shownPicture());
        const int afterPress = paints.count;
        EXPECT_GT(afterPress, 0) << "the press of key " << key << " changed the box";
        QTest::keyRelease(&box, key);
        static_cast<void>(shownPicture());
        EXPECT_EQ(paints.count, afterPress) << "the release of key " << key;
        paints.count = 0;
    }
    box.removeEventFilter(&paints);
}

TEST_F(Window, TheListUnderTheMouseTakesTheFocus) {
    ListView& entries = list("ListView2");
    // Only a move, with no button pressed, so the focus must come from the mouse passing over the
    // list.
    QTest::mouseMove(entries.viewport(), QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), &entries);
    QTest::mouseMove(list("ListView1").viewport(), QPoint(30, 40));
    EXPECT_EQ(QApplication::focusWidget(), &list("ListView1"));
}

TEST_F(Window, TabFollowsTheDesignOrderAndSkipsTheLists) {
    // The focus starts in txtAranacak, and the sixth Tab returns to it, so the list is the whole
    // circle and neither ListView is in it. Backtab then walks its end in reverse.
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
        // Looking up plain QWidgets lets one loop cover check boxes, text boxes, lists and the
        // button. Text1, hidden at start, is not among the names.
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
    // The lock counts as released only when the window names no locked window and the window, both
    // lists and the meaning box all accept updates.
    const auto redrawing = [&] {
        return window->redrawLockedWindow() == nullptr && window->updatesEnabled() &&
               list("ListView1").updatesEnabled() && list("ListView2").updatesEnabled() &&
               box.updatesEnabled();
    };
    // Stays empty when a path never changes the meaning box, and then equals neither true nor
    // false, so such a path fails.
    std::optional<bool> lockedWhileComposing;
    // The signal arrives in the middle of the composition, before the handler returns, and so
    // catches the lock's state at that moment. If the text changes several times, the last state
    // counts.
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
        // True where no sort ran before the meaning was composed, so the lock is still held: the
        // search for "zzz" and the click on an entry.
        bool lockedWhileComposing;
    };
    // The order matters, because each path starts from what the one before left. The click on
    // headword 4 selects ev, whose second entry the next path clicks.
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
        // Must follow setPlainText, which raises textChanged itself and would leave a value from
        // before the path.
        lockedWhileComposing.reset();
        const qsizetype before = lookups->count();
        path.run();
        EXPECT_TRUE(redrawing()) << path.name;
        EXPECT_EQ(lockedWhileComposing, path.lockedWhileComposing) << path.name;
        // Shows that the meaning was composed anew even where the path ran no lookup.
        EXPECT_NE(box.toPlainText(), u"düzeltilmiş"_s) << path.name;
        // At most one, since clicks on a headword or an entry run none and the last path types a
        // single letter.
        EXPECT_LE(lookups->count(), before + 1) << path.name;
    }
}

TEST_F(Window, ClosingClosesTheDictionary) {
    // A lookup first, so that the window has read from the dictionary before it closes.
    typeText(edit("txtAranacak"), u"ev"_s);
    pressEnter();
    window->close();
    // close() leaves the object alive in the fixture's pointer, so its handles can still be asked.
    EXPECT_FALSE(window->dictionaryHandles().database.isOpen());
    EXPECT_FALSE(window->dictionaryHandles().headwordSet.isOpen());
}

TEST(WindowStart, AFileThatWillNotOpenGivesTheEnginesMessage) {
    const auto missing = FixtureDictionary::missing();
    frmAra window(missing.path());
    const auto failure = window.Form_Load();
    ASSERT_TRUE(failure.has_value());
    // The failure must carry the database engine's own words, and the message built from it below
    // must keep them beside the path.
    EXPECT_TRUE(failure->contains(u"unable to open database file"_s)) << failure->toStdString();
    const QString message = openFailureMessage(*failure, missing.path());
    EXPECT_TRUE(message.contains(missing.path()));
    EXPECT_TRUE(message.contains(*failure));
}

}  // namespace
}  // namespace kelamor::testing
