// Choosing the controls' colours from the desktop's palette.
#include "window/window_colours.h"

#include <algorithm>
#include <cmath>

namespace kelamor {

namespace {

// The smallest contrast of text with its background that WCAG's level AA allows for
// text of the lists' size.
constexpr double kReadableContrast = 4.5;

double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

QColor mixed(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QString buttonStyleSheet(const QColor& background, const QColor& text, const QColor& border,
                         const QColor& pressed) {
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: 1px solid %3; }"
               "QPushButton:pressed { background-color: %4; }"
               "QPushButton:focus { border: 1px solid %5; }")
        .arg(background.name(), text.name(), border.name(), pressed.name(), kDesignOrange.name());
}

// The design: the lists white with orange text, the button drawn in its own background
// colour, white, with black text.
ControlColours designColours() {
    return ControlColours{
        .listBase = Qt::white,
        .listText = kDesignOrange,
        .checkBoxes = std::nullopt,
        .buttonStyleSheet = QStringLiteral(
            "QPushButton { background-color: white; color: black; border: 1px solid #9a9a9a; }"
            "QPushButton:pressed { background-color: #e4e4e4; }"
            "QPushButton:focus { border: 1px solid #e47945; }"),
    };
}

// The check boxes stand on the navy background picture, not on the palette's window
// colour: their box keeps the palette's dark base and light check mark, and its frame,
// which styles draw from the window colour, is drawn from the light text colour instead,
// so that the box stands out from the picture.
QPalette darkCheckBoxes(const QPalette& desktop) {
    QPalette palette = desktop;
    const QColor text = desktop.color(QPalette::Active, QPalette::Text);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    return palette;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

ControlColours controlColoursFor(const QPalette& desktop) {
    if (!isDarkPalette(desktop)) {
        return designColours();
    }
    const QColor base = desktop.color(QPalette::Active, QPalette::Base);
    const QColor text = desktop.color(QPalette::Active, QPalette::Text);
    const QColor button = desktop.color(QPalette::Active, QPalette::Button);
    const QColor buttonText = desktop.color(QPalette::Active, QPalette::ButtonText);
    return ControlColours{
        .listBase = base,
        .listText = contrastRatio(kDesignOrange, base) >= kReadableContrast ? kDesignOrange : text,
        .checkBoxes = darkCheckBoxes(desktop),
        .buttonStyleSheet =
            buttonStyleSheet(button, buttonText, mixed(button, buttonText), button.lighter(130)),
    };
}

int DesignCheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                     const QWidget* widget) const {
    constexpr int kDesignBoxSize = 13;
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) {
        return kDesignBoxSize;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace kelamor
