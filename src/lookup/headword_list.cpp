// The headword list: the rows at or after the search text, up to the headword limit.
#include "lists/busy_pointer.h"
#include "lists/list_view.h"
#include "lookup/list_cells.h"
#include "lookup/lookup_views.h"
#include "platform/steps.h"
#include "platform/text_services.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace kelamor {

namespace {

// How many rows the query needs to give at the most. A limit of k (a whole number of at
// least 1) ends the listing at k rows; one that does not read as a number ends it after
// the first row. Any other limit (0, negative, a fraction) never equals the count of
// rows, so every matching row is listed.
std::optional<qint64> rowsNeeded(const std::optional<double>& limit) {
    if (!limit) {
        return 1;
    }
    if (*limit >= 1 && std::floor(*limit) == *limit) {
        constexpr double largest = static_cast<double>(std::numeric_limits<qint64>::max() / 2);
        return static_cast<qint64>(std::min(*limit, largest));
    }
    return std::nullopt;
}

// More rows than a list fills within a frame: a fill that lists them shows the busy
// pointer from its start (a shorter one once it has taken a frame), as the window
// answers nothing until it ends. A fill of more is read as the list shows it, where the
// rows can be counted without reading them.
constexpr qint64 kRowsFilledInAFrame = 5000;

// The rows of a headword set, read into the list as it shows them: the row text and the
// word id, as the fill lists them. The set's one read of the file goes on while the list
// needs rows, so that every row comes from the state of the file that the first came
// from; it ends when the last row is read or the list is cleared. A list of every row of
// the query has the same rows backwards beside them, opened on the same read, for the
// rows near its end. A file written over in place meanwhile has lost that state, and the
// rows not read by then stay empty.
class HeadwordRows : public ListRowSource {
  public:
    HeadwordRows(ResultSet headwords, ResultSet fromEnd, std::function<bool()> fileIntact)
        : headwords_(std::move(headwords)),
          fromEnd_(std::move(fromEnd)),
          fileIntact_(std::move(fileIntact)) {}

    bool readRow(std::span<ListCell> cells) override { return readInto(headwords_, cells); }
    bool readsFromEnd() const override { return fromEnd_.isOpen(); }
    bool readRowFromEnd(std::span<ListCell> cells) override { return readInto(fromEnd_, cells); }

  private:
    bool readInto(ResultSet& rows, std::span<ListCell> cells) {
        // A look at the file every so many rows costs nothing beside reading them.
        if (rowsRead_++ % kRowsBetweenLooks == 0 && !fileIntact_()) {
            return false;
        }
        cells[0].text = rowTextOf(rows.value("HEAD_MULT"));
        cells[1].text = rows.value("WORD_ID").cellText();
        rows.moveNext();
        return true;
    }

    static constexpr qint64 kRowsBetweenLooks = 256;
    ResultSet headwords_;
    ResultSet fromEnd_;  // never filled for a list that the limit ends early
    std::function<bool()> fileIntact_;
    qint64 rowsRead_ = 0;
};

}  // namespace

void LookupViews::FillHeadwordList() {
    // Its first failing step ends the fill; the set is closed on the way out all the same,
    // as no set may outlive its view.
    step([&] { fillHeadwords(); });
    ResultSet& headwords = handles_.headwordSet;
    if (headwords.isOpen()) {
        step([&] { headwords.close(); });
    }
}

void LookupViews::fillHeadwords() {
    ListView& list = controls_.ListView1;
    ResultSet& headwords = handles_.headwordSet;
    BusyPointer busy;

    // 1. Clear the rows.
    list.clearRows();
    // 2, 3. Query the rows at or after the search text into the headword set.
    const ListingMode mode =
        isAllEntriesMode() ? ListingMode::AllEntries : ListingMode::HeadwordsOnly;
    // Nothing can change the limit box while the list fills, so it is read once, for the
    // query and for the listing.
    const std::optional<double> limit = text::readNumber(controls_.txtSay.text());
    const bool bounded = headwordQuery_ == HeadwordQuery::Bounded;
    const std::optional<qint64> rowLimit = bounded ? rowsNeeded(limit) : std::nullopt;
    const CountedRows counted = bounded ? countedRows(mode, rowLimit) : CountedRows();
    const QString searchText = controls_.txtAranacak.text();
    // A list of every row the query gives reads its last rows by the query backwards;
    // one that the limit ends early starts too far from the query's end for that. The
    // list is whole without them: a set that cannot be had is none.
    const auto rowsFromEnd = [&](const CountedRows& rows) {
        std::optional<ResultSet> fromEnd;
        if (rows.beyondLimit == 0) {
            fromEnd = attempt(
                [&] { return handles_.database.keyedHeadwordsFromEnd(searchText, mode, 0); });
        }
        return fromEnd ? std::move(*fromEnd) : ResultSet();
    };
    headwords = counted.listed > 0
                    ? handles_.database.keyedHeadwords(searchText, mode, counted.listed)
                    : handles_.database.headwords(searchText, mode, rowLimit);
    // 4. No rows: the list stays empty and the current word stays as it was.
    if (!(headwords.recordCount() > 0)) {
        headwords.close();
        return;
    }
    if (counted.listed > 0) {
        // 5, 6. As many rows as the index counted, up to the limit, read as the list
        // shows them.
        busy.showNow();
        state_.currentListRow = list.addRowsFrom(
            counted.listed,
            std::make_unique<HeadwordRows>(std::exchange(headwords, {}), rowsFromEnd(counted),
                                           handles_.database.openFileIntact()));
    } else {
        // 5. Count the rows.
        headwords.moveLast();
        headwords.moveFirst();
        const qint64 rows = headwords.recordCount();
        if (std::min(rows, rowsNeeded(limit).value_or(rows)) > kRowsFilledInAFrame) {
            busy.showNow();
        }
        // 6. List them, up to the limit.
        for (qint64 row = 0; row <= rows - 1; ++row) {
            state_.currentListRow = list.addRow(rowTextOf(headwords.value("HEAD_MULT")));
            SubItems(list, state_.currentListRow, 1, headwords.value("WORD_ID"));
            headwords.moveNext();
            busy.poll();
            // A limit that does not read as a number ends the listing here, and the fill
            // completes, so that the views that follow show the word that is listed.
            if (!limit || list.rowCount() == *limit) {
                break;
            }
        }
    }
    // 7. Select the selected row again: the first row added, highlighted.
    const int selected = list.selectedRow();
    list.selectRow(selected);
    // 8. Its word becomes the current word.
    state_.currentWordId = list.subItemText(selected, 1);
    // 9. Close the set (a set read as the list shows it is the list's until then).
    if (headwords.isOpen()) {
        headwords.close();
    }
}

LookupViews::CountedRows LookupViews::countedRows(ListingMode mode,
                                                  std::optional<qint64> rowLimit) const {
    // A short list is listed at once, as counting it would cost more than reading it.
    if (rowLimit && *rowLimit <= kRowsFilledInAFrame) {
        return {};
    }
    const std::optional<qint64> rows =
        attempt([&] {
            return handles_.database.countHeadwordRows(controls_.txtAranacak.text(), mode);
        }).value_or(std::nullopt);
    if (!rows || *rows <= kRowsFilledInAFrame) {
        return {};
    }
    const qint64 listed = std::min(*rows, rowLimit.value_or(*rows));
    if (listed > std::numeric_limits<int>::max()) {
        return {};
    }
    return {static_cast<int>(listed), *rows - listed};
}

}  // namespace kelamor
