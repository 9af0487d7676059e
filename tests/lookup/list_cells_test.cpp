// Dictionary values as list cells: a text or a number shows as its text, a Null row text
// is empty, and a Null sub-item fails and leaves the cell as it was.
#include "lookup/list_cells.h"

#include "lists/list_columns.h"
#include "platform/steps.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace kelamor {
namespace {

TEST(ListCells, ValuesGoInAsTheirTextsAndANullSubItemFails) {
    RedrawLock lock;
    ListView list(entryListColumns(), lock);
    EXPECT_EQ(list.addRow(rowTextOf(DictionaryValue::text(QStringLiteral("ev")))), 1);
    EXPECT_EQ(list.addRow(rowTextOf(DictionaryValue::integer(501))), 2);
    EXPECT_EQ(list.addRow(rowTextOf(DictionaryValue::null())), 3);
    EXPECT_EQ(list.rowText(1), QStringLiteral("ev"));
    EXPECT_EQ(list.rowText(2), QStringLiteral("501"));
    EXPECT_EQ(list.rowText(3), QString());

    SubItems(list, 2, 1, DictionaryValue::number(2.5));
    EXPECT_EQ(list.subItemText(2, 1), QStringLiteral("2.5"));
    SubItems(list, 1, 2, DictionaryValue::text(QStringLiteral("önce")));
    EXPECT_THROW(SubItems(list, 1, 2, DictionaryValue::null()), StepFailed);
    EXPECT_EQ(list.subItemText(1, 2), QStringLiteral("önce"));
    EXPECT_THROW(SubItems(list, 4, 1, DictionaryValue::text(QStringLiteral("yok"))), StepFailed);
}

}  // namespace
}  // namespace kelamor
