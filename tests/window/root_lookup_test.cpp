// The window's root lookup, driven by real key and mouse events offscreen: Ctrl+Enter,
// the list of other roots by the keyboard, the search box's look for a text that is no
// headword, the meaning box's menu item, and the keys into the headword list.
#include "shown_window.h"
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/typing.h"
#include "window/frm_ara.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// kalem and kale, which "kalemi" could be a form of, and a few words around them.
QString rootsFixture() {
    return wordRow(u"kale"_s, u"1"_s, u"0"_s) + wordRow(u"kalem"_s, u"2"_s, u"0"_s) +
           wordRow(u"kalemlik"_s, u"3"_s, u"0"_s) + wordRow(u"kitap"_s, u"4"_s, u"0"_s) +
           wordRow(u"kitapçı"_s, u"5"_s, u"0"_s) + wordRow(u"masa"_s, u"6"_s, u"0"_s) +
           simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"surlarla çevrili yapı"_s) +
           simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s, u"yazı yazılan araç"_s) +
           simpleSense(u"3"_s, u"0"_s, 1, u"isim"_s, u"kalem konan kap"_s) +
           simpleSense(u"4"_s, u"0"_s, 1, u"isim"_s,
                       u"sayfaları bir arada tutulan yazı; öğrenci kalemi ve defteri ile "
                       u"taşır"_s) +
           simpleSense(u"5"_s, u"0"_s, 1, u"isim"_s, u"kitap satan kimse"_s) +
           simpleSense(u"6"_s, u"0"_s, 1, u"isim"_s, u"ayaklı düz eşya"_s);
}

class RootLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        openShownWindow(window, fixture.path());
        if (HasFatalFailure()) {
            return;
        }
        lookups = std::make_unique<QSignalSpy>(window.get(), &frmAra::lookupRefreshed);
    }

    QLineEdit& search() { return control<QLineEdit>(*window, "txtAranacak"); }
    ListView& headwords() { return control<ListView>(*window, "ListView1"); }
    QTreeWidget& choices() { return control<QTreeWidget>(*window, "lstKokler"); }
    QPlainTextEdit& meaningBox() { return control<QPlainTextEdit>(*window, "txtAnlam"); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // The search box with `text` in it, typed as the user types it.
    void typeSearch(const QString& text) {
        search().setFocus();
        search().selectAll();
        typeText(search(), text);
    }
    void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&widget, key, modifiers);
    }
    QColor searchBase() { return search().palette().color(QPalette::Base); }
    QColor plainBase() { return QApplication::palette(&search()).color(QPalette::Base); }
    QStringList choiceRows() {
        QStringList rows;
        for (int i = 0; i < choices().topLevelItemCount(); ++i) {
            rows << choices().topLevelItem(i)->text(0);
        }
        return rows;
    }

    FixtureDictionary fixture = FixtureDictionary::withData(rootsFixture());
    std::unique_ptr<frmAra> window;
    std::unique_ptr<QSignalSpy> lookups;
};

TEST_F(RootLookup, CtrlEnterLooksUpTheBestRootAndOffersTheOthers) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
        typeSearch(u"kalemi"_s);
        const qsizetype before = lookups->count();
        press(search(), key, modifiers);
        // One lookup, as after Enter, on the best root.
        EXPECT_EQ(lookups->count(), before + 1);
        EXPECT_EQ(search().text(), u"kalem"_s);
        EXPECT_EQ(headwords().rowText(1), u"kalem"_s);
        EXPECT_TRUE(meaningBox().toPlainText().contains(u"yazı yazılan araç"_s));
        EXPECT_EQ(searchBase(), plainBase());
        EXPECT_TRUE(search().toolTip().startsWith(u"«kalemi»: kalem"_s))
            << search().toolTip().toStdString();
        // The other root under the box; the keyboard stays in the box.
        ASSERT_TRUE(choices().isVisible());
        EXPECT_EQ(choiceRows(), QStringList{u"kale"_s});
        EXPECT_FALSE(choices().topLevelItem(0)->text(1).isEmpty());
        EXPECT_GE(choices().geometry().top(), search().geometry().bottom());
        EXPECT_EQ(focused(), &search());
        // The replacement is an edit of the box: Ctrl+Z gives the typed form back.
        press(search(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(search().text(), u"kalemi"_s);
        EXPECT_FALSE(choices().isVisible());  // the list was for the text it replaced
    }
}

TEST_F(RootLookup, TheOtherRootsAreChosenByTheKeyboard) {
    typeSearch(u"kalemi"_s);
    press(search(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(choices().isVisible());
    // Down enters the list, Up on its first row leaves it, Esc in the box closes it.
    press(search(), Qt::Key_Down);
    EXPECT_EQ(focused(), &choices());
    EXPECT_EQ(choices().currentIndex().row(), 0);
    press(choices(), Qt::Key_Up);
    EXPECT_EQ(focused(), &search());
    EXPECT_TRUE(choices().isVisible());
    const qsizetype before = lookups->count();
    press(search(), Qt::Key_Escape);
    EXPECT_FALSE(choices().isVisible());
    EXPECT_EQ(search().text(), u"kalem"_s);
    EXPECT_EQ(lookups->count(), before);

    // Esc in the list closes it and leaves the box as it is.
    press(search(), Qt::Key_Return, Qt::ControlModifier);
    press(search(), Qt::Key_Down);
    press(choices(), Qt::Key_Escape);
    EXPECT_FALSE(choices().isVisible());
    EXPECT_EQ(focused(), &search());
    EXPECT_EQ(search().text(), u"kalem"_s);

    // Enter on a row looks it up as Enter does.
    typeSearch(u"kalemi"_s);
    press(search(), Qt::Key_Return, Qt::ControlModifier);
    press(search(), Qt::Key_Down);
    const qsizetype beforeChoice = lookups->count();
    press(choices(), Qt::Key_Return);
    EXPECT_EQ(lookups->count(), beforeChoice + 1);
    EXPECT_EQ(search().text(), u"kale"_s);
    EXPECT_EQ(headwords().rowText(1), u"kale"_s);
    EXPECT_TRUE(meaningBox().toPlainText().contains(u"surlarla çevrili yapı"_s));
    EXPECT_FALSE(choices().isVisible());
    EXPECT_EQ(focused(), &search());

    // Typing in the box closes the list.
    typeSearch(u"kalemi"_s);
    press(search(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(choices().isVisible());
    typeText(search(), u"n"_s);
    EXPECT_FALSE(choices().isVisible());
}

TEST_F(RootLookup, ATextThatIsNoHeadwordChangesTheLookOfTheBoxAndNotTheLookup) {
    typeSearch(u"kitaplar"_s);
    press(search(), Qt::Key_Return);
    // The lookup lists the headwords from the text on, as always.
    EXPECT_EQ(lookups->count(), 1);
    EXPECT_EQ(headwords().rowText(1), u"masa"_s);
    EXPECT_NE(searchBase(), plainBase());
    EXPECT_TRUE(search().toolTip().startsWith(u"«kitaplar» sözlükte yok."_s));
    // The root is named once the lookup's frame is out.
    QTRY_VERIFY(search().toolTip().contains(u"kitap — Ctrl+Enter"_s));
    EXPECT_TRUE(search().accessibleDescription().contains(u"kitap — Ctrl+Enter"_s));

    // A headword, in any case, gives the box its look back; so does ARA.
    typeSearch(u"KİTAP"_s);
    QTest::mouseClick(&control<QPushButton>(*window, "lblAra2"), Qt::LeftButton);
    EXPECT_EQ(searchBase(), plainBase());
    EXPECT_FALSE(search().toolTip().contains(u"sözlükte yok"_s));
    EXPECT_TRUE(search().toolTip().contains(u"Ctrl+Enter"_s));

    // Without a root.
    typeSearch(u"qwx"_s);
    press(search(), Qt::Key_Return);
    EXPECT_NE(searchBase(), plainBase());
    QTRY_VERIFY(search().toolTip().contains(u"Kökü de bulunamadı"_s));

    // Live typing says so at each letter.
    QTest::mouseClick(&control<QCheckBox>(*window, "chkArama"), Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_FALSE(control<QCheckBox>(*window, "chkArama").isChecked());
    typeSearch(u"mas"_s);
    EXPECT_NE(searchBase(), plainBase());
    typeText(search(), u"a"_s);
    EXPECT_EQ(searchBase(), plainBase());
}

TEST_F(RootLookup, TheMeaningBoxMenuLooksUpTheWordUnderThePointerByItsRoot) {
    typeSearch(u"kitap"_s);
    press(search(), Qt::Key_Return);
    QPlainTextEdit& box = meaningBox();
    // A right click on "kalemi" in the meaning.
    const QTextCursor found = box.document()->find(u"kalemi"_s);
    ASSERT_FALSE(found.isNull());
    QTextCursor inside(found);
    inside.setPosition(found.selectionStart() + 2);
    const QPoint at = box.cursorRect(inside).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, box.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(box.viewport(), &click);

    auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* const item = menu->findChild<QAction*>(u"actKelimeyiAra"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), u"«kalemi» kelimesini ara"_s);
    EXPECT_EQ(menu->actions().front(), item);
    const qsizetype before = lookups->count();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    EXPECT_EQ(lookups->count(), before + 1);
    EXPECT_EQ(search().text(), u"kalem"_s);
    EXPECT_EQ(headwords().rowText(1), u"kalem"_s);
    EXPECT_EQ(choiceRows(), QStringList{u"kale"_s});
    EXPECT_EQ(focused(), &search());

    // A selection is looked up instead of the word under the pointer.
    press(search(), Qt::Key_Escape);
    typeSearch(u"kitap"_s);
    press(search(), Qt::Key_Return);
    const QTextCursor selected = box.document()->find(u"defteri"_s);
    ASSERT_FALSE(selected.isNull());
    box.setTextCursor(selected);
    QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(5, 5),
                            box.viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box.viewport(), &again);
    auto* const second = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(second, nullptr);
    QAction* const secondItem = second->findChild<QAction*>(u"actKelimeyiAra"_s);
    ASSERT_NE(secondItem, nullptr);
    EXPECT_EQ(secondItem->text(), u"«defteri» kelimesini ara"_s);
    second->close();
}

TEST_F(RootLookup, DownAndPageDownTakeTheKeyboardIntoTheHeadwordList) {
    typeSearch(u"ka"_s);
    press(search(), Qt::Key_Return);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown}) {
        search().setFocus();
        press(search(), key);
        EXPECT_EQ(focused(), &headwords());
    }
    // Down again moves on in the list and shows that word.
    press(headwords(), Qt::Key_Down);
    EXPECT_EQ(headwords().selectedRow(), 2);
    // An empty list takes nothing.
    typeSearch(u"zzz"_s);
    press(search(), Qt::Key_Return);
    ASSERT_EQ(headwords().rowCount(), 0);
    press(search(), Qt::Key_Down);
    EXPECT_EQ(focused(), &search());
}

}  // namespace
}  // namespace kelamor::testing
