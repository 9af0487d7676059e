// The typed column sort on a real list: numbers, dates and text, the order modes, the
// key column, cells and tags put back, the selection, the pointer and the redraw lock.
#include "lists/sort_list_column.h"

#include "support/printers.h"

#include <QLocale>

#include "support/pinned_locale.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelamor::lists {
namespace {

using testing::PinnedLocale;

// Runs SortListColumn on a real six-column ListView and checks what it leaves: row order, cells,
// tags and settings. A test fills one column, sorts it and reads columns back from top to bottom;
// fill also writes each row's first position into sub-item 5, so a row can be followed after it
// moves. Columns count from 1 with the row text as column 1, so column c is sub-item c - 1, and
// the sort key has that same number. A number sort puts key texts in the cells for a while, and
// one test looks at the list at that moment.
QStringList texts(std::initializer_list<const char16_t*> cells) {
    QStringList list;
    for (const char16_t* cell : cells) {
        list << QString::fromUtf16(cell);
    }
    return list;
}

// An entry list whose rows are told apart by their last sub-item, the row's first
// position; the cells of the sorted column are given.
class SortTest : public ::testing::Test {
  protected:
    void fill(int column, const QStringList& cells) {
        list.clearRows();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const int row = list.addRow(QStringLiteral("satır"));
            list.setSubItemText(row, 5, QString::number(i + 1));
            // Written last, so for column 1 it replaces the placeholder row text. Sorting column 6
            // would overwrite the row's first position.
            cellOf(row, column) = cells[i];
        }
    }
    // Reads or writes a cell of `column` (1: the row text) through the list.
    class CellRef {
      public:
        // Keeps the row number, not the cell, so assign to it at once: after a sort the same
        // number may name another row.
        CellRef(ListView& list, int row, int column) : list_(list), row_(row), column_(column) {}
        CellRef& operator=(const QString& text) {
            column_ == 1 ? list_.setRowText(row_, text)
                         : list_.setSubItemText(row_, column_ - 1, text);
            return *this;
        }

      private:
        ListView& list_;
        int row_;
        int column_;
    };
    CellRef cellOf(int row, int column) { return CellRef(list, row, column); }

    QStringList column(int column) const {
        QStringList cells;
        for (int row = 1; row <= list.rowCount(); ++row) {
            cells << (column == 1 ? list.rowText(row) : list.subItemText(row, column - 1));
        }
        return cells;
    }
    QStringList tags(int column) const {
        QStringList cells;
        for (int row = 1; row <= list.rowCount(); ++row) {
            cells << (column == 1 ? list.rowTag(row) : list.subItemTag(row, column - 1));
        }
        return cells;
    }

    // Member order matters: the lock is handed to the list's constructor, so it has to be built
    // before the list and destroyed after it. The locale is pinned first, so that cells such as
    // 2.5 and 12/15/07 don't depend on the machine's settings.
    const PinnedLocale locale{"en_US"};
    RedrawLock lock;
    ListView list{{{QStringLiteral("#"), 150},
                   {QStringLiteral("#2"), 90},
                   {QStringLiteral("#3"), 90},
                   {QStringLiteral("#4"), 90},
                   {QStringLiteral("#5"), 0},
                   {QStringLiteral("#6"), 0}},
                  lock};
};

TEST_F(SortTest, OrdersByKindModeAndColumn) {
    // abc is no number and ranks below -10, so it comes first ascending and last descending.
    const QStringList mixed = texts({u"10", u"9", u"-1", u"-10", u"abc", u"0"});
    struct Case {
        const char* name;
        int column;
        qint32 kind;
        bool flag;
        qint32 mode;
        QStringList cells;
        QStringList expected;
    };
    // Number keys carry ten decimals, so 0.00000000002 ties with 0, while -0.00000000001 and
    // -0.00000000002 tie with each other and still sort below it as negatives. A non-date takes
    // the date of the row above it before the sort: yok counts as 2007-12-15 and belirsiz as
    // 2006-01-01, and the tie leaves each right after its source, descending too. With no row
    // above, yok gets the zero date and stays ahead of 1899-12-30 00:00:01.
    const Case cases[] = {
        {"numbers ascending", 3, Number, false, AscendingMode, mixed,
         texts({u"abc", u"-10", u"-1", u"0", u"9", u"10"})},
        {"numbers descending", 3, Number, false, DescendingMode, mixed,
         texts({u"10", u"9", u"0", u"-1", u"-10", u"abc"})},
        {"by flag, false", 3, Number, false, ByFlagMode, mixed,
         texts({u"abc", u"-10", u"-1", u"0", u"9", u"10"})},
        {"by flag, true", 3, Number, true, ByFlagMode, mixed,
         texts({u"10", u"9", u"0", u"-1", u"-10", u"abc"})},
        {"the flag only counts in mode 2", 3, Number, true, AscendingMode, mixed,
         texts({u"abc", u"-10", u"-1", u"0", u"9", u"10"})},
        {"text kind: the plain text order", 3, Text, false, AscendingMode, mixed,
         texts({u"-1", u"-10", u"0", u"10", u"9", u"abc"})},
        {"an unknown kind is text", 3, 7, false, AscendingMode, mixed,
         texts({u"-1", u"-10", u"0", u"10", u"9", u"abc"})},
        {"column 1: the row texts", 1, Number, false, AscendingMode, mixed,
         texts({u"abc", u"-10", u"-1", u"0", u"9", u"10"})},
        {"a column past the first sub-item", 5, Number, false, DescendingMode, mixed,
         texts({u"10", u"9", u"0", u"-1", u"-10", u"abc"})},
        {"decimals", 2, Number, false, AscendingMode,
         texts({u"2.5", u"-2.25", u"2.05", u"-2.5", u"2"}),
         texts({u"-2.5", u"-2.25", u"2", u"2.05", u"2.5"})},
        {"tiny values tie, in their old order", 3, Number, false, AscendingMode,
         texts({u"0.00000000002", u"-0.00000000001", u"0.00000000001", u"-0.5", u"-0.00000000002",
                u"0"}),
         texts({u"-0.5", u"-0.00000000001", u"-0.00000000002", u"0.00000000002", u"0.00000000001",
                u"0"})},
        {"dates: a non-date takes the date above it", 3, Date, false, AscendingMode,
         texts({u"2007-12-15", u"yok", u"2006-01-01", u"belirsiz", u"2007-12-16"}),
         texts({u"2006-01-01", u"belirsiz", u"2007-12-15", u"yok", u"2007-12-16"})},
        {"dates: a non-date at the top takes the zero date", 3, Date, false, AscendingMode,
         texts({u"yok", u"2007-12-15", u"1899-12-30 00:00:01", u"2006-01-01"}),
         texts({u"yok", u"1899-12-30 00:00:01", u"2006-01-01", u"2007-12-15"})},
        {"dates descending", 3, Date, false, DescendingMode,
         texts({u"12/15/07", u"yok", u"1/1/06", u"2007-12-16"}),
         texts({u"2007-12-16", u"12/15/07", u"yok", u"1/1/06"})},
    };
    for (const Case& c : cases) {
        fill(c.column, c.cells);
        SortListColumn(list, static_cast<qint16>(c.column), static_cast<ColumnDataKind>(c.kind),
                       c.flag, static_cast<SortOrderMode>(c.mode));
        EXPECT_EQ(column(c.column), c.expected) << c.name;
        EXPECT_TRUE(list.isSorted()) << c.name;
        EXPECT_EQ(list.sortKey(), c.column - 1) << c.name;
    }
}

TEST_F(SortTest, ModeThreeKeepsTheSortOrder) {
    for (const ListSortOrder before : {ListSortOrder::Ascending, ListSortOrder::Descending}) {
        fill(3, texts({u"2", u"10", u"1"}));
        list.setSortOrder(before);
        // The flag is true, which under ByFlagMode would mean descending; the ascending pass shows
        // that mode 3 ignores it.
        SortListColumn(list, 3, Number, true, static_cast<SortOrderMode>(3));
        EXPECT_EQ(list.sortOrder(), before);
        EXPECT_EQ(column(3), before == ListSortOrder::Ascending ? texts({u"1", u"2", u"10"})
                                                                : texts({u"10", u"2", u"1"}));
    }
}

TEST_F(SortTest, ReadsNumbersByTheLocale) {
    struct Case {
        const char* locale;
        QStringList cells;
        QStringList expected;
    };
    // Turkish takes the comma as decimal sign and the dot as group sign, so 1.250 is 1250 and
    // sorts last; in en_US the roles are swapped. 12.5.0 and 12,5,0 have groups of the wrong size,
    // read as no number and come first.
    const Case cases[] = {
        {"tr_TR", texts({u"12,5", u"-3,25", u"1.250", u"2", u"12.5.0"}),
         texts({u"12.5.0", u"-3,25", u"2", u"12,5", u"1.250"})},
        {"en_US", texts({u"12.5", u"-3.25", u"1,250", u"2", u"12,5,0"}),
         texts({u"12,5,0", u"-3.25", u"2", u"12.5", u"1,250"})},
    };
    for (const Case& c : cases) {
        const PinnedLocale pinned(c.locale);
        fill(3, c.cells);
        SortListColumn(list, 3, Number, false, AscendingMode);
        EXPECT_EQ(column(3), c.expected) << c.locale;
    }
    const PinnedLocale turkish("tr_TR");
    fill(3, texts({u"15.12.2007", u"12/15/2007", u"01.01.2006 10:30"}));
    // Here 12/15/2007 ends up with the same date as the row above it, so the tie keeps it after
    // 15.12.2007.
    SortListColumn(list, 3, Date, false, AscendingMode);
    EXPECT_EQ(column(3), texts({u"01.01.2006 10:30", u"15.12.2007", u"12/15/2007"}));
}

TEST_F(SortTest, CellsAndTagsComeBackWithTheirRows) {
    const QString nul(QChar(u'\0'));
    const QStringList cells{QStringLiteral("3"), QStringLiteral("1") + nul + QStringLiteral("x"),
                            QStringLiteral("2"), QString(QChar(u'\x1b')) + QStringLiteral("0")};
    for (const int col : {1, 3}) {
        fill(col, cells);
        // Rows carry tags in the sorted column and in another column.
        const QStringList ownTags{QStringLiteral("üç"), QString(),
                                  QStringLiteral("a") + nul + QStringLiteral("b"), QString()};
        for (int row = 1; row <= list.rowCount(); ++row) {
            col == 1 ? list.setRowTag(row, ownTags[row - 1])
                     : list.setSubItemTag(row, 2, ownTags[row - 1]);
            list.setSubItemTag(row, 4, QString::number(row));
        }
        list.selectRow(1);

        // Rows 2 and 4 tie as no number, then come the cells 2 (row 3) and 3 (row 1), so the first
        // positions read 2, 4, 3, 1 and the selected row 1 lands at 4.
        SortListColumn(list, static_cast<qint16>(col), Number, false, AscendingMode);
        // The texts with NUL or the escape in them read as no number and come first.
        EXPECT_EQ(column(col), (QStringList{cells[1], cells[3], cells[2], cells[0]})) << col;
        EXPECT_EQ(tags(col), (QStringList{ownTags[1], ownTags[3], ownTags[2], ownTags[0]})) << col;
        EXPECT_EQ(tags(5), (QStringList{QStringLiteral("2"), QStringLiteral("4"),
                                        QStringLiteral("3"), QStringLiteral("1")}))
            << col;
        EXPECT_EQ(column(6), (QStringList{QStringLiteral("2"), QStringLiteral("4"),
                                          QStringLiteral("3"), QStringLiteral("1")}))
            << col;
        // The selected row is the same row at its new place.
        EXPECT_EQ(list.selectedRow(), 4) << col;
    }
}

TEST_F(SortTest, TextKindRewritesNothing) {
    fill(3, texts({u"b", u"a"}));
    list.setSubItemTag(1, 2, QStringLiteral("etiket"));
    SortListColumn(list, 3, Text, false, AscendingMode);
    EXPECT_EQ(column(3), texts({u"a", u"b"}));
    EXPECT_EQ(tags(3), (QStringList{QString(), QStringLiteral("etiket")}));
}

TEST_F(SortTest, AnEmptyListOnlyTakesTheSettings) {
    list.setSortOrder(ListSortOrder::Descending);
    SortListColumn(list, 3, Number, false, ByFlagMode);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.sortOrder(), ListSortOrder::Ascending);
    EXPECT_EQ(list.sortKey(), 2);
    EXPECT_TRUE(list.isSorted());
}

TEST_F(SortTest, AColumnTheListLacksChangesNoCell) {
    fill(3, texts({u"2", u"1"}));
    list.setSortKey(2);
    // The list has six columns, so key 8 doesn't exist and key 2 stays. The cells 2, 1 already
    // stand in descending order by that key, so sorting leaves them in place.
    SortListColumn(list, 9, Number, false, DescendingMode);
    // The key stays, and the rest of the steps still run: the order and the flag.
    EXPECT_EQ(list.sortKey(), 2);
    EXPECT_EQ(list.sortOrder(), ListSortOrder::Descending);
    EXPECT_TRUE(list.isSorted());
    EXPECT_EQ(column(3), texts({u"2", u"1"}));
    EXPECT_EQ(tags(3), (QStringList{QString(), QString()}));
}

TEST_F(SortTest, KeysAreInPlaceOnlyWhileTheListIsLockedUnderTheHourglass) {
    fill(3, texts({u"2", u"-1"}));
    bool sawTheSort = false;
    // Connected after the fill, so that filling doesn't reach the handler. With no receiver object
    // it runs directly, inside SortListColumn, and its checks must hold at each such signal: a
    // layout change before the keys are written or after the cells are restored would fail them.
    QObject::connect(list.model(), &QAbstractItemModel::layoutAboutToBeChanged, [&] {
        sawTheSort = true;
        EXPECT_EQ(list.mousePointer(), MousePointer::Hourglass);
        EXPECT_EQ(list.viewport()->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(lock.lockedWindow(), &list);
        EXPECT_TRUE(lock.holds(list));
        // The rows haven't moved yet. 2 is padded to twenty digits and ten decimals. For -1 the
        // digits of the padded 1 are each taken from 9, behind an ampersand: the ampersand puts
        // negatives before positives, and the complement puts -10 (ending 89.9999999999) before -1
        // (ending 98.9999999999).
        EXPECT_EQ(column(3),
                  texts({u"00000000000000000002.0000000000", u"&99999999999999999998.9999999999"}));
    });
    SortListColumn(list, 3, Number, false, AscendingMode);
    // If the signal never came, the handler's checks would not have run and nothing else here
    // would show it.
    EXPECT_TRUE(sawTheSort);
    EXPECT_EQ(column(3), texts({u"-1", u"2"}));
}

TEST_F(SortTest, PointerAndLockAreAsBefore) {
    fill(3, texts({u"2", u"1"}));
    // The hourglass pass shows that the sort puts back the pointer it found, not simply the
    // default one.
    for (const MousePointer pointer : {MousePointer::Default, MousePointer::Hourglass}) {
        list.setMousePointer(pointer);
        SortListColumn(list, 3, Number, false, AscendingMode);
        EXPECT_EQ(list.mousePointer(), pointer);
        EXPECT_EQ(lock.lockedWindow(), nullptr);
        EXPECT_FALSE(lock.holds(list));
    }

    // Under a caller's lock on its window, the sort's request is refused and its release
    // ends the caller's lock.
    QWidget window;
    ASSERT_TRUE(lock.request(window));
    // A refused request doesn't stop the sort: the loop left 1, 2, and the rows still turn to 2,
    // 1.
    SortListColumn(list, 3, Number, false, DescendingMode);
    EXPECT_EQ(column(3), texts({u"2", u"1"}));
    EXPECT_EQ(lock.lockedWindow(), nullptr);
    EXPECT_FALSE(lock.holds(window));
}

}  // namespace
}  // namespace kelamor::lists
