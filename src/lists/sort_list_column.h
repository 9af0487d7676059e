// The typed column sort: orders a list by one column read as numbers, as dates or as
// text, although the list itself orders rows only by the text of a column.
#pragma once

#include "lists/list_view.h"

#include <QString>
#include <QStringView>

// The design's module mdlLVSırala.
namespace kelamor::lists {

// What the cells of the sorted column hold; any other value reads them as text.
enum ColumnDataKind : qint32 { Text = 0, Number = 1, Date = 2 };

// How the sort order is set: 0 ascending, 1 descending, 2 descending when the order flag
// is true, else ascending; any other mode keeps the list's sort order.
enum SortOrderMode : qint32 { AscendingMode = 0, DescendingMode = 1, ByFlagMode = 2 };

// Orders `list` by `column` (1: the row text, n: sub-item n - 1) read by `kind` (1
// number, 2 date, any other value text). Each cell of the column briefly holds a key
// whose text order is the wanted order, and gets its own text back after the sort; the
// tags of the column come back as they were. Afterwards the list's sorted flag is on
// with the column as its key. Every step may fail alone; nothing is reported.
void SortListColumn(ListView& list, qint16 column, ColumnDataKind kind, bool orderFlag,
                    SortOrderMode mode);

// Each "-" becomes a space and each digit d the digit 9 - d; other characters stay.
// "012.5-" gives "987.4 ".
QString ComplementDigits(QStringView text);

}  // namespace kelamor::lists
