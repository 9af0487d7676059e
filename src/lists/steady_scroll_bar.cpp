// The scroll bar that repaints only when its look changes, and its banded style.
#include "lists/steady_scroll_bar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace kelamor {

namespace {

// Qt's raster painter hands every fill of more than 95 rows to its thread pool in
// pieces. A scroll bar has a few thousand pixels, and the hand-over to the threads and
// back costs several times what the fill does: a bar of 295 rows took about 300 µs to
// draw whole and 80 µs a band at a time. So a tall bar is drawn in bands of rows, each
// clipped to its band, and no fill of it is that tall.
class BandedScrollBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        constexpr int kRowsFilledInOneThread = 95;
        const qreal pixelRatio = painter->device()->devicePixelRatio();
        const int bandRows =
            std::max(1, static_cast<int>(std::floor(kRowsFilledInOneThread / pixelRatio)));
        const QRect area = option->rect;
        if (control != CC_ScrollBar || area.height() <= bandRows) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        for (int top = area.top(); top <= area.bottom(); top += bandRows) {
            painter->save();
            painter->setClipRect(QRect(area.left(), top, area.width(), bandRows),
                                 Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            painter->restore();
        }
    }
};

}  // namespace

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent),
      // A style of the application's kind of its own: a proxy given the application's
      // style object would take that object over.
      bandedStyle_(std::make_unique<BandedScrollBarStyle>(QApplication::style()->name())) {
    setStyle(bandedStyle_.get());
}

SteadyScrollBar::~SteadyScrollBar() {
    // The bar must not be left with a style that is about to go.
    setStyle(nullptr);
}

SteadyScrollBar::Look SteadyScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return Look{
        .handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                          this),
        .scrolls = option.maximum > option.minimum,
        .atMinimum = option.sliderValue == option.minimum,
        .atMaximum = option.sliderValue == option.maximum,
    };
}

void SteadyScrollBar::sliderChange(SliderChange change) {
    // A moved value repaints at once, with the scroll bar's own handling (it may stop a
    // held page step).
    if (change == SliderValueChange) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The range and the page step change in steps (a refilled text box goes through an
    // empty document first), so whether the look changed is decided once they have
    // settled: after the handler that changed them, before the frame it asked for.
    if (!lookCheckQueued_) {
        lookCheckQueued_ = true;
        QMetaObject::invokeMethod(this, &SteadyScrollBar::repaintIfLookChanged,
                                  Qt::QueuedConnection);
    }
}

void SteadyScrollBar::repaintIfLookChanged() {
    lookCheckQueued_ = false;
    if (!painted_ || look() != *painted_) {
        update();
    }
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // Only a paint of the whole bar shows the look everywhere.
    const bool whole = (QRegion(rect()) - event->region()).isEmpty();
    painted_ = whole ? std::optional(look()) : std::nullopt;
}

void useSteadyScrollBars(QAbstractScrollArea& area) {
    // The area copies the range, the value and the steps of the bar it replaces, and
    // deletes that one.
    area.setVerticalScrollBar(std::make_unique<SteadyScrollBar>(Qt::Vertical).release());
    area.setHorizontalScrollBar(std::make_unique<SteadyScrollBar>(Qt::Horizontal).release());
}

}  // namespace kelamor
