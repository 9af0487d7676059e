// An imported JSON Lines dictionary in the real window: a noun borrowed from Arabic,
// looked up by typing, shows every part of the meaning text.
#include "import/import_command.h"
#include "jsonl_fixture.h"
#include "support/typing.h"
#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Runs runImport on a JSON Lines file, opens the resulting .mdb in a real frmAra and types a word,
// then compares the whole meaning box. Each step relies on the one before: the import must return
// 0, Form_Load must succeed before the window is shown, and the window must be active before keys
// are sent to its search box.
TEST(ImportedDictionaryInTheWindow, ShowsTheBorrowedNounWithSuffixOriginLabelsAndExamples) {
    const JsonLinesFolder folder;
    const QString input = folder.write(u"tr-extract.jsonl"_s, englishEditionLines());
    const QString output = folder.filePath(u"Kelamor.mdb"_s);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ASSERT_EQ(runImport({input, output}, outStream, errStream), 0) << err.toStdString();

    installFontSubstitutions();
    frmAra window(output);
    ASSERT_FALSE(window.Form_Load().has_value());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Connected before the first key, so a refresh during typing or on Enter is counted.
    QSignalSpy lookups(&window, &frmAra::lookupRefreshed);

    auto* search = window.findChild<QLineEdit*>(u"txtAranacak"_s);
    ASSERT_NE(search, nullptr);
    search->setFocus();
    typeText(*search, u"kitap"_s);
    QTest::keyClick(search, Qt::Key_Return);
    // There is no wait here: the lookup must have refreshed by the time keyClick returns.
    ASSERT_FALSE(lookups.isEmpty());

    const auto* meaning = window.findChild<QPlainTextEdit*>(u"txtAnlam"_s);
    ASSERT_NE(meaning, nullptr);
    // An exact comparison, so order, indentation and line ends count too; the example sentences
    // stand unindented below their numbered senses.
    EXPECT_EQ(meaning->toPlainText(),
              u"kitap, -bı :\n"
              u"  isim\n"
              u"  Arapça\n"
              u"  1 )  a bound set of printed pages\n"
              u"Kitabı rafın en üstüne koydu.\n"
              u"  2 )  ( isim mecaz ) one part of a long written work\n"
              u"Romanın ikinci kitabı daha kısa.\n"
              u"  3 )  ( isim eskimiş argo din ) a holy scripture\n"_s);
}

}  // namespace
}  // namespace kelamor::testing
