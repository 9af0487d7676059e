// The list view: the list model shown by a QTreeView in report style, and the list's
// operations on it.
#include "lists/list_view.h"

#include "lists/steady_scroll_bar.h"
#include "platform/steps.h"
#include "platform/turkish_order.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <string>
#include <utility>

namespace kelamor {

namespace {

// The part of a cell's text that its width can show: every character a cell shows takes
// at least a pixel, so a text longer than twice the width in characters (and a little
// more, for marks that take none) is cut, and only the cut part is ever measured, shaped
// or painted. A headword of a hundred mebibytes then costs what one of a few words does;
// measured whole, it took Qt's text shaping seconds and, past its limits, crashed it.
QString shownPart(const QString& text, int width) {
    const qsizetype most = 2 * static_cast<qsizetype>(std::max(width, 0)) + 16;
    if (text.size() <= most) {
        return text;
    }
    qsizetype cut = most;
    if (text[cut].isLowSurrogate()) {
        --cut;  // never half a character
    }
    // The ellipsis says that the text goes on, also where the cut part happens to fit.
    return text.left(cut) + QChar(0x2026);
}

// Paints a cell as the style's own item painting does for a row of plain text (the
// highlight of the selected row, the text elided at the right, the focus frame), without
// the style's general layout of check box, icon and text, which lays out and shapes each
// text three times over and was most of what repainting a list cost.
class CellPainter : public QStyledItemDelegate {
  public:
    void paint(QPainter* painter, const QStyleOptionViewItem& given,
               const QModelIndex& index) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        const QWidget* const widget = option.widget;
        const QStyle* const style = widget != nullptr ? widget->style() : QApplication::style();
        const bool enabled = option.state & QStyle::State_Enabled;
        const QPalette::ColorGroup group = !enabled ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active)
                                               ? QPalette::Normal
                                               : QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;

        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        if (!option.text.isEmpty()) {
            // A cell without check box or icon is all text; asking the style for the
            // text's place would lay the text out once more.
            const QRect textRect = option.rect;
            const int margin =
                style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            const QRect room = textRect.adjusted(margin, 0, -margin, 0);
            const QFontMetrics& metrics = option.fontMetrics;
            const QString part = shownPart(option.text, room.width());
            const QString shown = metrics.horizontalAdvance(part) > room.width()
                                      ? metrics.elidedText(part, option.textElideMode, room.width())
                                      : part;
            painter->save();
            painter->setClipRect(textRect, Qt::IntersectClip);
            painter->setFont(option.font);
            painter->setPen(
                option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            const int baseline =
                room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
            painter->drawText(QPoint(room.left(), baseline), shown);
            painter->restore();
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    // The size of a cell, from the part of its text that its column can show: the view
    // asks it of its first row for the height of every row.
    QSize sizeHint(const QStyleOptionViewItem& given, const QModelIndex& index) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        const QWidget* const widget = option.widget;
        const QStyle* const style = widget != nullptr ? widget->style() : QApplication::style();
        const auto* const view = qobject_cast<const QTreeView*>(widget);
        const int width = view != nullptr ? view->columnWidth(index.column()) : option.rect.width();
        option.text = shownPart(option.text, width);
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), widget);
    }
};

QFont listFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    // Latin text needs no shaping; without it each cell is laid out in a fraction of the
    // time, which is most of what repainting a list after a lookup costs. Kerning goes
    // with it, as the design's font never had any.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

ListView::ListView(std::vector<ListColumn> columns, RedrawLock& redrawLock, QWidget* parent)
    : QTreeView(parent),
      model_(std::make_unique<ListModel>(std::move(columns))),
      redrawLock_(redrawLock) {
    if (model_->listColumns().empty()) {
        fail("a list needs at least one column");
    }
    setModel(model_.get());
    cellPainter_ = std::make_unique<CellPainter>();
    setItemDelegate(cellPainter_.get());

    // Report style: a flat table of whole rows, one selected at a time, never edited and
    // never sorted from a header.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Only the columns that show are in the view; a first column without a width is
    // there for the selection, and hidden.
    for (int column = 0; column < model_->columnCount(); ++column) {
        const auto listColumn = static_cast<std::size_t>(model_->listColumnOf(column));
        const int width = model_->listColumns()[listColumn].width;
        if (width <= 0) {
            setColumnHidden(column, true);
        } else {
            setColumnWidth(column, width);
        }
    }

    // A fill sets the range anew from nothing, which would repaint the scroll bars at
    // every lookup; these repaint only when they look different. The view hears of the
    // new bars as it heard of the old ones.
    useSteadyScrollBars(*this);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &ListView::verticalScrollbarAction);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &ListView::horizontalScrollbarAction);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this,
            &ListView::verticalScrollbarValueChanged);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            &ListView::horizontalScrollbarValueChanged);

    setFont(listFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, QColor(228, 121, 69));
    setPalette(colours);

    // The search box comes first in the tab order; the lists take the focus from a click
    // or from code only.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setMouseTracking(true);

    // A press already selects the row, so that is when the handlers hear of it, also
    // when the button comes up elsewhere.
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { Q_EMIT itemClick(index.row() + 1); });
}

ListView::~ListView() {
    // Detach before the model and the cell painter go, so that the view never sees either
    // half-destroyed.
    setModel(nullptr);
    setItemDelegate(nullptr);
}

int ListView::checkedRow(int index) const {
    if (index < 1 || index > rowCount()) {
        fail("no list row " + std::to_string(index));
    }
    return index - 1;
}

int ListView::checkedSubItem(int n) const {
    if (n < 1 || n >= columnCount()) {
        fail("no sub-item " + std::to_string(n));
    }
    return n;
}

void ListView::clearRows() {
    model_->clear();
}

int ListView::addRow(const QString& text) {
    model_->append(text);
    const int index = rowCount();
    if (index == 1) {
        selectFirstRow();
    }
    return index;
}

int ListView::addRowsFrom(int count, std::unique_ptr<ListRowSource> source) {
    const bool wasEmpty = rowCount() == 0;
    model_->appendFromSource(count, std::move(source));
    if (wasEmpty && rowCount() > 0) {
        selectFirstRow();
    }
    return rowCount();
}

void ListView::selectFirstRow() {
    // Under the redraw lock the list is being rebuilt: its new rows are laid out once at
    // the end and painted in the frame that follows. What the view does on hearing of a
    // new current row (the rectangles of the rows to repaint, the scroll that shows the
    // row) would lay the list out for this one row on the way. So the view is not told: the
    // selection model holds the selection, the list is scrolled to where showing its first row puts
    // it, and the whole list is repainted. Assistive tools hear of the current row from the view,
    // so while one listens the view is told as ever.
    if (!redrawLock_.holds(*this) || QAccessible::isActive()) {
        selectRow(1);
        return;
    }
    {
        const QSignalBlocker unheard(selectionModel());
        selectRow(1);
    }
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    viewport()->update();
}

int ListView::rowCount() const {
    return model_->rowCount();
}

int ListView::columnCount() const {
    return static_cast<int>(model_->listColumns().size());
}

QString ListView::rowText(int index) const {
    return model_->cell(checkedRow(index), 0).text;
}

void ListView::setRowText(int index, const QString& text) {
    model_->setCellText(checkedRow(index), 0, text);
}

QString ListView::rowTag(int index) const {
    return model_->cell(checkedRow(index), 0).tag;
}

void ListView::setRowTag(int index, const QString& tag) {
    model_->setCellTag(checkedRow(index), 0, tag);
}

QString ListView::subItemText(int index, int n) const {
    return model_->cell(checkedRow(index), checkedSubItem(n)).text;
}

void ListView::setSubItemText(int index, int n, const QString& text) {
    model_->setCellText(checkedRow(index), checkedSubItem(n), text);
}

QString ListView::subItemTag(int index, int n) const {
    return model_->cell(checkedRow(index), checkedSubItem(n)).tag;
}

void ListView::setSubItemTag(int index, int n, const QString& tag) {
    model_->setCellTag(checkedRow(index), checkedSubItem(n), tag);
}

void ListView::visitColumnCells(int column, const std::function<void(ListCell&)>& visit) {
    if (column < 0 || column >= columnCount()) {
        fail("no list column " + std::to_string(column));
    }
    model_->visitColumn(column, visit);
}

int ListView::selectedRow() const {
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid()) {
        fail("no selected list row");
    }
    return current.row() + 1;
}

void ListView::selectRow(int index) {
    const QModelIndex row = model_->index(checkedRow(index), 0);
    selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::scrollIntoView(int index) {
    scrollTo(model_->index(checkedRow(index), 0), QAbstractItemView::EnsureVisible);
}

std::optional<int> ListView::findByText(QStringView text) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (TurkishOrder::startsWith(model_->cell(row, 0).text, text)) {
            return row + 1;
        }
    }
    return std::nullopt;
}

void ListView::sortRows(int key, ListSortOrder order) {
    model_->sortBy(key, order);
}

void ListView::setSortOrder(ListSortOrder order) {
    if (order == sortOrder_) {
        return;
    }
    if (sorted_) {
        sortRows(sortKey_, order);
    }
    sortOrder_ = order;
}

void ListView::setSortKey(int key) {
    if (key < 0 || key >= columnCount()) {
        fail("no list column for the sort key " + std::to_string(key));
    }
    if (key == sortKey_) {
        return;
    }
    if (sorted_) {
        sortRows(key, sortOrder_);
    }
    sortKey_ = key;
}

void ListView::setSorted(bool sorted) {
    if (sorted) {
        sortRows(sortKey_, sortOrder_);
    }
    sorted_ = sorted;
}

void ListView::setMousePointer(MousePointer pointer) {
    if (pointer == MousePointer::Hourglass) {
        viewport()->setCursor(Qt::WaitCursor);
    } else {
        viewport()->unsetCursor();
    }
    mousePointer_ = pointer;
}

void ListView::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex().isValid() ? currentIndex().row() : -1;
    QTreeView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    // A move with the keyboard is a click on the row moved to, so that browsing a list
    // with the arrow keys shows what the row stands for.
    if (after.isValid() && after.row() != before) {
        Q_EMIT itemClick(after.row() + 1);
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    Q_EMIT listDoubleClick();
}

void ListView::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved();
    // Dragging with a button held would move the current row without a click; the
    // selection changes only by a press, a key or code.
    if (event->buttons() == Qt::NoButton) {
        QTreeView::mouseMoveEvent(event);
    } else {
        event->accept();
    }
}

QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    // One selected row, always the current one: no click toggles it off, and a click
    // outside the rows or a release leaves it as it is.
    if (!index.isValid() || (event != nullptr && (event->type() == QEvent::MouseButtonRelease ||
                                                  event->type() == QEvent::MouseMove))) {
        return QItemSelectionModel::NoUpdate;
    }
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // Qt moves the current row without selecting it in a few places (the focus coming
    // in, for one); the selected row is the current row, highlighted.
    if (current.isValid() && !selectionModel()->isRowSelected(current.row(), {})) {
        selectionModel()->select(current,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void ListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    // Under the redraw lock the list is being rebuilt: marking its whole viewport for the
    // repaint is enough, without the view's bookkeeping for each changed row. The typed
    // sort rewrites a whole column twice under the lock.
    if (redrawLock_.holds(*this)) {
        viewport()->update();
    } else {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
    }
}

}  // namespace kelamor
