// The list model: blocks of plain rows, some read from a source as they are needed,
// seen by Qt through the columns that show.
#include "lists/list_model.h"

#include "lists/busy_pointer.h"
#include "lists/row_order.h"
#include "platform/steps.h"

#include <QScopeGuard>

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace kelamor {

ListModel::ListModel(std::vector<ListColumn> columns)
    : columns_(std::move(columns)), modelColumn_(columns_.size(), -1) {
    // The row text always reaches the view, so that a row can be selected and clicked.
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (column == 0 || columns_[column].width > 0) {
            modelColumn_[column] = static_cast<int>(shown_.size());
            shown_.push_back(static_cast<int>(column));
        }
    }
}

ListModel::~ListModel() = default;

int ListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    const std::size_t pending =
        pending_ != nullptr ? static_cast<std::size_t>(pending_->count) + pending_->fromEnd.size()
                            : 0;
    return static_cast<int>(order_.size() + pending);
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return cell(index.row(), listColumnOf(index.column())).text;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return columns_[static_cast<std::size_t>(listColumnOf(section))].header;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QModelIndex ListModel::indexOf(int row, int column) const {
    const int modelColumn = modelColumn_[static_cast<std::size_t>(column)];
    return modelColumn < 0 ? QModelIndex() : index(row, modelColumn);
}

void ListModel::setCellText(int row, int column, QString text) {
    mutableCell(row, column).text = std::move(text);
    if (const QModelIndex changed = indexOf(row, column); changed.isValid()) {
        Q_EMIT dataChanged(changed, changed);
    }
}

void ListModel::setCellTag(int row, int column, QString tag) {
    mutableCell(row, column).tag = std::move(tag);
}

void ListModel::visitColumn(int column, const std::function<void(ListCell&)>& visit) {
    readAllRows();
    // The rows are told of the change also when a visit fails half-way.
    const auto changed = qScopeGuard([this, column] {
        const QModelIndex first = indexOf(0, column);
        if (!order_.empty() && first.isValid()) {
            Q_EMIT dataChanged(first, indexOf(rowCount() - 1, column));
        }
    });
    for (std::size_t stored = 0; stored < storedRows_; ++stored) {
        visit(cellOf(stored, column));
    }
}

std::span<ListCell> ListModel::newStoredRow() const {
    const std::size_t stored = storedRows_++;
    if (stored == blocks_.size() * kRowsPerBlock) {
        blocks_.push_back(std::make_unique<ListCell[]>(kRowsPerBlock * columns_.size()));
    }
    ListCell* const first =
        &blocks_[stored / kRowsPerBlock][(stored % kRowsPerBlock) * columns_.size()];
    return {first, columns_.size()};
}

void ListModel::append(QString text) {
    readAllRows();
    const int row = rowCount();
    beginInsertRows({}, row, row);
    order_.push_back(static_cast<int>(storedRows_));
    newStoredRow()[0].text = std::move(text);
    endInsertRows();
}

void ListModel::appendFromSource(int count, std::unique_ptr<ListRowSource> source) {
    if (count <= 0) {
        return;
    }
    readAllRows();
    const int first = rowCount();
    beginInsertRows({}, first, first + count - 1);
    pending_ = std::make_unique<PendingRows>(PendingRows{count, std::move(source), {}});
    endInsertRows();
}

void ListModel::readAllRows() const {
    if (pending_ != nullptr) {
        readFromSource(order_.size() + static_cast<std::size_t>(pending_->count) - 1, true);
    }
}

std::size_t ListModel::storedPendingRow(std::size_t position) const {
    const std::size_t readFromEnd = order_.size() + static_cast<std::size_t>(pending_->count);
    if (position < readFromEnd) {
        // From whichever end is nearer: End reads the last rows alone, and a row between
        // reads as few rows as it can.
        const bool fromStart = pending_->source == nullptr || !pending_->source->readsFromEnd() ||
                               position - order_.size() <= readFromEnd - 1 - position;
        readFromSource(position, fromStart);
        if (position < order_.size()) {
            return static_cast<std::size_t>(order_[position]);
        }
    }
    return static_cast<std::size_t>(
        pending_->fromEnd[static_cast<std::size_t>(rowCount()) - 1 - position]);
}

void ListModel::readFromSource(std::size_t position, bool fromStart) const {
    // A block at a time: the views ask for the rows that show, row by row, and a read
    // that reaches far (the last row, a find down the list) reads on in one go.
    std::vector<int>& fromEnd = pending_->fromEnd;
    const std::size_t due = static_cast<std::size_t>(pending_->count);
    const std::size_t wanted =
        fromStart
            ? std::min((position / kRowsPerBlock + 1) * kRowsPerBlock, order_.size() + due)
            : std::min(((static_cast<std::size_t>(rowCount()) - 1 - position) / kRowsPerBlock + 1) *
                           kRowsPerBlock,
                       fromEnd.size() + due);
    std::vector<int>& read = fromStart ? order_ : fromEnd;
    BusyPointer busy;
    if (wanted - read.size() > kRowsReadInAFrame) {
        busy.showNow();
    }
    while (read.size() < wanted) {
        read.push_back(static_cast<int>(storedRows_));
        readPendingRow(newStoredRow(), fromStart);
        --pending_->count;
        if (read.size() % kRowsPerBlock == 0) {
            busy.poll();
        }
    }
    endReadWhenMet();
}

void ListModel::readPendingRow(std::span<ListCell> cells, bool fromStart) const {
    ListRowSource* const source = pending_->source.get();
    if (source != nullptr && !attempt([&] {
                                  return fromStart ? source->readRow(cells)
                                                   : source->readRowFromEnd(cells);
                              }).value_or(false)) {
        // A row it could not give may be half-written: the rows it cannot give are
        // empty.
        std::fill(cells.begin(), cells.end(), ListCell());
        pending_->source.reset();
    }
}

void ListModel::endReadWhenMet() const {
    if (pending_->count == 0) {
        const std::vector<int>& fromEnd = pending_->fromEnd;
        order_.insert(order_.end(), fromEnd.rbegin(), fromEnd.rend());
        pending_.reset();  // which ends the source's reads
    }
}

void ListModel::clear() {
    beginResetModel();
    pending_.reset();
    const bool wasLarge = storedRows_ > kRowsKeptWhenCleared;
    // A fill writes every cell of its rows afresh only where it has something to say, so
    // the cells kept for the next fill must be empty.
    for (std::size_t stored = 0; stored < storedRows_; ++stored) {
        for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
            cellOf(stored, column) = ListCell();
        }
    }
    storedRows_ = 0;
    order_.clear();
    if (wasLarge) {
        // A list of every entry of a dictionary takes hundreds of megabytes; keeping them
        // for the next fill would hold the window at its largest list for good.
        blocks_.resize((kRowsKeptWhenCleared + kRowsPerBlock - 1) / kRowsPerBlock);
        blocks_.shrink_to_fit();
        order_.shrink_to_fit();
    }
    endResetModel();
    if (wasLarge) {
        malloc_trim(0);  // hand the freed heap back to the system now
    }
}

void ListModel::sortBy(int column, ListSortOrder order) {
    readAllRows();
    if (!rowOrder_) {
        rowOrder_ = std::make_unique<RowOrder>();
    }
    std::vector<QStringView> texts;
    texts.reserve(order_.size());
    for (const int row : order_) {
        texts.emplace_back(cellOf(static_cast<std::size_t>(row), column).text);
    }
    const std::vector<int> fromRow = rowOrder_->sorted(texts, order);

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> sorted(order_.size());
    std::vector<int> toRow(order_.size());
    for (std::size_t position = 0; position < fromRow.size(); ++position) {
        const auto from = static_cast<std::size_t>(fromRow[position]);
        sorted[position] = order_[from];
        toRow[from] = static_cast<int>(position);
    }
    order_ = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        after.push_back(index(toRow[static_cast<std::size_t>(old.row())], old.column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace kelamor
