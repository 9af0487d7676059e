// The list model on its own: plain rows under Qt's model checker, every column for the
// list's operations and only the columns that show for Qt.
#include "lists/list_model.h"

#include "platform/steps.h"
#include "support/printers.h"

#include <QApplication>
#include <QCursor>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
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

// Rows numbered from 1 as their text and their number counted down as the hidden cell;
// fails at row `failAt` (0: never). Counts what it reads, and says when it goes. Given
// its number of rows, it reads them from the end back too, failing at the `failAtFromEnd`th
// row read so.
class NumberedRows : public ListRowSource {
  public:
    struct Record {
        int read = 0;
        int readFromEnd = 0;
        bool released = false;
        bool busyWhileReading = false;
    };
    NumberedRows(Record& record, int failAt, int rows = 0, int failAtFromEnd = 0)
        : record_(record), failAt_(failAt), rows_(rows), failAtFromEnd_(failAtFromEnd) {}
    ~NumberedRows() override { record_.released = true; }
    bool readRow(std::span<ListCell> cells) override {
        const int number = ++record_.read;
        return write(cells, number, number == failAt_);
    }
    bool readsFromEnd() const override { return rows_ > 0; }
    bool readRowFromEnd(std::span<ListCell> cells) override {
        const int read = ++record_.readFromEnd;
        return write(cells, rows_ - read + 1, read == failAtFromEnd_);
    }

  private:
    bool write(std::span<ListCell> cells, int number, bool fails) {
        const QCursor* const pointer = QApplication::overrideCursor();
        record_.busyWhileReading |= pointer != nullptr && pointer->shape() == Qt::WaitCursor;
        cells[0].text = QString::number(number);
        if (fails) {
            fail("no such row");  // a row written half-way before the failure
        }
        cells[1].text = QString::number(100000 - number);
        return true;
    }

    Record& record_;
    int failAt_;
    int rows_;
    int failAtFromEnd_;
};

TEST(ListModelRowsFromASource, AreReadWhenFirstAskedForAndAreRowsLikeAnyOther) {
    struct Case {
        const char* name;
        int rows;
        int failAt;
        std::function<void(ListModel&)> ask;
        int read;  // rows read from the source afterwards
        bool busy;
    };
    const std::vector<Case> cases = {
        {"nothing asked", 600, 0, [](ListModel&) {}, 0, false},
        {"the Qt data of row 300", 600, 0,
         [](ListModel& model) { static_cast<void>(model.data(model.index(300, 0))); },
         510,  // through the end of its block of 256 rows, after the two rows before
         false},
        {"a cell of the last row", 600, 0,
         [](ListModel& model) { static_cast<void>(model.cell(601, 1)); }, 600, false},
        {"a sort", 600, 0, [](ListModel& model) { model.sortBy(1, ListSortOrder::Ascending); }, 600,
         false},
        {"a row appended", 600, 0, [](ListModel& model) { model.append(QStringLiteral("son")); },
         600, false},
        {"a long read", 40000, 0, [](ListModel& model) { model.readAllRows(); }, 40000, true},
        {"a source that fails", 600, 100, [](ListModel& model) { model.readAllRows(); }, 100,
         false},
    };
    for (const Case& c : cases) {
        ListModel model(mixedColumns());
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.append(QStringLiteral("a"));
        model.append(QStringLiteral("b"));
        NumberedRows::Record record;
        model.appendFromSource(c.rows, std::make_unique<NumberedRows>(record, c.failAt));
        EXPECT_EQ(model.rowCount(), 2 + c.rows) << c.name;
        c.ask(model);
        EXPECT_EQ(record.read, c.read) << c.name;
        EXPECT_EQ(record.busyWhileReading, c.busy) << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
        // Every row in its place, the rows a failed source could not give empty.
        std::vector<QString> texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            texts.push_back(model.cell(row, 0).text + u'|' + model.cell(row, 1).text);
        }
        EXPECT_TRUE(record.released) << c.name;
        const bool sorted = std::string(c.name) == "a sort";
        for (int number = 1; number <= c.rows; ++number) {
            // Sorted by the hidden cell, which counts down: the last row first, after
            // the two rows whose hidden cell is empty.
            const int row = sorted ? c.rows - number + 2 : number + 1;
            const QString expected =
                c.failAt != 0 && number >= c.failAt
                    ? QStringLiteral("|")
                    : QString::number(number) + u'|' + QString::number(100000 - number);
            ASSERT_EQ(texts[static_cast<std::size_t>(row)], expected) << c.name << ", row " << row;
        }
    }
}

// A row nearer the end than the rows read so far is read from the end back, a block at a
// time, and the two reads meet in a list of every row in its place.
TEST(ListModelRowsFromASource, NearTheEndAreReadFromTheEndBack) {
    struct Case {
        const char* name;
        int rows;
        int failAtFromEnd;
        std::function<void(ListModel&)> ask;
        int read;  // rows read from the start, then from the end
        int readFromEnd;
        bool busy;
    };
    const auto lastRow = [](ListModel& model) {
        static_cast<void>(model.data(model.index(model.rowCount() - 1, 0)));
    };
    const std::vector<Case> cases = {
        {"the last row", 600, 0, lastRow, 0, 256, false},
        {"a row nearer the end", 600, 0,
         [](ListModel& model) { static_cast<void>(model.cell(450, 1)); }, 0, 256, false},
        {"a row nearer the start", 600, 0,
         [](ListModel& model) { static_cast<void>(model.cell(250, 1)); }, 254, 0, false},
        {"the last row, then the row before those read", 600, 0,
         [&](ListModel& model) {
             lastRow(model);
             static_cast<void>(model.cell(601 - 256, 0));
         },
         0, 512, false},
        {"the last row, then every row", 601, 0,
         [&](ListModel& model) {
             lastRow(model);
             model.readAllRows();
         },
         345, 256, false},
        {"the last row, then a sort", 600, 0,
         [&](ListModel& model) {
             lastRow(model);
             model.sortBy(1, ListSortOrder::Ascending);
         },
         344, 256, false},
        {"the last row, then one appended", 600, 0,
         [&](ListModel& model) {
             lastRow(model);
             model.append(QStringLiteral("son"));
         },
         344, 256, false},
        {"a long read", 40000, 0, [](ListModel& model) { static_cast<void>(model.cell(22000, 0)); },
         0,
         18176,  // through the start of its block of 256 rows, counted from the end
         true},
        {"a source that fails", 600, 100,
         [&](ListModel& model) {
             lastRow(model);
             model.readAllRows();
         },
         0, 100, false},
    };
    for (const Case& c : cases) {
        ListModel model(mixedColumns());
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.append(QStringLiteral("a"));
        model.append(QStringLiteral("b"));
        NumberedRows::Record record;
        model.appendFromSource(c.rows,
                               std::make_unique<NumberedRows>(record, 0, c.rows, c.failAtFromEnd));
        c.ask(model);
        EXPECT_EQ(record.read, c.read) << c.name;
        EXPECT_EQ(record.readFromEnd, c.readFromEnd) << c.name;
        EXPECT_EQ(record.busyWhileReading, c.busy) << c.name;
        const bool sorted = std::string(c.name) == "the last row, then a sort";
        const bool appended = std::string(c.name) == "the last row, then one appended";
        ASSERT_EQ(model.rowCount(), 2 + c.rows + (appended ? 1 : 0)) << c.name;
        for (int number = 1; number <= c.rows; ++number) {
            const int row = sorted ? c.rows - number + 2 : number + 1;
            // A failed source gives the rows it had read from the end, and no others.
            const bool given = c.failAtFromEnd == 0 || number > c.rows - c.failAtFromEnd + 1;
            const QString expected =
                given ? QString::number(number) + u'|' + QString::number(100000 - number)
                      : QStringLiteral("|");
            ASSERT_EQ(model.cell(row, 0).text + u'|' + model.cell(row, 1).text, expected)
                << c.name << ", row " << row;
        }
        if (appended) {
            EXPECT_EQ(model.cell(c.rows + 2, 0).text, QStringLiteral("son"));
        }
    }
}

TEST(ListModelRowsFromASource, AreLetGoWhenTheListIsCleared) {
    ListModel model(mixedColumns());
    NumberedRows::Record record;
    model.appendFromSource(600, std::make_unique<NumberedRows>(record, 0));
    static_cast<void>(model.cell(0, 0));
    model.clear();
    EXPECT_TRUE(record.released);
    EXPECT_EQ(model.rowCount(), 0);
    model.append(QStringLiteral("yeni"));
    EXPECT_EQ(model.cell(0, 1).text, QString());  // no cell of the rows read before
}

}  // namespace
}  // namespace kelamor
