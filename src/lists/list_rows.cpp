// The list's painting of its rows. QTreeView paints a tree: before every paint it asks
// where the mouse pointer is, for the branch under it, and on X that question is a round
// trip to the server (an X QueryPointer) in every frame of each list. A list has no
// branches, so it paints its rows itself, as the tree view paints the rows of a flat tree
// without decoration: each shown cell through the cell painter, and the frame of the
// current row while the list has the focus. The rows carry no state for the pointer over
// them, which needs the pointer's place: the styles of Qt 6 (Fusion, Windows) draw nothing
// for it in an item view.
#include "lists/list_view.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

namespace kelamor {

namespace {

// Where a cell stands in its row, for the style, by the tree view's rules: the neighbours
// are the shown columns beside it (-1 for none), and column 0 is the tree's own column.
QStyleOptionViewItem::ViewItemPosition positionOf(const QList<int>& columns, qsizetype i,
                                                  int columnCount) {
    const int column = columns[i];
    const int previous = i > 0 ? columns[i - 1] : -1;
    const int next = i + 1 < columns.size() ? columns[i + 1] : -1;
    if (columnCount == 1 || (next == 0 && previous == -1) || (column == 0 && next == -1)) {
        return QStyleOptionViewItem::OnlyOne;
    }
    if (column == 0 || (next != 0 && previous == -1)) {
        return QStyleOptionViewItem::Beginning;
    }
    if (next == 0 || next == -1) {
        return QStyleOptionViewItem::End;
    }
    return QStyleOptionViewItem::Middle;
}

}  // namespace

void ListView::paintEvent(QPaintEvent* event) {
    executeDelayedItemsLayout();
    QList<int> columns;
    for (int visual = 0; visual < header()->count(); ++visual) {
        const int column = header()->logicalIndex(visual);
        if (!header()->isSectionHidden(column)) {
            columns << column;
        }
    }
    if (columns.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QRect area = event->rect();
    const QModelIndex top = indexAt(QPoint(columnViewportPosition(columns.front()), area.top()));
    for (int row = top.row(); row >= 0 && row < model_->rowCount(); ++row) {
        const QRect cell = visualRect(model_->index(row, columns.front()));
        if (!cell.isValid() || cell.top() > area.bottom()) {
            break;  // below the area, or past the rows the view has laid out
        }
        paintRow(painter, base, row, cell.top(), cell.height(), columns);
    }
}

void ListView::paintRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                        int height, const QList<int>& columns) const {
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus();
    const bool enabled = base.state & QStyle::State_Enabled;
    bool rowHasFocus = false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QModelIndex index = model_->index(row, columns[i]);
        QStyleOptionViewItem option = base;
        option.rect = QRect(columnViewportPosition(columns[i]), y, columnWidth(columns[i]), height);
        // Rows are selected whole.
        option.showDecorationSelected = true;
        option.viewItemPosition = positionOf(columns, i, header()->count());
        if (selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        rowHasFocus = rowHasFocus || (focused && index == current);
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Inactive;
            if (!(model_->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            } else if (option.state & QStyle::State_Active) {
                group = QPalette::Active;
            }
            option.palette.setCurrentColorGroup(group);
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    if (!rowHasFocus) {
        return;
    }
    // One frame around the whole row, as for a view that shows the focus on all columns.
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(base);
    frame.state |= QStyle::State_KeyboardFocusChange;
    const bool selected = selectionModel()->isSelected(model_->index(row, 0));
    frame.backgroundColor = base.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                               selected ? QPalette::Highlight : QPalette::Window);
    const int left = base.showDecorationSelected ? 0 : header()->sectionPosition(0);
    const QRect rowFrame(left - header()->offset(), y, header()->length() - left, height);
    frame.rect = style()->visualRect(layoutDirection(), viewport()->rect(), rowFrame);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter);
}

}  // namespace kelamor
