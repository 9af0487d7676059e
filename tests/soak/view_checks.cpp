// The checks: the headword list against what its lookup asked, the entry list against
// the current word's rows, the meaning box against the current entry's senses.
#include "view_checks.h"

#include "lists/list_view.h"
#include "platform/steps.h"
#include "platform/text_services.h"
#include "support/controls.h"
#include "window/frm_ara.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace kelamor::testing {

namespace {

using namespace Qt::StringLiterals;

// Every row of a query, read column by column as texts.
std::vector<QStringList> rowsOf(ResultSet set, std::initializer_list<std::string_view> columns) {
    std::vector<QStringList> rows;
    // An empty result skips the walk and yields an empty vector. Otherwise moveLast comes first so
    // that the count read for the loop covers the whole result, and moveFirst goes back to the
    // start before any value is read.
    if (set.recordCount() > 0) {
        set.moveLast();
        set.moveFirst();
        for (qint64 left = set.recordCount(); left > 0; --left) {
            QStringList row;
            for (const std::string_view column : columns) {
                row << set.value(column).joined();
            }
            rows.push_back(row);
            set.moveNext();
        }
    }
    set.close();
    return rows;
}

// Most rows the headword list may hold for a limit text: the number for a whole number
// of at least 1, one row for a text that is no number, any count for the rest.
std::optional<qint64> mostRowsFor(const QString& limitText) {
    // As values, 20 gives 20 and a text such as "abc" gives 1, while 0, -3 and 2.5 give none, so
    // the caller sets no upper bound for them.
    const std::optional<double> limit = text::readNumber(limitText);
    if (!limit) {
        return 1;
    }
    if (*limit >= 1 && std::floor(*limit) == *limit) {
        return static_cast<qint64>(*limit);
    }
    return std::nullopt;
}

}  // namespace

// The database is the first member, so a dictionary that cannot be opened ends construction before
// any control is looked up. The other members are references into the window, which must outlive
// this object.
ViewChecks::ViewChecks(const QString& dictionaryPath, const frmAra& window)
    : database_(Database::openReadOnly(dictionaryPath)),
      window_(window),
      headwords_(control<ListView>(window, "ListView1")),
      entries_(control<ListView>(window, "ListView2")),
      allEntries_(control<QCheckBox>(window, "chkAra")),
      meaning_(control<QPlainTextEdit>(window, "txtAnlam")) {}

// Takes copies at the moment of the lookup, because the user may go on typing or toggle the box
// without a new lookup, and the list still answers the old question.
void ViewChecks::noteLookup() {
    lastLookup_ = AskedLookup{
        .searchText = control<QLineEdit>(window_, "txtAranacak").text(),
        .limitText = control<QLineEdit>(window_, "txtSay").text(),
        .allEntries = control<QCheckBox>(window_, "chkAra").isChecked(),
    };
}

// The order matters: meaningProblem queries by the current entry number, which entryProblem has by
// then compared with the selected row. A later check runs only if the earlier ones found nothing.
std::optional<QString> ViewChecks::firstProblem() const {
    if (auto problem = headwordProblem()) {
        return problem;
    }
    if (auto problem = entryProblem()) {
        return problem;
    }
    return meaningProblem();
}

std::optional<QString> ViewChecks::headwordProblem() const {
    const ListView& list = headwords_;
    if (!lastLookup_) {
        return list.rowCount() == 0 ? std::nullopt
                                    : std::optional(u"headwords listed before any lookup"_s);
    }
    const AskedLookup& asked = *lastLookup_;
    const std::optional<qint64> mostRows = mostRowsFor(asked.limitText);
    // This is an upper bound only: a list shorter than the limit is accepted, since the dictionary
    // may have fewer rows to give.
    if (mostRows && list.rowCount() > *mostRows) {
        return u"%1 headwords listed for the limit '%2'"_s.arg(list.rowCount())
            .arg(asked.limitText);
    }
    if (list.rowCount() == 0) {
        return std::nullopt;  // nothing at or after the search text
    }
    const QString first = list.rowText(1);
    // The comparison is left to the database so that its TURKISH collation decides, not Qt's
    // string order. For the search text "kalem", a first row "kalemlik" gives 1 and "kale" gives
    // 0. The query has no table, so it returns exactly one row and front() is valid.
    const auto atOrAfter =
        rowsOf(database_.openResultSet("SELECT ?1 >= ?2 COLLATE TURKISH AS AFTER",
                                       {first, asked.searchText}),
               {"AFTER"});
    if (atOrAfter.front().front() != u"1") {
        return u"the first headword '%1' comes before the search text '%2'"_s.arg(first,
                                                                                  asked.searchText);
    }
    const std::optional<int> selected = selectedRow(list);
    if (!selected) {
        return u"no headword selected among %1"_s.arg(list.rowCount());
    }
    // The list counts its rows from 1 and Qt's selection model from 0, hence the -1. The row the
    // list reports and the highlighted row are separate answers and must agree.
    if (list.selectionModel()->selectedRows().size() != 1 ||
        !list.selectionModel()->isRowSelected(*selected - 1, {})) {
        return u"the selected headword %1 is not the one highlighted row"_s.arg(*selected);
    }
    // Sub-item 1 of a headword row holds the id of its word, which ties the row to the window's
    // lookup state.
    const QString wordId = list.subItemText(*selected, 1);
    const QString& currentWordId = window_.lookupState().currentWordId;
    if (wordId != currentWordId) {
        return u"the selected headword %1 '%2' is of word %3, the current word is %4"_s.arg(
            QString::number(*selected), list.rowText(*selected), wordId, currentWordId);
    }
    // The row's text is one of that word's rows: its own headword row, unless all
    // entries are listed.
    const char* const sql =
        asked.allEntries
            ? "SELECT COUNT(*) AS N FROM WORDMULT WHERE WORD_ID = ?1 AND HEAD_MULT = ?2"
            : "SELECT COUNT(*) AS N FROM WORDMULT WHERE WORD_ID = ?1 AND HEAD_MULT = ?2 AND "
              "MULT_NO = '0'";
    // COUNT(*) returns one row even when nothing matches, so front() below is valid. The mode
    // comes from the noted lookup, not from the check box as it stands now.
    const auto found =
        rowsOf(database_.openResultSet(sql, {wordId, list.rowText(*selected)}), {"N"});
    if (found.front().front() == u"0") {
        return u"the selected headword '%1' is no %2 of word %3"_s.arg(
            list.rowText(*selected), asked.allEntries ? u"entry" : u"headword", wordId);
    }
    return std::nullopt;
}

std::optional<QString> ViewChecks::entryProblem() const {
    const ListView& list = entries_;
    const LookupState& state = window_.lookupState();
    // Without a current word there is nothing to query, so an empty list is the whole requirement.
    if (state.currentWordId.isEmpty()) {
        return list.rowCount() == 0 ? std::nullopt
                                    : std::optional(u"entries listed with no current word"_s);
    }
    // Every row of the word, in the numeric order of the entry numbers (2 before 10).
    const auto expected = rowsOf(
        database_.openResultSet("SELECT HEAD_MULT, SUFFIX, MULT_NO FROM WORDMULT WHERE WORD_ID = "
                                "?1 ORDER BY CAST(MULT_NO AS INTEGER)",
                                {state.currentWordId}),
        {"HEAD_MULT", "SUFFIX", "MULT_NO"});
    // Comparing the sizes first keeps the index into the expected rows within range in the loop
    // below.
    if (static_cast<qsizetype>(expected.size()) != list.rowCount()) {
        return u"word %1 has %2 entries, the entry list %3"_s.arg(state.currentWordId)
            .arg(expected.size())
            .arg(list.rowCount());
    }
    for (int row = 1; row <= list.rowCount(); ++row) {
        const QStringList& entry = expected[static_cast<std::size_t>(row - 1)];
        // A headword "göz" with the suffix "zü" must show as "göz, -zü"; without a suffix it shows
        // as "göz".
        const QString text = entry[1].isEmpty() ? entry[0] : entry[0] + u", -"_s + entry[1];
        if (list.rowText(row) != text || list.subItemText(row, 1) != state.currentWordId ||
            list.subItemText(row, 2) != entry[2]) {
            // All the texts go into one arg call, so a percent sign inside a headword is not taken
            // for a placeholder.
            return u"entry row %1 of word %2 shows '%3' (%4, %5); the dictionary has '%6' (%2, %7)"_s
                .arg(QString::number(row), state.currentWordId, list.rowText(row),
                     list.subItemText(row, 1), list.subItemText(row, 2), text, entry[2]);
        }
    }
    if (state.entry.WORD_ID.joined() != state.currentWordId) {
        return u"the current entry is of word '%1', the current word is %2"_s.arg(
            state.entry.WORD_ID.joined(), state.currentWordId);
    }
    const std::optional<int> selected = selectedRow(list);
    if (!selected) {
        return u"no entry selected among %1"_s.arg(list.rowCount());
    }
    if (list.subItemText(*selected, 2) != state.currentEntryNumber) {
        return u"the selected entry %1 has number %2, the current entry number is '%3'"_s.arg(
            QString::number(*selected), list.subItemText(*selected, 2), state.currentEntryNumber);
    }
    // In the all-entries mode the entry list, hidden, stands on the entry picked in the
    // headword list: the first of the word's rows that begins with its text.
    const std::optional<int> picked = selectedRow(headwords_);
    if (allEntries_.isChecked() && picked) {
        const QString pickedText = headwords_.rowText(*picked);
        int first = 1;
        // The prefix test allows for the suffix that an entry row may carry after its headword.
        // The first hit wins: with rows "el ele" and "el", picking "el" expects row 1. If nothing
        // matches, the loop ends one past the last row, which differs from the selected row and is
        // reported.
        while (first <= list.rowCount() &&
               !list.rowText(first).startsWith(pickedText, Qt::CaseInsensitive)) {
            ++first;
        }
        if (first != *selected) {
            return u"'%1' is picked among all entries, the entry list stands on '%2'"_s.arg(
                pickedText, list.rowText(*selected));
        }
    }
    return std::nullopt;
}

std::optional<QString> ViewChecks::meaningProblem() const {
    const LookupState& state = window_.lookupState();
    const QString text = meaning_.toPlainText();
    const std::optional<int> selected = selectedRow(entries_);
    if (!selected) {
        return text.isEmpty() ? std::nullopt
                              : std::optional(u"a meaning shown with no entry selected"_s);
    }
    // Splitting an empty text still gives one empty line, so front() is valid and an empty box
    // fails the title check.
    const QStringList lines = text.split(u'\n');
    const QString title = entries_.rowText(*selected) + u" :"_s;
    if (lines.front() != title) {
        return u"the meaning starts '%1', the selected entry's title is '%2'"_s.arg(lines.front(),
                                                                                    title);
    }
    const auto senses = rowsOf(
        database_.openResultSet("SELECT SENSE_NO, MEANING FROM SENSES WHERE WORD_ID = ?1 AND "
                                "MULT_NO = ?2 ORDER BY SENSE_NO",
                                {state.currentWordId, state.currentEntryNumber}),
        {"SENSE_NO", "MEANING"});
    // A sense line: its number, then the labels, if any, and the meaning.
    static const QRegularExpression senseLine(u"^  (\\d+) \\)  "_s);
    // Counts the sense lines met so far and is also the index of the next expected sense, so the
    // box must show them in the query's order.
    std::size_t sense = 0;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = senseLine.match(line);
        // Lines without a sense number, such as the title, are passed over unchecked.
        if (!match.hasMatch()) {
            continue;
        }
        // Must come before the indexing below, which would otherwise run past the last sense.
        if (sense >= senses.size()) {
            return u"entry %1 of word %2 has %3 senses, the meaning shows more: '%4'"_s.arg(
                state.currentEntryNumber, state.currentWordId, QString::number(senses.size()),
                line);
        }
        const QStringList& expected = senses[sense];
        // Only the number and the end of the line are compared, as labels may stand between them.
        // With the sense 1 "organ", the line "  1 )  isim organ" passes.
        if (match.captured(1) != expected[0] || !line.endsWith(expected[1])) {
            return u"sense line '%1' of entry %2 of word %3; the dictionary has sense %4 '%5'"_s
                .arg(line, state.currentEntryNumber, state.currentWordId, expected[0], expected[1]);
        }
        ++sense;
    }
    // Catches senses missing at the end: three in the dictionary and two lines shown leave the
    // counter at 2.
    if (sense != senses.size()) {
        return u"entry %1 of word %2 has %3 senses, the meaning shows %4"_s.arg(
            state.currentEntryNumber, state.currentWordId, QString::number(senses.size()),
            QString::number(sense));
    }
    return std::nullopt;
}

}  // namespace kelamor::testing
