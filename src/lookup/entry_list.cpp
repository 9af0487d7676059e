// The entry list: the current word's headword and multi-word entries, in numeric order
// of their entry numbers.
#include "lists/busy_pointer.h"
#include "lists/list_view.h"
#include "lists/sort_list_column.h"
#include "lookup/list_cells.h"
#include "lookup/lookup_views.h"
#include "lookup/select_by_prefix.h"
#include "platform/steps.h"

#include <QLineEdit>

namespace kelamor {

namespace {

// The column of the entry number (sub-item 2), by which the entries are sorted.
constexpr qint16 kEntryNumberColumn = 3;

// Reads one column into its field; a column that cannot be read leaves the field as it
// was, and the later steps of the row use that value.
void readInto(DictionaryValue& field, const ResultSet& set, std::string_view column) {
    step([&] { field = set.value(column); });
}

}  // namespace

void LookupViews::FillEntryList() {
    ListView& list = controls_.ListView2;
    ResultSet& entries = handles_.entrySet;
    CurrentEntryFields& entry = state_.entry;
    // A word of very many entries (a file of any shape may hold one) shows the busy
    // pointer once its fill has taken a frame.
    BusyPointer busy;

    // 1. Clear the rows.
    list.clearRows();
    // 2. Query the rows of the current word into the entry set.
    step([&] { entries = handles_.database.entriesOf(state_.currentWordId); });
    // 3. No rows, or a set that cannot be opened or counted: the list stays empty and
    // everything else keeps its value.
    if (!attempt([&] { return entries.recordCount() > 0; }).value_or(false)) {
        step([&] { entries.close(); });
        return;
    }
    // 4. Move to the last row, then to the first.
    step([&] { entries.moveLast(); });
    step([&] { entries.moveFirst(); });
    // 5. One list row for each result row.
    const qint64 rows = attempt([&] { return entries.recordCount(); }).value_or(0);
    std::optional<HeadwordNotes> headwordNotes;
    for (qint64 row = 0; row <= rows - 1; ++row) {
        // 5.1 The columns into the current entry fields.
        readInto(entry.HEAD_MULT, entries, "HEAD_MULT");
        readInto(entry.SUFFIX, entries, "SUFFIX");
        readInto(entry.WORD_ID, entries, "WORD_ID");
        readInto(entry.MULT_NO, entries, "MULT_NO");
        readInto(entry.LANGUAGE1, entries, "LANGUAGE1");
        readInto(entry.PRE_MULT, entries, "PRE_MULT");
        readInto(entry.PLURAL, entries, "PLURAL");
        readInto(entry.SPECIAL, entries, "SPECIAL");
        if (entry.MULT_NO.equalsText(u"0")) {
            headwordNotes = HeadwordNotes{entry.PLURAL, entry.SPECIAL};
        }
        // 5.2 The row: the entry's text, with its suffix when it has one.
        if (entry.SUFFIX.differsFromText(u"")) {
            state_.currentListRow = list.addRow(entry.HEAD_MULT.joined() + QStringLiteral(", -") +
                                                entry.SUFFIX.joined());
        } else {
            state_.currentListRow = list.addRow(rowTextOf(entry.HEAD_MULT));
        }
        // 5.3 Its sub-items.
        SubItemsStep(list, state_.currentListRow, 1, entry.WORD_ID);
        SubItemsStep(list, state_.currentListRow, 2, entry.MULT_NO);
        SubItemsStep(list, state_.currentListRow, 3, entry.LANGUAGE1);
        SubItemsStep(list, state_.currentListRow, 4, entry.PRE_MULT);
        // 5.4 On to the next result row.
        step([&] { entries.moveNext(); });
        busy.poll();
    }
    // The header line of the headword's first sense shows the notes of the headword's
    // own row; a word without one falls back to the last row read.
    state_.headwordNotes = headwordNotes.value_or(HeadwordNotes{entry.PLURAL, entry.SPECIAL});
    // 6. Order the rows by entry number, as numbers.
    lists::SortListColumn(list, kEntryNumberColumn, lists::Number, false, lists::ByFlagMode);
    // 7. Select the current row.
    if (isAllEntriesMode()) {
        const ListView& headwords = controls_.ListView1;
        step([&] { controls_.Text1.setText(headwords.rowText(headwords.selectedRow())); });
        lookup::SelectByPrefix(list, controls_.Text1);
    } else {
        step([&] {
            const int selected = list.selectedRow();
            list.selectRow(selected);
        });
    }
    // 8. The selected row's entry number becomes the current entry number.
    step([&] { state_.currentEntryNumber = list.subItemText(list.selectedRow(), 2); });
    // 9. Close the set.
    step([&] { entries.close(); });
}

}  // namespace kelamor
