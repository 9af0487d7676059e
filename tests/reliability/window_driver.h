// The real window offscreen on one dictionary file, driven as a user drives it (typing,
// Enter, clicks on rows, the mode box), with checks that its views hang together.
#pragma once

#include "platform/steps.h"
#include "support/controls.h"
#include "support/printers.h"
#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelamor::testing {

// A text as the meaning box shows it (its line breaks as the box keeps them).
inline QString asShown(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    return document.toPlainText();
}

class WindowDriver {
  public:
    explicit WindowDriver(const QString& path) : window_(makeWindow(path)) {}

    // The load; the window shows only when it succeeds, as at the program's start.
    std::optional<QString> load() {
        std::optional<QString> failure = window_->Form_Load();
        if (!failure) {
            window_->show();
            static_cast<void>(QTest::qWaitForWindowExposed(window_.get()));
        }
        return failure;
    }

    // Types nothing new: sets the search text and presses Enter in the box.
    void lookUp(const QString& searchText) {
        QLineEdit& search = control<QLineEdit>("txtAranacak");
        search.setText(searchText);
        QTest::keyClick(&search, Qt::Key_Return);
    }

    void clickRow(ListView& list, int index) {
        const QRect cell = list.visualRect(list.model()->index(index - 1, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    }

    void clickModeBox() {
        QCheckBox& box = control<QCheckBox>("chkAra");
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
    }

    ListView& headwords() { return control<ListView>("ListView1"); }
    ListView& entries() { return control<ListView>("ListView2"); }
    QString meaning() { return control<QPlainTextEdit>("txtAnlam").toPlainText(); }
    frmAra& window() { return *window_; }

    // What holds after any action on any file: the headword list keeps to its limit,
    // the entry list lists the selected headword's entries, and the meaning text begins
    // with the selected entry's title line.
    void expectViewsHangTogether(const std::string& after) {
        ListView& words = headwords();
        ListView& rows = entries();
        EXPECT_LE(words.rowCount(), 20) << after;
        const std::optional<int> word = selectedRow(words);
        if (words.rowCount() > 0) {
            EXPECT_TRUE(word.has_value()) << after << ": no headword is selected";
        }
        // A headword that was listed without its word id has nothing to look up, and
        // the entry list keeps what it had.
        const QString wordId = word ? words.subItemText(*word, 1) : QString();
        if (!wordId.isEmpty()) {
            for (int i = 1; i <= rows.rowCount(); ++i) {
                ASSERT_EQ(rows.subItemText(i, 1), wordId) << after << ": entry row " << i;
            }
        }
        if (const std::optional<int> entry = selectedRow(rows)) {
            const QString title = asShown(rows.rowText(*entry) + QStringLiteral(" :"));
            EXPECT_TRUE(meaning().startsWith(title))
                << after << ": the meaning does not begin with the title line of the "
                << "selected entry " << rows.rowText(*entry).left(60).toStdString();
        }
    }

    // Clicks the first few rows of both lists, and the mode box there and back, each
    // followed by the checks above.
    void browse(const std::string& after) {
        for (int i = 1; i <= std::min(3, headwords().rowCount()); ++i) {
            clickRow(headwords(), i);
            expectViewsHangTogether(after + ", click on headword " + std::to_string(i));
        }
        for (int i = 1; i <= std::min(3, entries().rowCount()); ++i) {
            clickRow(entries(), i);
            expectViewsHangTogether(after + ", click on entry " + std::to_string(i));
        }
        clickModeBox();
        expectViewsHangTogether(after + ", all-entries mode");
        clickModeBox();
        expectViewsHangTogether(after + ", back to the headword mode");
    }

  private:
    static std::unique_ptr<frmAra> makeWindow(const QString& path) {
        // The fonts of the design are substituted before the window asks for them.
        installFontSubstitutions();
        return std::make_unique<frmAra>(path);
    }

    template <class T>
    T& control(const char* name) {
        return testing::control<T>(*window_, name);
    }

    std::unique_ptr<frmAra> window_;
};

}  // namespace kelamor::testing
