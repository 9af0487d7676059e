// The typed column sort, step by step: each step may fail alone and the next one runs.
#include "lists/sort_list_column.h"

#include "lists/column_keys.h"
#include "platform/steps.h"

#include <utility>

namespace kelamor::lists {

namespace {

// The cell of one row in the sorted column: the row's own text and tag for column 1,
// else a sub-item's.
class ColumnCells {
  public:
    ColumnCells(ListView& list, int subItem) : list_(list), subItem_(subItem) {}

    QString text(int row) const {
        return subItem_ == 0 ? list_.rowText(row) : list_.subItemText(row, subItem_);
    }
    QString tag(int row) const {
        return subItem_ == 0 ? list_.rowTag(row) : list_.subItemTag(row, subItem_);
    }
    void setText(int row, const QString& text) const {
        subItem_ == 0 ? list_.setRowText(row, text) : list_.setSubItemText(row, subItem_, text);
    }
    void setTag(int row, const QString& tag) const {
        subItem_ == 0 ? list_.setRowTag(row, tag) : list_.setSubItemTag(row, subItem_, tag);
    }

  private:
    ListView& list_;
    int subItem_;
};

// A key in place of the cell's text, and the text with the old tag in its tag.
void putKey(ListCell& cell, QString key) {
    cell.tag = packedTag(cell.text, cell.tag);
    cell.text = std::move(key);
}

// The cell's own text and old tag back, when its tag holds them.
void putTextBack(ListCell& cell) {
    const std::optional<qsizetype> separator = tagSeparator(cell.tag);
    if (!separator) {
        return;
    }
    // The packed tag's buffer becomes the text, without a copy.
    QString oldTag = cell.tag.sliced(*separator + 1);
    QString packed = std::exchange(cell.tag, std::move(oldTag));
    cell.text = unpackedText(std::move(packed), *separator);
}

}  // namespace

void SortListColumn(ListView& list, qint16 column, ColumnDataKind kind, bool orderFlag,
                    SortOrderMode mode) {
    // 1. The hourglass and the redraw lock cover both passes, so that the keys are never
    // painted. 7. On the way out the lock is released, then the saved pointer comes back.
    const MousePointerOverride hourglass(list, MousePointer::Hourglass);
    const RedrawLocker locked(list.redrawLock(), list);

    // 2. The key column, and whether its cells are the row texts or a sub-item's.
    const int sortKey = column - 1;
    const ColumnCells cells(list, sortKey);

    // 3. The keys in place of the texts. A number key depends on its own cell alone, so
    // the cells are visited as the list stores them; a date key may come from the row
    // above, so those go by position.
    bool putBack = false;
    if (kind == ColumnDataKind::Number) {
        putBack = true;
        step([&] {
            const NumberKeys keys;
            list.visitColumnCells(sortKey,
                                  [&keys](ListCell& cell) { putKey(cell, keys.keyOf(cell.text)); });
        });
    } else if (kind == ColumnDataKind::Date) {
        putBack = true;
        step([&] {
            const int rowCount = list.rowCount();
            DateKeys keys;
            for (int row = 1; row <= rowCount; ++row) {
                step([&] {
                    ListCell cell{cells.text(row), cells.tag(row)};
                    putKey(cell, keys.nextKey(cell.text));
                    cells.setTag(row, cell.tag);
                    cells.setText(row, cell.text);
                });
            }
        });
    }

    // 4. The sort order by the mode.
    step([&] {
        switch (mode) {
            case SortOrderMode::AscendingMode:
                list.setSortOrder(ListSortOrder::Ascending);
                break;
            case SortOrderMode::DescendingMode:
                list.setSortOrder(ListSortOrder::Descending);
                break;
            case SortOrderMode::ByFlagMode:
                list.setSortOrder(orderFlag ? ListSortOrder::Descending : ListSortOrder::Ascending);
                break;
            default:
                break;
        }
    });

    // 5. The list sorts itself on the key column.
    step([&] { list.setSortKey(sortKey); });
    step([&] { list.setSorted(true); });

    // 6. The cells' own texts back from their tags. Each cell carries its own text, so
    // the order of the visit does not matter, and the list's stored order is the quick
    // one after a sort.
    if (putBack) {
        step([&] { list.visitColumnCells(sortKey, [](ListCell& cell) { putTextBack(cell); }); });
    }
}

QString ComplementDigits(QStringView text) {
    QString complement(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-') {
            complement[i] = u' ';
        } else if (c >= u'0' && c <= u'9') {
            complement[i] = QChar(u'9' - (c.unicode() - u'0'));
        } else {
            complement[i] = c;
        }
    }
    return complement;
}

}  // namespace kelamor::lists
