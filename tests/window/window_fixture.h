// The real window offscreen on a fixture dictionary: the fixture the window tests share.
#pragma once

#include "shown_window.h"
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/typing.h"
#include "window/frm_ara.h"
#include "window/open_failure.h"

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

using namespace Qt::StringLiterals;

// Words elma (1, with entries), erik (2), ev (3, with entries) and a few after them.
inline QString windowFixture() {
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
        openShownWindow(window, fixture.path());
        if (HasFatalFailure()) {
            return;
        }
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

}  // namespace kelamor::testing
