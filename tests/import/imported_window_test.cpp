// A dictionary converted by kelamor-import, shown in the real window: the labels of a
// tagged header stand on the meaning's header line, the senses hold no header, each
// sense shows only its own labels, and a phrase inside a sense is an entry of its own.
#include "dictd_fixture.h"
#include "import/import_command.h"
#include "lists/list_view.h"
#include "support/typing.h"
#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

TEST(ImportedWindow, ShowsTheTagsLabelOnTheHeaderLine) {
    const testing::DictdFixture fixture({
        {u"çizmek"_s, u"çizmek //tʃizˈmek// <v>\n1. to draw 2.\nto sketch\n2. to cross out\n"_s},
        {u"çizgi"_s, u"Çizgi /tʃizˈɟi/ <n, fem>\nline\n"_s},
    });
    const QString output = fixture.filePath(u"Kelamor.mdb"_s);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runImport({fixture.indexPath(), output}, outStream, errStream, false);
    errStream.flush();
    ASSERT_EQ(status, 0) << err.toStdString();

    installFontSubstitutions();
    frmAra window(output);
    ASSERT_FALSE(window.Form_Load().has_value());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* search = window.findChild<QLineEdit*>(u"txtAranacak"_s);
    auto* meaning = window.findChild<QPlainTextEdit*>(u"txtAnlam"_s);
    ASSERT_TRUE(search != nullptr && meaning != nullptr);
    const auto lookUp = [&](const QString& text) {
        search->clear();
        testing::typeText(*search, text);
        QTest::keyClick(search, Qt::Key_Return);
        return meaning->toPlainText();
    };
    // The first sense's labels go on into the brackets of the senses after it.
    EXPECT_EQ(lookUp(u"çizmek"_s),
              u"çizmek :\n"
              "  fiil\n"
              "  1 )  to draw\n"
              "  2 )  ( fiil ) to sketch\n"
              "  3 )  ( fiil ) to cross out\n"_s);
    // Gender is a note of the headword, before its labels.
    EXPECT_EQ(lookUp(u"çizgi"_s), u"Çizgi :\n  dişil isim\n  1 )  line\n"_s);
}

TEST(ImportedWindow, EachSenseShowsOnlyItsOwnLabelsAndPhrasesAreEntries) {
    const testing::DictdFixture fixture({
        {u"hold"_s,
         u"hold /hˈoʊld/\n1. (held) tutmak\n2. (huk.) hükmetmek\n3. kavramak. "
         "hold on beklemek\n4. dayanmak\n"_s},
        {u"hold"_s, u"hold /hˈoʊld/\n1. tutamak\n"_s},
        {u"held"_s, u"held\ntuttu\n"_s},
        {u"on"_s, u"on\nüstünde\n"_s},
    });
    const QString output = fixture.filePath(u"Kelamor.mdb"_s);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ASSERT_EQ(runImport({fixture.indexPath(), output}, outStream, errStream, false), 0);

    installFontSubstitutions();
    frmAra window(output);
    ASSERT_FALSE(window.Form_Load().has_value());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* search = window.findChild<QLineEdit*>(u"txtAranacak"_s);
    auto* entries = window.findChild<ListView*>(u"ListView2"_s);
    auto* meaning = window.findChild<QPlainTextEdit*>(u"txtAnlam"_s);
    ASSERT_TRUE(search != nullptr && entries != nullptr && meaning != nullptr);
    testing::typeText(*search, u"hold"_s);
    QTest::keyClick(search, Qt::Key_Return);
    // The forms stand on the header line; the sense after a labelled one shows none;
    // the second entry's senses follow the first's.
    EXPECT_EQ(meaning->toPlainText(),
              u"hold :\n"
              "  held\n"
              "  1 )  tutmak\n"
              "  2 )  ( huk. ) hükmetmek\n"
              "  3 )  kavramak\n"
              "  4 )  tutamak\n"_s);
    ASSERT_EQ(entries->rowCount(), 2);
    EXPECT_EQ(entries->rowText(2), u"hold on"_s);
    // A click on the phrase's row, where the user sees it.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                      entries->visualRect(entries->model()->index(1, 0)).center());
    EXPECT_EQ(meaning->toPlainText(), u"hold on :\n  1 )  beklemek\n  2 )  dayanmak\n"_s);
}

}  // namespace
}  // namespace kelamor
