// The list view of the program: rows with a text, a tag and sub-items (each a text and a
// tag), one selected row, a find by text prefix, and ordering by the text of one column.
//
// The rows are plain structs in a table model (list_model.h) behind a QTreeView in report
// style. Indexes are 1-based, as the lookup views count them. Operations that cannot be
// carried out (no selected row, an index out of range) raise StepFailed and leave the list
// as it was. The list takes texts; what a dictionary value shows as is the lookup's
// business.
#pragma once

#include "lists/list_model.h"
#include "lists/redraw_lock.h"

#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kelamor {

// The mouse pointers the program sets over a list.
enum class MousePointer { Default = 0, Hourglass = 11 };

class ListView : public QTreeView {
    Q_OBJECT

  public:
    ListView(std::vector<ListColumn> columns, RedrawLock& redrawLock, QWidget* parent = nullptr);
    ~ListView() override;

    // --- rows ---
    // No rows, no selected row.
    void clearRows();
    // A new row at the end with its text; the first row added to an empty list becomes
    // the selected row. Gives its index.
    int addRow(const QString& text);
    // `count` new rows at the end whose cells are read from `source` as the view or the
    // list's operations first ask for them (see ListModel::appendFromSource); as with
    // addRow, the first row of an empty list becomes the selected row. Gives the index
    // of the last row.
    int addRowsFrom(int count, std::unique_ptr<ListRowSource> source);
    int rowCount() const;
    // Every column, shown or not.
    int columnCount() const;

    QString rowText(int index) const;
    void setRowText(int index, const QString& text);
    QString rowTag(int index) const;
    void setRowTag(int index, const QString& tag);

    // Sub-item n (from 1, below the column count) of a row; reads as the empty text
    // until set.
    QString subItemText(int index, int n) const;
    void setSubItemText(int index, int n, const QString& text);
    QString subItemTag(int index, int n) const;
    void setSubItemTag(int index, int n, const QString& tag);
    // Calls `visit` once with the cell of every row in `column` (0: the row text, n:
    // sub-item n), in the order the list stores its rows rather than the order it shows
    // them, which after a sort is much the quicker way down a long column. For passes
    // over a whole column whose outcome does not depend on the order of the rows. Fails
    // when there is no such column.
    void visitColumnCells(int column, const std::function<void(ListCell&)>& visit);

    // --- selection ---
    // The selected row's index; fails when no row is selected.
    int selectedRow() const;
    // Makes the row the selected row, highlighted; raises no item click.
    void selectRow(int index);
    void scrollIntoView(int index);
    // The topmost row whose text begins with `text` (Turkish case rules, case ignored).
    std::optional<int> findByText(QStringView text) const;

    // --- ordering ---
    // While the sorted flag is on the rows are ordered by the text of the key column
    // (0: the row text, n: sub-item n) in Turkish order; the selected row stays selected
    // wherever it lands. Setting the flag sorts; changing the key or the order while it
    // is on sorts again. Rows added meanwhile go to the end until the next sort.
    ListSortOrder sortOrder() const { return sortOrder_; }
    void setSortOrder(ListSortOrder order);
    int sortKey() const { return sortKey_; }
    void setSortKey(int key);
    bool isSorted() const { return sorted_; }
    void setSorted(bool sorted);

    // Lays the rows out now if the view has a layout pending, as it would when next
    // painted. A layout while painting marks the rows for one more repaint, so a second
    // frame would follow the first.
    void layOutPendingRows() { executeDelayedItemsLayout(); }

    // --- the rest ---
    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer);
    RedrawLock& redrawLock() const { return redrawLock_; }

  Q_SIGNALS:
    // The user clicked a row or moved to it with the keyboard; by then it is selected.
    void itemClick(int index);
    // A double click anywhere on the list.
    void listDoubleClick();
    // The mouse moved over the list, whatever the buttons.
    void mouseMoved();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // The 0-based row of a 1-based index, and the column of sub-item n; both fail when
    // there is none.
    int checkedRow(int index) const;
    int checkedSubItem(int n) const;
    void selectFirstRow();
    void sortRows(int key, ListSortOrder order);
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

    std::unique_ptr<ListModel> model_;
    std::unique_ptr<QAbstractItemDelegate> cellPainter_;
    RedrawLock& redrawLock_;
    ListSortOrder sortOrder_ = ListSortOrder::Ascending;
    int sortKey_ = 0;
    bool sorted_ = false;
    MousePointer mousePointer_ = MousePointer::Default;
};

// Shows a pointer over a list for as long as it lives, then the pointer saved when it
// came, on every way out of the scope.
class MousePointerOverride {
  public:
    [[nodiscard]] MousePointerOverride(ListView& list, MousePointer pointer)
        : list_(list), saved_(list.mousePointer()) {
        list_.setMousePointer(pointer);
    }
    MousePointerOverride(const MousePointerOverride&) = delete;
    MousePointerOverride& operator=(const MousePointerOverride&) = delete;
    ~MousePointerOverride() { list_.setMousePointer(saved_); }

  private:
    ListView& list_;
    MousePointer saved_;
};

}  // namespace kelamor
