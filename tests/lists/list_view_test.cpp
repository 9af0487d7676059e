// The list view: its rows and cells, the one selected row, finding, ordering, the real
// widget driven by mouse and keys on the offscreen platform, and what a screen reader
// reads of it.
#include "lists/list_view.h"

#include "lists/list_columns.h"
#include "lists/sort_list_column.h"
#include "platform/steps.h"
#include "support/printers.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kelamor {
namespace {

// The last two columns have no width: the list still numbers them as sub-items 4 and 5, but its
// model has columns 0 to 3 alone.
std::vector<ListColumn> entryColumns() {
    return {{QStringLiteral("#"), 150}, {QStringLiteral("#2"), 90}, {QStringLiteral("#3"), 90},
            {QStringLiteral("#4"), 90}, {QStringLiteral("#5"), 0},  {QStringLiteral("#6"), 0}};
}

class ListViewTest : public testing::Test {
  protected:
    void addRows(const QStringList& texts) {
        for (const QString& text : texts) {
            list.addRow(text);
        }
    }
    QStringList rowTexts() const {
        QStringList texts;
        for (int row = 1; row <= list.rowCount(); ++row) {
            texts << list.rowText(row);
        }
        return texts;
    }
    // The list counts rows from 1 and its model from 0, so row 1 is model row 0.
    QModelIndex indexOf(int row) const { return list.model()->index(row - 1, 0); }
    QPoint centreOf(int row) const { return list.visualRect(indexOf(row)).center(); }
    // A fixed size keeps the layout the same for the mouse tests and leaves room below two or
    // three rows, where a click meets no row.
    void show() {
        list.resize(520, 120);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // The list is built with the lock, so the lock is declared first: members are built in this
    // order and destroyed in reverse, and the lock outlives the list.
    RedrawLock lock;
    ListView list{entryColumns(), lock};
};

TEST_F(ListViewTest, ModelStaysConsistentThroughEveryChange) {
    // The tester checks the model at its signals and aborts on a broken rule, so most of the steps
    // below need no expectation of their own.
    const QAbstractItemModelTester tester(list.model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    addRows({QStringLiteral("kalem"), QStringLiteral("ada"), QStringLiteral("çay")});
    list.setSubItemText(2, 3, QStringLiteral("üç"));
    list.setSorted(true);
    list.setSortOrder(ListSortOrder::Descending);
    list.visitColumnCells(3, [](ListCell& cell) { cell.text += QStringLiteral("!"); });
    list.clearRows();
    addRows({QStringLiteral("su")});
    EXPECT_EQ(list.rowCount(), 1);
}

// The visit changes the very column the list is sorted by. Were the rows to move meanwhile, a cell
// could be met twice or left out; a single "1" on each text shows that neither happened.
TEST_F(ListViewTest, VisitsEveryCellOfAColumnOnceWhateverTheOrder) {
    addRows({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    list.setSorted(true);
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);
    list.visitColumnCells(0, [](ListCell& cell) {
        cell.text += QStringLiteral("1");
        cell.tag = cell.text;
    });
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("c1")}));
    EXPECT_EQ(list.rowTag(3), QStringLiteral("c1"));
    // The whole visit is announced as one change, not one for each of the three rows.
    EXPECT_EQ(changes.count(), 1);
    // The six columns are numbered 0 to 5, so 6 is the first number out of range.
    EXPECT_THROW(list.visitColumnCells(6, [](ListCell&) {}), StepFailed);
}

TEST_F(ListViewTest, RowsAndCellsKeepWhatIsStored) {
    EXPECT_EQ(list.addRow(QStringLiteral("ev")), 1);
    EXPECT_EQ(list.addRow(QStringLiteral("501")), 2);
    // An empty text still makes a row and gets the next number.
    EXPECT_EQ(list.addRow(QString()), 3);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("ev"), QStringLiteral("501"), QString()}));
    EXPECT_EQ(list.columnCount(), 6);

    // Sub-items read as empty until set; tags are stored apart from the texts.
    EXPECT_EQ(list.subItemText(1, 5), QString());
    list.setRowTag(1, QStringLiteral("t"));
    list.setSubItemText(1, 5, QStringLiteral("gizli"));
    list.setSubItemTag(1, 5, QStringLiteral("u"));
    list.setSubItemText(2, 1, QStringLiteral("2.5"));
    EXPECT_EQ(list.rowTag(1), QStringLiteral("t"));
    EXPECT_EQ(list.subItemText(1, 5), QStringLiteral("gizli"));
    EXPECT_EQ(list.subItemTag(1, 5), QStringLiteral("u"));
    EXPECT_EQ(list.subItemText(2, 1), QStringLiteral("2.5"));
    // The view sees the cells of the columns that show, and no zero-width column.
    EXPECT_EQ(list.model()->columnCount(), 4);
    // Model row 1, column 1 is the list's row 2, sub-item 1.
    EXPECT_EQ(list.model()->data(list.model()->index(1, 1)), QStringLiteral("2.5"));
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal), QStringLiteral("#2"));
}

TEST_F(ListViewTest, ImpossibleOperationsFailAndChangeNothing) {
    addRows({QStringLiteral("ev")});
    list.setSubItemText(1, 2, QStringLiteral("önce"));
    EXPECT_THROW(list.rowText(0), StepFailed);
    EXPECT_THROW(list.rowText(2), StepFailed);
    EXPECT_THROW(list.setSubItemText(1, 6, QStringLiteral("x")), StepFailed);
    // Column 0 is the row's own text, which is not reached as a sub-item.
    EXPECT_THROW(list.subItemTag(1, 0), StepFailed);
    EXPECT_THROW(list.selectRow(2), StepFailed);
    EXPECT_THROW(list.setSortKey(6), StepFailed);
    // The refused sort key leaves the earlier one in place.
    EXPECT_EQ(list.sortKey(), 0);
    EXPECT_EQ(list.subItemText(1, 2), QStringLiteral("önce"));
}

TEST_F(ListViewTest, FirstRowAddedIsSelectedAndClearingLeavesNone) {
    EXPECT_THROW(list.selectedRow(), StepFailed);
    addRows({QStringLiteral("ev"), QStringLiteral("su")});
    EXPECT_EQ(list.selectedRow(), 1);
    list.selectRow(2);
    EXPECT_EQ(list.selectedRow(), 2);
    // The selection model must agree with selectedRow; it counts from 0, so row 2 is its row 1.
    EXPECT_TRUE(list.selectionModel()->isRowSelected(1, {}));
    EXPECT_FALSE(list.selectionModel()->isRowSelected(0, {}));

    list.clearRows();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_THROW(list.selectedRow(), StepFailed);
    addRows({QStringLiteral("yeni")});
    // The rule for the first row holds again after clearing, not just for a new list.
    EXPECT_EQ(list.selectedRow(), 1);
}

TEST_F(ListViewTest, ALargeListClearedAndFilledAgainHoldsOnlyItsNewRows) {
    // Clearing a large list gives its room back; the next fill must not see old cells.
    for (int i = 0; i < 10000; ++i) {
        const int row = list.addRow(QString::number(i));
        list.setSubItemText(row, 2, QStringLiteral("eski"));
    }
    list.clearRows();
    for (int i = 0; i < 5000; ++i) {
        list.addRow(QStringLiteral("yeni %1").arg(i));
    }
    EXPECT_EQ(list.rowCount(), 5000);
    // The loop counts from 0 and the rows from 1, so row 4097 holds the text numbered 4096.
    EXPECT_EQ(list.rowText(4097), QStringLiteral("yeni 4096"));
    // Row 1 had "eski" in this cell before the clearing, and the new rows never set it.
    EXPECT_EQ(list.subItemText(1, 2), QString());
    EXPECT_EQ(list.subItemText(5000, 2), QString());
}

TEST_F(ListViewTest, FindsTheTopmostRowByPrefixUnderTurkishCase) {
    addRows({QStringLiteral("Irmak"), QStringLiteral("ılık"), QStringLiteral("İstanbul"),
             QStringLiteral("istek"), QStringLiteral("çay")});
    struct Case {
        QString prefix;
        std::optional<int> row;
    };
    const Case cases[] = {
        {QStringLiteral("ır"), 1},
        {QStringLiteral("IL"), 2},
        {QStringLiteral("ist"), 3},
        {QStringLiteral("İSTE"), 4},
        {QStringLiteral("Ç"), 5},
        {QStringLiteral("irmak"), {}},
        {QString(), 1},
        {QStringLiteral("çaylak"), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.findByText(c.prefix), c.row) << c.prefix.toStdString();
    }
}

TEST_F(ListViewTest, SortsByTheKeyColumnInTurkishOrderAndKeepsTheSelection) {
    addRows({QStringLiteral("zil"), QStringLiteral("Çam"), QStringLiteral("cam"),
             QStringLiteral("ılık"), QStringLiteral("İğne"), QStringLiteral("CAM")});
    for (int row = 1; row <= list.rowCount(); ++row) {
        // Sub-item 2 counts down from 6 for "zil" to 1 for "CAM", so sorting by it later gives an
        // order that differs from both text orders.
        list.setSubItemText(row, 2, QString::number(7 - row));
    }
    list.selectRow(4);  // ılık

    list.setSorted(true);
    // Case is ignored and equal texts keep their order: cam before CAM.
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("cam"), QStringLiteral("CAM"), QStringLiteral("Çam"),
                           QStringLiteral("ılık"), QStringLiteral("İğne"), QStringLiteral("zil")}));
    // The selection belongs to the row and not to its number: "ılık" is row 4 here and row 3 after
    // the next two sorts.
    EXPECT_EQ(list.rowText(list.selectedRow()), QStringLiteral("ılık"));

    // Equal texts keep their order in this direction too, so "cam" stays before "CAM". Turning the
    // ascending rows upside down would give the opposite.
    list.setSortOrder(ListSortOrder::Descending);
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("zil"), QStringLiteral("İğne"), QStringLiteral("ılık"),
                           QStringLiteral("Çam"), QStringLiteral("cam"), QStringLiteral("CAM")}));
    EXPECT_EQ(list.rowText(list.selectedRow()), QStringLiteral("ılık"));
    EXPECT_TRUE(list.selectionModel()->isRowSelected(list.selectedRow() - 1, {}));

    list.setSortOrder(ListSortOrder::Ascending);
    // While the list is sorted, a new key sorts the rows at once, with no further call.
    list.setSortKey(2);
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("CAM"), QStringLiteral("İğne"), QStringLiteral("ılık"),
                           QStringLiteral("cam"), QStringLiteral("Çam"), QStringLiteral("zil")}));
    EXPECT_EQ(list.rowText(list.selectedRow()), QStringLiteral("ılık"));
}

TEST_F(ListViewTest, RowsAddedWhileSortedGoToTheEndUntilTheNextSort) {
    addRows({QStringLiteral("b"), QStringLiteral("a")});
    list.setSorted(true);
    addRows({QStringLiteral("0")});
    // Row 1 is "a" after the sort. Changing the text of the key column does not move the row, so
    // "z" stays on top.
    list.setRowText(1, QStringLiteral("z"));
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("0")}));
    // The flag is already on, yet setting it again sorts once more. This brings the added and the
    // changed row into place.
    list.setSorted(true);
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("0"), QStringLiteral("b"), QStringLiteral("z")}));
    // Turning the flag off leaves the rows where they are.
    list.setSorted(false);
    // With the flag off, a change of order moves no row.
    list.setSortOrder(ListSortOrder::Descending);
    EXPECT_EQ(rowTexts(),
              (QStringList{QStringLiteral("0"), QStringLiteral("b"), QStringLiteral("z")}));
}

TEST_F(ListViewTest, ShowsAReportWithTheDesignedColumnsFontAndColours) {
    EXPECT_TRUE(list.isHeaderHidden());
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_TRUE(list.uniformRowHeights());
    // This is the tree view's own sorting by its header, which stays off; the list orders its rows
    // through its sort key, order and flag.
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    // The list takes the focus by a click and not by the Tab key.
    EXPECT_EQ(list.focusPolicy(), Qt::ClickFocus);
    const int widths[] = {150, 90, 90, 90};
    for (int column = 0; column < 4; ++column) {
        EXPECT_FALSE(list.isColumnHidden(column));
        EXPECT_EQ(list.columnWidth(column), widths[column]);
    }
    // The zero-width columns are not in the view at all.
    EXPECT_EQ(list.model()->columnCount(), 4);
    EXPECT_EQ(list.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(list.font().pointSizeF(), 8.25);
    EXPECT_TRUE(list.font().bold());
    EXPECT_EQ(list.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(list.palette().color(QPalette::Text), QColor(228, 121, 69));
}

// The list as QTreeView itself paints it.
class TreePaintedList : public ListView {
  public:
    using ListView::ListView;

  protected:
    // This goes past ListView's own painting straight to the base class. All else is inherited, so
    // a difference between the two pictures comes from painting alone.
    void paintEvent(QPaintEvent* event) override { QTreeView::paintEvent(event); }
};

TEST_F(ListViewTest, PaintsItsRowsAsTheTreeViewPaintsThem) {
    TreePaintedList tree{entryColumns(), lock};
    QStringList texts;
    for (int i = 1; i <= 40; ++i) {
        texts << QStringLiteral("satır %1 ve uzunca bir metin").arg(i);
    }
    // Both views get the same rows, size and state through the same calls. The casts give the
    // braced list a single element type, as the loop needs.
    for (ListView* view : {static_cast<ListView*>(&list), static_cast<ListView*>(&tree)}) {
        for (const QString& text : texts) {
            view->setSubItemText(view->addRow(text), 1, text.left(4));
        }
        view->resize(420, 130);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    const auto expectSamePicture = [&](const char* state) {
        EXPECT_EQ(list.grab().toImage(), tree.grab().toImage()) << state;
    };
    // No row has been selected by hand yet: the first row added selects itself.
    expectSamePicture("the first row selected");
    for (ListView* view : {static_cast<ListView*>(&list), static_cast<ListView*>(&tree)}) {
        view->selectRow(7);
        // The scroll bars are set after the selection, so any scrolling that selecting brings does
        // not count. A value beyond a bar's range is cut to its end, in both views alike.
        view->verticalScrollBar()->setValue(3);
        view->horizontalScrollBar()->setValue(40);
    }
    expectSamePicture("scrolled, row 7 selected");
    // Only one window has the focus at a time: each is drawn while it has it.
    std::vector<QImage> focused;
    for (ListView* view : {static_cast<ListView*>(&list), static_cast<ListView*>(&tree)}) {
        view->activateWindow();
        view->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        // Without this check two pictures drawn without the focus could match and the comparison
        // would prove nothing.
        ASSERT_TRUE(view->hasFocus());
        focused.push_back(view->grab().toImage());
    }
    EXPECT_EQ(focused[0], focused[1]) << "with the focus";
    for (ListView* view : {static_cast<ListView*>(&list), static_cast<ListView*>(&tree)}) {
        view->clearRows();
    }
    expectSamePicture("empty");
}

TEST_F(ListViewTest, ACellOfAHundredMebibytesShowsWhatACellOfItsBeginningShows) {
    // Measured and shaped whole, such a text froze the list for seconds and crashed Qt's
    // text shaping; a cell shows what its width holds, an ellipsis after it.
    const QString word = QStringLiteral("uzunbaşsöz ");
    // The word has 11 characters, so 104857600 / 11 gives 9532509 repeats, a text of 104857599
    // characters.
    const QString longText = word.repeated(100 * 1024 * 1024 / word.size());
    // The third row holds the first 40 words of the same text, 440 characters. The short first row
    // takes the selection, so the two rows compared are both drawn unselected.
    addRows({QStringLiteral("kısa"), longText, longText.left(word.size() * 40)});
    show();
    const QImage picture = list.viewport()->grab().toImage();
    // The rectangle runs from the first cell of row 2 to its last column that shows.
    const QRect longRow =
        list.visualRect(indexOf(2)).united(list.visualRect(list.model()->index(1, 3)));
    // Rows have one uniform height, so moving the rectangle down by its own height lands on row 3.
    const QRect beginningRow = longRow.translated(0, longRow.height());
    EXPECT_EQ(picture.copy(longRow), picture.copy(beginningRow));
    EXPECT_EQ(list.rowText(2), longText);  // the text itself stays whole
    // The long text must not make its row higher than the short one's.
    EXPECT_EQ(list.sizeHintForRow(1), list.sizeHintForRow(0));
}

TEST_F(ListViewTest, HourglassShowsOverTheRows) {
    list.setMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(list.mousePointer(), MousePointer::Hourglass);
    // The pointer is set on the viewport, the widget that lies under the mouse over the rows.
    EXPECT_TRUE(list.viewport()->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(list.viewport()->cursor().shape(), Qt::WaitCursor);
    list.setMousePointer(MousePointer::Default);
    EXPECT_EQ(list.mousePointer(), MousePointer::Default);
    // The default pointer means that the viewport has no cursor of its own, not that it has an
    // arrow set; it then shows the one it inherits.
    EXPECT_FALSE(list.viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ListViewTest, APointerOverrideGivesTheSavedPointerBackOnEveryWayOut) {
    list.setMousePointer(MousePointer::Hourglass);
    {
        // The saved pointer is the hourglass here, so an override that simply went back to the
        // default at its end would fail the check after the block.
        const MousePointerOverride pointer(list, MousePointer::Default);
        EXPECT_EQ(list.mousePointer(), MousePointer::Default);
    }
    EXPECT_EQ(list.mousePointer(), MousePointer::Hourglass);

    list.setMousePointer(MousePointer::Default);
    // The failure leaves the step by an exception, and the override's destructor restores the
    // pointer on the way out. The step itself then returns false.
    EXPECT_FALSE(step([&] {
        const MousePointerOverride pointer(list, MousePointer::Hourglass);
        EXPECT_EQ(list.viewport()->cursor().shape(), Qt::WaitCursor);
        fail("a step that fails under the hourglass");
    }));
    EXPECT_EQ(list.mousePointer(), MousePointer::Default);
    EXPECT_FALSE(list.viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ListViewTest, ClickOnARowSelectsItAndRaisesItemClick) {
    addRows({QStringLiteral("ev"), QStringLiteral("su"), QStringLiteral("ay")});
    show();
    std::vector<int> clicked;
    QObject::connect(&list, &ListView::itemClick, [&](int index) {
        // The row is already selected when the signal arrives, so a handler may rely on
        // selectedRow.
        EXPECT_EQ(list.selectedRow(), index);
        clicked.push_back(index);
    });

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(3));
    // A second click on the selected row changes no selection but still raises the event.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(3));
    // A control-click does not take the selection off the row.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(3));
    EXPECT_EQ(clicked, (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(list.selectionModel()->isRowSelected(2, {}));

    // Below the last row there is no row to click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(10, list.viewport()->height() - 2));
    EXPECT_EQ(clicked.size(), 3U);
    EXPECT_EQ(list.selectedRow(), 3);

    // Code selects without an event.
    list.selectRow(1);
    EXPECT_EQ(clicked.size(), 3U);
}

TEST_F(ListViewTest, KeyboardMovesRaiseItemClickForTheRowMovedTo) {
    QStringList texts;
    for (int i = 1; i <= 30; ++i) {
        texts << QStringLiteral("satır %1").arg(i);
    }
    addRows(texts);
    show();
    std::vector<int> clicked;
    QObject::connect(&list, &ListView::itemClick, [&](int index) {
        EXPECT_EQ(list.selectedRow(), index);
        clicked.push_back(index);
    });

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<int> expected;  // none: no move, no event
    };
    // The keys build on one another, starting from row 1, which adding the rows has selected. Up
    // at row 1 and Down at row 30 have nowhere to go and raise nothing. Control with Down moves
    // the selection as Down alone does.
    const Case cases[] = {
        {Qt::Key_Up, {}, {}},
        {Qt::Key_Down, {}, 2},
        {Qt::Key_Down, {}, 3},
        {Qt::Key_End, {}, 30},
        {Qt::Key_Down, {}, {}},
        {Qt::Key_Home, {}, 1},
        {Qt::Key_Down, Qt::ControlModifier, 2},
    };
    for (const Case& c : cases) {
        // Emptied before the key, so the comparison sees the events of this key alone.
        clicked.clear();
        QTest::keyClick(&list, c.key, c.modifiers);
        EXPECT_EQ(clicked, c.expected ? std::vector<int>{*c.expected} : std::vector<int>{})
            << QKeySequence(c.key).toString().toStdString();
    }
    clicked.clear();
    QTest::keyClick(&list, Qt::Key_PageDown);
    ASSERT_EQ(clicked.size(), 1U);
    // How far a page goes depends on the row height, so the test asks only for a move down from
    // row 2, where the last case ended.
    EXPECT_GT(clicked[0], 2);
    const int afterPageDown = clicked[0];
    clicked.clear();
    QTest::keyClick(&list, Qt::Key_PageUp);
    ASSERT_EQ(clicked.size(), 1U);
    EXPECT_LT(clicked[0], afterPageDown);
    EXPECT_TRUE(list.selectionModel()->isRowSelected(list.selectedRow() - 1, {}));
}

TEST_F(ListViewTest, DoubleClickAndMouseMovesRaiseTheirEvents) {
    addRows({QStringLiteral("ev"), QStringLiteral("su")});
    show();
    QSignalSpy doubleClicks(&list, &ListView::listDoubleClick);
    QSignalSpy moves(&list, &ListView::mouseMoved);
    QSignalSpy clicks(&list, &ListView::itemClick);
    QWindow* const window = list.windowHandle();
    // The events below go to the window and not to the viewport, so the position has to be in the
    // list's own coordinates.
    const QPoint onSecond = list.viewport()->mapTo(&list, centreOf(2));

    QTest::mouseMove(window, onSecond);
    EXPECT_GE(moves.count(), 1);
    QTest::mouseDClick(window, Qt::LeftButton, {}, onSecond);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(list.selectedRow(), 2);
    // A double click is made of two presses and may raise more than one click, so the test asks
    // for at least one and looks at the first.
    ASSERT_GE(clicks.count(), 1);
    EXPECT_EQ(clicks.first().at(0).toInt(), 2);

    // Anywhere on the list, also where no row is.
    const QPoint belowRows =
        list.viewport()->mapTo(&list, QPoint(10, list.viewport()->height() - 2));
    QTest::mouseDClick(window, Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(doubleClicks.count(), 2);
}

// What a screen reader reads of a list: the cells of each row of its accessible table,
// and the names of every accessible child (the header's cells among them).
struct AccessibleList {
    std::vector<QStringList> rows;
    QStringList children;
};

AccessibleList readAloud(ListView& list) {
    QAccessibleInterface* const view = QAccessible::queryAccessibleInterface(&list);
    AccessibleList heard;
    // An assertion that returns needs a void function, so a missing table is recorded as a failure
    // here and the empty result goes back to the caller.
    if (view == nullptr || view->tableInterface() == nullptr) {
        ADD_FAILURE() << "the list has no accessible table";
        return heard;
    }
    QAccessibleTableInterface* const table = view->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface* const cell = table->cellAt(row, column);
            // A missing cell reads as "?", which then shows up in the comparison instead of ending
            // the test on a null pointer.
            cells << (cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("?"));
        }
        heard.rows.push_back(cells);
    }
    for (int child = 0; child < view->childCount(); ++child) {
        heard.children << view->child(child)->text(QAccessible::Name);
    }
    return heard;
}

struct ListHeard {
    const char* name;
    std::vector<ListColumn> columns;
    QStringList firstRowCells;  // the row text, then sub-items 1, 2, ...
    QStringList heard;          // what its accessible row reads
    QStringList neverHeard;
};

TEST(ListAccessibility, ScreenReadersHearOnlyTheColumnsThatShow) {
    const ListHeard lists[] = {
        {"headwords",
         headwordListColumns(),
         {QStringLiteral("kalem"), QStringLiteral("142"), QStringLiteral("x2"),
          QStringLiteral("x3")},
         {QStringLiteral("kalem")},
         {QStringLiteral("142"), QStringLiteral("x2"), QStringLiteral("x3")}},
        {"entries",
         entryListColumns(),
         {QStringLiteral("kalem, -mi"), QStringLiteral("142"), QStringLiteral("0"),
          QStringLiteral("Ar."), QStringLiteral("ön"), QStringLiteral("x5")},
         {QStringLiteral("kalem, -mi"), QStringLiteral("142"), QStringLiteral("0"),
          QStringLiteral("Ar.")},
         {QStringLiteral("ön"), QStringLiteral("x5")}},
    };
    for (const ListHeard& c : lists) {
        SCOPED_TRACE(c.name);
        RedrawLock lock;
        ListView list(c.columns, lock);
        // Two rows, the first added last so that the sort below has to move it up.
        for (const QString& suffix : {QStringLiteral(" 2"), QString()}) {
            // The first pass adds "kalem 2" as row 1 and the second adds "kalem" as row 2, with
            // the same suffixes on the sub-items.
            const int row = list.addRow(c.firstRowCells.front() + suffix);
            for (int n = 1; n < c.firstRowCells.size(); ++n) {
                list.setSubItemText(row, n, c.firstRowCells.at(n) + suffix);
            }
        }
        list.resize(400, 200);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

        // Every sub-item is there by number, and the sort by the last (hidden) column
        // works on it.
        const int last = list.columnCount() - 1;
        EXPECT_EQ(list.subItemText(2, last), c.firstRowCells.back());
        // The sort counts columns from 1 where sub-items count from 0, hence last + 1. Among the
        // entries it compares "x5 2" with "x5", and the shorter text comes first.
        lists::SortListColumn(list, static_cast<qint16>(last + 1), lists::Text, false,
                              lists::AscendingMode);
        // The row added last is now on top, which shows that the hidden column took part in the
        // sort.
        EXPECT_EQ(list.rowText(1), c.firstRowCells.front());

        const AccessibleList heard = readAloud(list);
        ASSERT_EQ(heard.rows.size(), 2U);
        EXPECT_EQ(heard.rows[0], c.heard);
        for (const QString& hidden : c.neverHeard) {
            for (const QString& child : heard.children) {
                // Comparing the beginning catches both rows at once: "x5" and "x5 2" start alike.
                EXPECT_FALSE(child.startsWith(hidden)) << child.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace kelamor
