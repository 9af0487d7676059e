// The list model on its own: plain rows under Qt's model checker, every column for the
// list's operations and only the columns that show for Qt.
#include "lists/list_model.h"

#include "support/printers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace kelamor {
namespace {

// Shown, hidden, shown, hidden: the model's columns are the first and the third.
std::vector<ListColumn> mixedColumns() {
    return {{QStringLiteral("#"), 150},
            {QStringLiteral("#2"), 0},
            {QStringLiteral("#3"), 90},
            {QStringLiteral("#4"), 0}};
}

class ListModelTest : public testing::Test {
  protected:
    void append(const QString& text, const QString& hidden, const QString& shown) {
        model.append(text);
        const int row = model.rowCount() - 1;
        model.setCellText(row, 1, hidden);
        model.setCellText(row, 2, shown);
    }
    QStringList column(int listColumn) const {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            texts << model.cell(row, listColumn).text;
        }
        return texts;
    }

    ListModel model{mixedColumns()};
    const QAbstractItemModelTester tester{&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ListModelTest, QtSeesOnlyTheColumnsThatShow) {
    append(QStringLiteral("kalem"), QStringLiteral("142"), QStringLiteral("Ar."));
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.listColumns().size(), 4U);
    EXPECT_EQ(model.listColumnOf(0), 0);
    EXPECT_EQ(model.listColumnOf(1), 2);
    EXPECT_EQ(model.data(model.index(0, 0)), QStringLiteral("kalem"));
    EXPECT_EQ(model.data(model.index(0, 1)), QStringLiteral("Ar."));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("#3"));
    EXPECT_FALSE(model.index(0, 2).isValid());
    // The hidden cell is the list's all the same.
    EXPECT_EQ(model.cell(0, 1).text, QStringLiteral("142"));
    // Tags are no item data.
    model.setCellTag(0, 0, QStringLiteral("etiket"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::UserRole), QVariant());
    EXPECT_EQ(model.cell(0, 0).tag, QStringLiteral("etiket"));
}

TEST_F(ListModelTest, OnlyChangesToShownCellsAreAnnounced) {
    append(QStringLiteral("a"), QString(), QString());
    append(QStringLiteral("b"), QString(), QString());
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setCellText(1, 1, QStringLiteral("gizli"));
    model.visitColumn(3, [](ListCell& cell) { cell.text = QStringLiteral("x"); });
    model.setCellTag(0, 2, QStringLiteral("etiket"));
    EXPECT_EQ(changes.count(), 0);

    model.setCellText(1, 2, QStringLiteral("görünen"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), model.index(1, 1));
    model.visitColumn(2, [](ListCell& cell) { cell.text += QStringLiteral("!"); });
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex(), model.index(0, 1));
    EXPECT_EQ(changes.at(1).at(1).toModelIndex(), model.index(1, 1));
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("!"), QStringLiteral("görünen!")}));
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("x"), QStringLiteral("x")}));
}

TEST_F(ListModelTest, SortingByAHiddenColumnMovesWholeRowsAndTheirIndexes) {
    append(QStringLiteral("üç"), QStringLiteral("3"), QStringLiteral("c"));
    append(QStringLiteral("bir"), QStringLiteral("1"), QStringLiteral("a"));
    append(QStringLiteral("iki"), QStringLiteral("2"), QStringLiteral("b"));
    const QPersistentModelIndex iki(model.index(2, 1));

    model.sortBy(1, ListSortOrder::Ascending);
    EXPECT_EQ(column(0),
              (QStringList{QStringLiteral("bir"), QStringLiteral("iki"), QStringLiteral("üç")}));
    EXPECT_EQ(column(2),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(iki.row(), 1);
    EXPECT_EQ(iki.column(), 1);

    model.sortBy(0, ListSortOrder::Descending);
    EXPECT_EQ(column(1),
              (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(iki.row(), 1);

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.append(QStringLiteral("yeni"));
    EXPECT_EQ(model.cell(0, 1).text, QString());
}

TEST(ListModel, TheRowTextAlwaysReachesTheView) {
    ListModel model({{QStringLiteral("#"), 0}, {QStringLiteral("#2"), 0}});
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.append(QStringLiteral("tek"));
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)), QStringLiteral("tek"));
}

}  // namespace
}  // namespace kelamor
