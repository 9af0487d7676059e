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

#include <optional>
#include <utility>
#include <vector>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

// A dictd dictionary of the test's entries imported through the tool, in the real
// window.
class ImportedWindow : public ::testing::Test {
  protected:
    void open(const std::vector<std::pair<QString, QString>>& entries) {
        fixture_.emplace(entries);
        const QString output = fixture_->filePath(u"Kelamor.mdb"_s);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = runImport({fixture_->indexPath(), output}, outStream, errStream, false);
        errStream.flush();
        ASSERT_EQ(status, 0) << err.toStdString();
        installFontSubstitutions();
        window_.emplace(output);
        ASSERT_FALSE(window_->Form_Load().has_value());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window_));
        search_ = window_->findChild<QLineEdit*>(u"txtAranacak"_s);
        entries_ = window_->findChild<ListView*>(u"ListView2"_s);
        meaning_ = window_->findChild<QPlainTextEdit*>(u"txtAnlam"_s);
        ASSERT_TRUE(search_ != nullptr && entries_ != nullptr && meaning_ != nullptr);
    }

    QString lookUp(const QString& text) {
        search_->clear();
        testing::typeText(*search_, text);
        QTest::keyClick(search_, Qt::Key_Return);
        return meaning_->toPlainText();
    }

    // A click on an entry's row, where the user sees it.
    QString clickEntry(int row) {
        QTest::mouseClick(entries_->viewport(), Qt::LeftButton, {},
                          entries_->visualRect(entries_->model()->index(row - 1, 0)).center());
        return meaning_->toPlainText();
    }

    ListView& entries() { return *entries_; }

  private:
    std::optional<testing::DictdFixture> fixture_;
    std::optional<frmAra> window_;
    QLineEdit* search_ = nullptr;
    ListView* entries_ = nullptr;
    QPlainTextEdit* meaning_ = nullptr;
};

TEST_F(ImportedWindow, ShowsTheTagsLabelOnTheHeaderLine) {
    ASSERT_NO_FATAL_FAILURE(open({
        {u"çizmek"_s, u"çizmek //tʃizˈmek// <v>\n1. to draw 2.\nto sketch\n2. to cross out\n"_s},
        {u"çizgi"_s, u"Çizgi /tʃizˈɟi/ <n, fem>\nline\n"_s},
    }));
    // The tag's part of speech is a label of every sense of the entry.
    EXPECT_EQ(lookUp(u"çizmek"_s),
              u"çizmek :\n"
              "  fiil\n"
              "  1 )  to draw\n"
              "  2 )  ( fiil ) to sketch\n"
              "  3 )  ( fiil ) to cross out\n"_s);
    // Gender is a note of the headword, before its labels.
    EXPECT_EQ(lookUp(u"çizgi"_s), u"Çizgi :\n  dişil isim\n  1 )  line\n"_s);
}

TEST_F(ImportedWindow, EachSenseShowsOnlyItsOwnLabelsAndPhrasesAreEntries) {
    ASSERT_NO_FATAL_FAILURE(open({
        {u"hold"_s,
         u"hold /hˈoʊld/\n1. (held) tutmak\n2. (huk.) hükmetmek\n3. kavramak. "
         "hold on beklemek\n4. dayanmak\n"_s},
        {u"hold"_s, u"hold /hˈoʊld/\n1. tutamak\n"_s},
        {u"held"_s, u"held\ntuttu\n"_s},
        {u"on"_s, u"on\nüstünde\n"_s},
    }));
    // The forms stand on the header line; the sense after a labelled one shows none;
    // the second entry's senses follow the first's.
    EXPECT_EQ(lookUp(u"hold"_s),
              u"hold :\n"
              "  held\n"
              "  1 )  tutmak\n"
              "  2 )  ( huk. ) hükmetmek\n"
              "  3 )  kavramak\n"
              "  4 )  tutamak\n"_s);
    ASSERT_EQ(entries().rowCount(), 2);
    EXPECT_EQ(entries().rowText(2), u"hold on"_s);
    EXPECT_EQ(clickEntry(2), u"hold on :\n  1 )  beklemek\n  2 )  dayanmak\n"_s);
}

}  // namespace
}  // namespace kelamor
