// The window as a Turkish user runs it: the whole program under tr_TR.UTF-8, with Qt's
// own texts loaded as the program loads them at start.
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/qt_test_runner.h"
#include "support/typing.h"
#include "window/application_setup.h"
#include "window/frm_ara.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

class TurkishWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QLocale().name(), u"tr_TR"_s);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_FALSE(loadFailure.has_value()) << loadFailure->toStdString();
    }

    // The texts of the menu a right click on the control opens, without their
    // accelerator marks and shortcuts. A scrolling box takes the click on its viewport.
    static QStringList contextMenuTexts(QWidget& control) {
        auto* const scrolling = qobject_cast<QAbstractScrollArea*>(&control);
        QWidget& clicked = scrolling != nullptr ? *scrolling->viewport() : control;
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                                clicked.mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(&clicked, &click);
        QMenu* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return {};
        }
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
        menu->close();
        return texts;
    }

    const QtTranslations translations = setUpApplication();
    const FixtureDictionary fixture = FixtureDictionary::withData(
        wordRow(u"ısırgan"_s, u"1"_s, u"0"_s) + wordRow(u"iğde"_s, u"2"_s, u"0"_s) +
        wordRow(u"İstanbul"_s, u"3"_s, u"0"_s) +
        simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"dalı yakan bir ot"_s) +
        simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s, u"bir ağaç"_s) +
        simpleSense(u"3"_s, u"0"_s, 1, u"özel"_s, u"bir şehir"_s));
    frmAra window{fixture.path()};
    const std::optional<QString> loadFailure = window.Form_Load();
};

TEST_F(TurkishWindow, TheTextBoxesContextMenusAreInTurkish) {
    ASSERT_TRUE(translations.loaded()) << "Qt's Turkish catalogue was not found";
    for (const char* name : {"txtAranacak", "txtAnlam"}) {
        SCOPED_TRACE(name);
        const QStringList texts = contextMenuTexts(control<QWidget>(window, name));
        EXPECT_TRUE(texts.contains(u"Kopyala"_s)) << texts.join(u", ").toStdString();
        EXPECT_TRUE(texts.contains(u"Tümünü Seç"_s)) << texts.join(u", ").toStdString();
        EXPECT_FALSE(texts.contains(u"Copy"_s));
    }
}

TEST_F(TurkishWindow, LooksUpTheDottedAndDotlessI) {
    // The Turkish i's are four letters in two pairs; ı comes before i in the alphabet.
    QLineEdit& search = control<QLineEdit>(window, "txtAranacak");
    typeText(search, u"ı"_s);
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_EQ(rowTexts(control<ListView>(window, "ListView1")),
              QStringList({u"ısırgan"_s, u"iğde"_s, u"İstanbul"_s}));
    EXPECT_TRUE(control<QPlainTextEdit>(window, "txtAnlam").toPlainText().contains(u"ot"_s));
}

}  // namespace
}  // namespace kelamor::testing

int main(int argc, char* argv[]) {
    return kelamor::testing::runQtTests(argc, argv, "tr_TR.UTF-8");
}
