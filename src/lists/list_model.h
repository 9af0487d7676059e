// The rows of a list as plain structs, and the table model through which Qt's item views
// (and the accessibility interfaces that screen readers read) see them.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kelamor {

class RowOrder;

struct ListColumn {
    QString header;
    int width = 0;  // pixels; 0: the column never shows
};

struct ListCell {
    QString text;
    QString tag;
};

enum class ListSortOrder { Ascending = 0, Descending = 1 };

// Where the rows of a list that are read as they are needed come from.
class ListRowSource {
  public:
    virtual ~ListRowSource() = default;
    // Fills the cells of the next row (cell 0 its text and tag, cell n sub-item n), all
    // empty when given; false when there is no next row. May fail (StepFailed).
    virtual bool readRow(std::span<ListCell> cells) = 0;
    // Whether the rows can also be read from the last one back (readRowFromEnd), so
    // that a row near the end is read without the rows before it.
    virtual bool readsFromEnd() const { return false; }
    // As readRow, for the row before the one last read from the end: the last row
    // first. The list never asks for a row from both ends.
    virtual bool readRowFromEnd(std::span<ListCell> /*cells*/) { return false; }
};

// The rows of a list.
//
// The list's own operations address every column by its list column (0: the row text,
// n: sub-item n). Qt sees only the columns that show, the first and every later one with a
// width: a zero-width column carries what the program reads and the user never sees, and a
// screen reader, which reads every column of the model, must not speak it. Tags are the
// program's own and are no item data. Rows and columns given to the list's operations
// are 0-based and in range; the list view checks them.
class ListModel : public QAbstractTableModel {
  public:
    explicit ListModel(std::vector<ListColumn> columns);
    ~ListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every column of the list, shown or not.
    const std::vector<ListColumn>& listColumns() const { return columns_; }
    // The list column that a model column shows.
    int listColumnOf(int modelColumn) const {
        return shown_[static_cast<std::size_t>(modelColumn)];
    }

    const ListCell& cell(int row, int column) const { return cellOf(storedRow(row), column); }
    void setCellText(int row, int column, QString text);
    void setCellTag(int row, int column, QString tag);
    // Calls `visit` with the cell of every row in `column`, in the order the rows were
    // added rather than the order they show, which after a sort is much the quicker way
    // down a long column.
    void visitColumn(int column, const std::function<void(ListCell&)>& visit);

    // A new row of empty cells at the end, with its text.
    void append(QString text);
    // `count` rows at the end, read from `source` in their order when the first of them
    // is asked for (a cell read or written, by the views or by the list's operations),
    // a block of rows at a time; to the views they are rows from the start. A row nearer
    // the last than the rows read so far is read from the end back, where the source
    // can (the last rows at End, the scroll bar at the bottom). Rows that a
    // source which failed or ended cannot give are rows of empty cells. The source is
    // released once every row is read, and when the list is cleared.
    void appendFromSource(int count, std::unique_ptr<ListRowSource> source);
    // Reads every row still due from a source now.
    void readAllRows() const;
    void clear();
    // Orders the rows by the text of one column (see RowOrder). Persistent indexes (the
    // selection and the current row among them) follow their rows.
    void sortBy(int column, ListSortOrder order);

    // A cleared list of up to this many rows keeps its room for the next fill; the usual
    // lists never pass it.
    static constexpr std::size_t kRowsKeptWhenCleared = 4096;
    // More rows than a list reads from a source within a frame: a read of more shows the
    // busy pointer from its start (a shorter one, once it has taken a frame).
    static constexpr std::size_t kRowsReadInAFrame = 16384;

  private:
    // Where the row at a position is stored, and where a stored row's cell is.
    std::size_t storedRow(int row) const {
        const auto position = static_cast<std::size_t>(row);
        if (position >= order_.size()) {
            return storedPendingRow(position);
        }
        return static_cast<std::size_t>(order_[position]);
    }
    // Where a row after those read from the start is stored, read first when due.
    std::size_t storedPendingRow(std::size_t position) const;
    // The rows due from the source up to the one at `position` (and to the end of its
    // block), read and stored: from the start, or from the end back where that is nearer.
    void readFromSource(std::size_t position, bool fromStart) const;
    // A stored row of empty cells, in no position yet.
    std::span<ListCell> newStoredRow() const;
    // Reads the next row from the source, from the start or the end, into `cells`: a
    // row it cannot give (a source that failed or ended) is empty.
    void readPendingRow(std::span<ListCell> cells, bool fromStart) const;
    // The rows read from the end, once every row of the source is read, take their
    // places after the rows read from the start.
    void endReadWhenMet() const;
    const ListCell& cellOf(std::size_t stored, int column) const {
        return blocks_[stored / kRowsPerBlock][(stored % kRowsPerBlock) * columns_.size() +
                                               static_cast<std::size_t>(column)];
    }
    ListCell& cellOf(std::size_t stored, int column) {
        return blocks_[stored / kRowsPerBlock][(stored % kRowsPerBlock) * columns_.size() +
                                               static_cast<std::size_t>(column)];
    }
    ListCell& mutableCell(int row, int column) { return cellOf(storedRow(row), column); }
    // The model index of a list column's cell, invalid when the column does not show.
    QModelIndex indexOf(int row, int column) const;

    std::vector<ListColumn> columns_;
    std::vector<int> shown_;        // the list column of each model column
    std::vector<int> modelColumn_;  // the model column of each list column, or -1
    // The rows' cells, row after row where they were added (cell 0 of a row is its own
    // text and tag, cell n sub-item n), and the order gives the row at each position: a
    // sort then moves one number a row, and a pass down a column of the stored rows
    // reads memory in the order it was filled. The cells lie in blocks of a fixed number
    // of rows that never move: timed with the lists benchmark's fill (BM_FillList), this
    // took about half the time of a vector of cells for each row (most of which went to
    // allocating and freeing those) and well under half that of one growing vector of all
    // cells (which went to moving them).
    static constexpr std::size_t kRowsPerBlock = 256;
    // The rows read from a source are stored when a view or an operation first asks for
    // one of them, also from the const reads of the views: the cells and the order are
    // what the list has read so far of rows that it holds from the start.
    mutable std::vector<std::unique_ptr<ListCell[]>> blocks_;
    mutable std::size_t storedRows_ = 0;  // rows read from a source are stored as they come
    // The stored row at each position from the first, as far as the rows are read from
    // the start.
    mutable std::vector<int> order_;
    std::unique_ptr<RowOrder> rowOrder_;  // opened at the first sort
    // The rows at the end that are not read yet, and where they come from (none: the
    // source ended or failed, and they are rows of empty cells), then the rows after
    // them read from the end back (the last row first). Unread rows lie in their
    // stored order: a sort reads every row first.
    struct PendingRows {
        int count = 0;
        std::unique_ptr<ListRowSource> source;
        std::vector<int> fromEnd;
    };
    mutable std::unique_ptr<PendingRows> pending_;
};

}  // namespace kelamor
