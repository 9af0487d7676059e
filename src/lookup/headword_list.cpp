// The headword list: the rows at or after the search text, up to the headword limit.
#include "lists/list_view.h"
#include "lookup/list_cells.h"
#include "lookup/lookup_views.h"
#include "platform/steps.h"
#include "platform/text_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <limits>
#include <optional>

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
// pointer, as the window answers nothing until it ends (a limit of 0 lists every row of
// the dictionary, a million and more).
constexpr qint64 kRowsFilledInAFrame = 5000;

// The busy pointer over the whole program while it lasts.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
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

    // 1. Clear the rows.
    list.clearRows();
    // 2, 3. Query the rows at or after the search text into the headword set.
    const ListingMode mode =
        isAllEntriesMode() ? ListingMode::AllEntries : ListingMode::HeadwordsOnly;
    // Nothing can change the limit box while the list fills, so it is read once, for the
    // query and for the listing.
    const std::optional<double> limit = text::readNumber(controls_.txtSay.text());
    const std::optional<qint64> rowLimit =
        headwordQuery_ == HeadwordQuery::Bounded ? rowsNeeded(limit) : std::nullopt;
    headwords = handles_.database.headwords(controls_.txtAranacak.text(), mode, rowLimit);
    // 4. No rows: the list stays empty and the current word stays as it was.
    if (!(headwords.recordCount() > 0)) {
        headwords.close();
        return;
    }
    // 5. Count the rows.
    headwords.moveLast();
    headwords.moveFirst();
    const qint64 rows = headwords.recordCount();
    std::optional<BusyPointer> busy;
    if (std::min(rows, rowsNeeded(limit).value_or(rows)) > kRowsFilledInAFrame) {
        busy.emplace();
    }
    // 6. List them, up to the limit.
    for (qint64 row = 0; row <= rows - 1; ++row) {
        state_.currentListRow = list.addRow(rowTextOf(headwords.value("HEAD_MULT")));
        SubItems(list, state_.currentListRow, 1, headwords.value("WORD_ID"));
        headwords.moveNext();
        // A limit that does not read as a number ends the listing here, and the fill
        // completes, so that the views that follow show the word that is listed.
        if (!limit || list.rowCount() == *limit) {
            break;
        }
    }
    // 7. Select the selected row again: the first row added, highlighted.
    const int selected = list.selectedRow();
    list.selectRow(selected);
    // 8. Its word becomes the current word.
    state_.currentWordId = list.subItemText(selected, 1);
    // 9. Close the set.
    headwords.close();
}

}  // namespace kelamor
