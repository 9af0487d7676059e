// The colours of the window's own controls under the desktop's palette: under a light
// palette exactly the design's (white lists with orange text, a white button), under a
// dark one the palette's own, with the design's orange kept where it can be read.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <QString>

#include <optional>

namespace kelamor {

// The design's colour of the lists' text.
inline constexpr QColor kDesignOrange{228, 121, 69};

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// A palette is dark when its window colour is: the lightness of a desktop's dark theme
// is far below the middle, and of a light one far above it.
bool isDarkPalette(const QPalette& palette);

struct ControlColours {
    QColor listBase;
    QColor listText;
    // The check boxes' palette; none: the desktop's, as the design has them.
    std::optional<QPalette> checkBoxes;
    QString buttonStyleSheet;
};

ControlColours controlColoursFor(const QPalette& desktop);

// The application's style with the check box drawn at the design's size, 13 pixels, which
// is the size of the window's check boxes: most styles draw a larger box, whose right and
// bottom edges the window then cuts off. Under the design's palette the white box shows
// without them; under a dark one its frame alone sets it off from the background picture.
class DesignCheckBoxStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

}  // namespace kelamor
