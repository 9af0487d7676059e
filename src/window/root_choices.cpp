// The list of other roots: two columns without a header, sized to its rows, raised
// over the controls under the search box.
#include "window/root_choices.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <memory>

namespace kelamor {

namespace {

// Rows shown without scrolling; a longer list scrolls.
constexpr int kVisibleRows = 8;
// The widest the list gets, in pixels, whatever its columns ask for; with the horizontal scroll
// bar off, what lies beyond it cannot be scrolled to.
constexpr int kMaximumWidth = 420;

}  // namespace

RootChoices::RootChoices(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("lstKokler"));
    setAccessibleName(QStringLiteral("Başka kökler"));
    setToolTip(QStringLiteral(
        "Sözün başka olası kökleri; oklarla seçin, Enter ile arayın, Esc ile kapatın"));
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A stretched last section would take up the spare width, and columnWidth(1) in offer() would
    // no longer be what the text needs.
    header()->setStretchLastSection(false);
    setVisible(false);
    // The text comes from column 0 whichever column was clicked, so a click on the analysis also
    // sends the headword.
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Q_EMIT chosen(item->text(0)); });
}

void RootChoices::offer(const std::vector<roots::RootCandidate>& candidates,
                        const QWidget& anchor) {
    clear();
    if (candidates.empty()) {
        setVisible(false);
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const roots::RootCandidate& candidate : candidates) {
        auto item = std::make_unique<QTreeWidgetItem>(
            QStringList{candidate.headword,
                        candidate.analysis == candidate.headword ? QString() : candidate.analysis});
        // The analysis is drawn fainter than the headword, and stays empty where it would only
        // repeat it.
        item->setForeground(1, palette().color(QPalette::PlaceholderText));
        item->setToolTip(1, candidate.analysis);
        items << item.release();  // the tree takes them
    }
    addTopLevelItems(items);
    setCurrentItem(topLevelItem(0));
    resizeColumnToContents(0);
    resizeColumnToContents(1);
    // Wide enough for both columns, never narrower than the search box; as tall as its
    // rows up to the rows it shows.
    const int frame = 2 * frameWidth();
    // Columns of 90 and 140 with a frame of 2 ask for 240: under an anchor 300 wide the list is
    // 300 wide, and columns asking for 500 get 420.
    const int width =
        std::clamp(columnWidth(0) + columnWidth(1) + frame + 8, anchor.width(), kMaximumWidth);
    const int rows = std::min(static_cast<int>(candidates.size()), kVisibleRows);
    if (static_cast<int>(candidates.size()) > kVisibleRows) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // A child's geometry is in its parent's coordinates, so the anchor's lower left corner is
    // mapped there; mapTo() needs that parent to be an ancestor of the anchor.
    const QPoint below = anchor.mapTo(parentWidget(), QPoint(0, anchor.height()));
    setGeometry(below.x(), below.y(), width, rows * rowHeight() + frame);
    raise();
    setVisible(true);
}

void RootChoices::enter() {
    if (topLevelItemCount() > 0 && currentItem() == nullptr) {
        setCurrentItem(topLevelItem(0));
    }
    setFocus(Qt::OtherFocusReason);
}

QString RootChoices::headwordAt(int row) const {
    // A row out of range gives a null item, hence an empty string.
    const QTreeWidgetItem* item = topLevelItem(row);
    return item == nullptr ? QString() : item->text(0);
}

void RootChoices::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const QTreeWidgetItem* item = currentItem()) {
                Q_EMIT chosen(item->text(0));
            }
            // Enter stops here even without a current row, so the base class never acts on it.
            return;
        case Qt::Key_Escape:
            Q_EMIT closedByKey();
            return;
        case Qt::Key_Up:
            // Without a current row the index is -1, which also leaves the list.
            if (currentIndex().row() <= 0) {
                Q_EMIT leftAtTop();
                return;
            }
            break;
        default:
            break;
    }
    QTreeWidget::keyPressEvent(event);
}

int RootChoices::rowHeight() const {
    const int measured = topLevelItemCount() > 0 ? sizeHintForRow(0) : 0;
    // Falls back on the font's height when there is no row to measure or the view gives no
    // positive hint.
    return measured > 0 ? measured : fontMetrics().height() + 4;
}

}  // namespace kelamor
