// A scroll bar that repaints only when what it draws has changed, and draws a tall bar
// without Qt's painting threads.
//
// A view sets its scroll bar's range and page step anew whenever its contents change, and
// a scroll bar repaints at every such change, even when it ends where it began: a text
// box that is refilled goes through an empty document and back, and its page step
// follows the number of lines, which changes nothing on the screen while there is
// nothing to scroll.
#pragma once

#include <QRect>
#include <QScrollBar>

#include <memory>
#include <optional>

class QAbstractScrollArea;
class QProxyStyle;

namespace kelamor {

class SteadyScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~SteadyScrollBar() override;

  protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the range, the page step and the value decide of the picture: where the
    // handle is and how long, and whether either end is reached (a style may grey out the
    // arrow that points past it).
    struct Look {
        QRect handle;
        bool scrolls = false;
        bool atMinimum = false;
        bool atMaximum = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look look() const;
    void repaintIfLookChanged();

    // The application's style, drawing the bar in bands of rows (see the .cpp).
    std::unique_ptr<QProxyStyle> bandedStyle_;
    // The look of the last paint of the whole bar; none when a part was painted since.
    std::optional<Look> painted_;
    bool lookCheckQueued_ = false;
};

// Gives the scroll area steady scroll bars in both directions, each set as the old one
// was (the area owns them, as it owned the old ones).
void useSteadyScrollBars(QAbstractScrollArea& area);

}  // namespace kelamor
