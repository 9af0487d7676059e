// The window's colours under the desktop's palette, read from its picture: under a light
// palette the design's (white lists with orange text, a white button), under a dark one
// the palette's, with the orange kept where it is readable, and check boxes that stand
// out from the background picture; and a switch of palette while the window is open.
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "support/typing.h"
#include "window/frm_ara.h"
#include "window/window_colours.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Colours in failures as #rrggbb.
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// A dark desktop palette, as dark themes give it, with the lists' base of `base`.
QPalette darkPalette(const QColor& base) {
    QPalette palette(QColor(0x35, 0x35, 0x35));  // window and button colours
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base.lighter(110));
    palette.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    palette.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    palette.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// The application's palette for one scope.
class DesktopPalette {
  public:
    explicit DesktopPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

  private:
    const QPalette saved_ = QApplication::palette();
};

// The window on a few words after a lookup, so that the lists hold rows.
class ShownWindow {
  public:
    ShownWindow()
        : fixture_(FixtureDictionary::withData(
              wordRow(u"elma"_s, u"1"_s, u"0"_s) + wordRow(u"erik"_s, u"2"_s, u"0"_s) +
              wordRow(u"eşek"_s, u"3"_s, u"0"_s) +
              simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"bir meyve"_s) +
              simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s, u"mor meyve"_s))),
          window_(std::make_unique<frmAra>(fixture_.path())) {
        EXPECT_FALSE(window_->Form_Load().has_value());
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        auto& search = *window_->findChild<QLineEdit*>(u"txtAranacak"_s);
        typeText(search, u"e"_s);
        QTest::keyClick(&search, Qt::Key_Return);
    }

    QImage picture() const {
        QCoreApplication::processEvents();
        return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

  private:
    FixtureDictionary fixture_;
    std::unique_ptr<frmAra> window_;
};

// Places in the window's picture (the design's geometry).
constexpr QPoint kHeadwordListBelowRows{60, 350};
constexpr QRect kHeadwordRows{10, 90, 130, 40};  // the rows after the selected first one
constexpr QPoint kInsideButton{364, 36};
// The four edges of chkAra's box (13 pixels from 120, 24), each with the background
// picture just outside it.
constexpr QPoint kCheckBoxEdges[][2] = {
    {{120, 30}, {117, 30}}, {{132, 30}, {135, 30}}, {{126, 24}, {126, 21}}, {{126, 36}, {126, 39}}};

int pixelsOf(const QImage& picture, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The lowest contrast of the check box's four edges with the picture behind them.
double checkBoxContrast(const QImage& picture) {
    double lowest = 21;
    for (const auto& [edge, outside] : kCheckBoxEdges) {
        lowest =
            std::min(lowest, contrastRatio(picture.pixelColor(edge), picture.pixelColor(outside)));
    }
    return lowest;
}

struct PaletteCase {
    const char* name;
    std::optional<QPalette> desktop;  // none: the platform's own, light
    QColor listBase;
    QColor listText;
    QColor button;
};

class WindowPalette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(WindowPalette, ListsCheckBoxesAndButtonFollowIt) {
    const PaletteCase& c = GetParam();
    const DesktopPalette desktop(c.desktop.value_or(QApplication::palette()));
    const ShownWindow window;
    const QImage picture = window.picture();

    EXPECT_EQ(picture.pixelColor(kHeadwordListBelowRows), c.listBase);
    EXPECT_GT(pixelsOf(picture, kHeadwordRows, c.listText), 20) << "the rows' text";
    EXPECT_EQ(picture.pixelColor(kInsideButton), c.button);
    const double contrast = checkBoxContrast(picture);
    ::testing::Test::RecordProperty("checkBoxContrast",
                                    QString::number(contrast, 'f', 2).toStdString());
    EXPECT_GE(contrast, 3.0) << "the check box is lost against the background picture";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowPalette,
    ::testing::Values(PaletteCase{"light", std::nullopt, Qt::white, kDesignOrange, Qt::white},
                      // Orange on a base this dark has a contrast of 5.6: it stays.
                      PaletteCase{"dark", darkPalette(QColor(0x1e, 0x1e, 0x1e)),
                                  QColor(0x1e, 0x1e, 0x1e), kDesignOrange,
                                  QColor(0x35, 0x35, 0x35)},
                      // On this lighter base only 3.2: the palette's text colour takes its place.
                      PaletteCase{"dark_grey", darkPalette(QColor(0x45, 0x45, 0x45)),
                                  QColor(0x45, 0x45, 0x45), QColor(0xe6, 0xe6, 0xe6),
                                  QColor(0x35, 0x35, 0x35)}),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

TEST(WindowPaletteSwitch, FollowsTheDesktopAndComesBackToTheDesign) {
    const ShownWindow window;
    const QImage light = window.picture();
    {
        const DesktopPalette dark(darkPalette(QColor(0x1e, 0x1e, 0x1e)));
        EXPECT_EQ(window.picture().pixelColor(kHeadwordListBelowRows), QColor(0x1e, 0x1e, 0x1e));
    }
    EXPECT_EQ(window.picture(), light) << "the design's picture is not back, pixel for pixel";
}

TEST(ContrastRatio, IsWcagsFormula) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // The design's orange on the design's white lists: below AA, as the design has it.
    EXPECT_NEAR(contrastRatio(kDesignOrange, Qt::white), 2.95, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

}  // namespace
}  // namespace kelamor::testing
