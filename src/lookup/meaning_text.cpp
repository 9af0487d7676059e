// The meaning text of the current entry: a title line, then a block for each sense.
#include "lookup/meaning_text.h"

#include "lists/list_view.h"
#include "lookup/lookup_views.h"
#include "platform/steps.h"
#include "platform/text_services.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace kelamor {

namespace meaning {

QString joinWithSpaces(std::initializer_list<DictionaryValue> values) {
    QString joined;
    bool first = true;
    for (const DictionaryValue& value : values) {
        if (!first) {
            joined += u' ';
        }
        joined += value.joined();
        first = false;
    }
    return joined;
}

bool hasUnbreakableRun(const QString& text) {
    // Far wider than the box; a run this long costs Qt a few milliseconds to wrap by
    // word boundaries. Only the plain breaks count: a no-break space joins words.
    constexpr qsizetype kLongestWrappedRun = 4096;
    qsizetype run = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        const bool breaks = unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' ||
                            unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator;
        run = breaks ? 0 : run + 1;
        if (run > kLongestWrappedRun) {
            return true;
        }
    }
    return false;
}

namespace {

qsizetype longestLine(const QString& text) {
    qsizetype longest = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype newline = text.indexOf(u'\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        longest = std::max(longest, end - start);
        start = end;
    }
    return longest;
}

}  // namespace

QString shownPart(const QString& text) {
    if (text.size() <= kMostShownCharacters && longestLine(text) <= kLongestShownLine) {
        return text;  // all of it, without a copy
    }
    QString shown;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf(u'\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        if (shown.size() + std::min(end - start, kLongestShownLine) > kMostShownCharacters) {
            shown += QStringLiteral("… (metnin kalan %1 karakteri gösterilmiyor)")
                         .arg(text.size() - start);
            return shown;
        }
        if (end - start > kLongestShownLine) {
            qsizetype cut = start + kLongestShownLine;
            if (text[cut].isLowSurrogate()) {
                --cut;  // never half a character
            }
            // What is left of the line, without its own break.
            qsizetype lineEnd = newline < 0 ? text.size() : newline;
            if (lineEnd > cut && text[lineEnd - 1] == u'\r') {
                --lineEnd;
            }
            shown += QStringView(text).sliced(start, cut - start);
            shown +=
                QStringLiteral("… (satırın kalan %1 karakteri gösterilmiyor)").arg(lineEnd - cut);
            // The line's own break, so that the next line starts on a line of its own.
            if (newline >= 0) {
                shown += kLineBreak;
            }
        } else {
            shown += QStringView(text).sliced(start, end - start);
        }
        start = end;
    }
    return shown;
}

namespace {

// Whether the document holds `text` as putting it in makes it: the same characters, each
// line break of the text ("\r\n", "\r" or "\n") a paragraph separator of the document.
bool holds(const QTextDocument& document, const QString& text) {
    const QString held = document.toRawText();
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++at) {
        if (at == held.size()) {
            return false;
        }
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (held[at] != QChar::ParagraphSeparator) {
                return false;
            }
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else if (held[at] != c) {
            return false;
        }
    }
    return at == held.size();
}

// Whether putting `text` in anew would leave the box as it is: the same text and
// wrapping, the cursor at the start with nothing selected, the text scrolled to its top.
bool showsAlready(const QPlainTextEdit& box, const QString& text, QTextOption::WrapMode wrap) {
    const QTextCursor cursor = box.textCursor();
    const QScrollBar* const vertical = box.verticalScrollBar();
    const QScrollBar* const horizontal = box.horizontalScrollBar();
    return box.wordWrapMode() == wrap && cursor.position() == 0 && !cursor.hasSelection() &&
           vertical->value() == vertical->minimum() &&
           horizontal->value() == horizontal->minimum() && holds(*box.document(), text);
}

}  // namespace

void showText(QPlainTextEdit& box, const QString& composed) {
    const QString text = shownPart(composed);
    // A line breaks between words where it can and inside a word wider than the box
    // where it must (a long compound, a web address): the box has no horizontal scroll
    // bar, so a word that ran past its edge could not be read.
    const QTextOption::WrapMode wanted = hasUnbreakableRun(text)
                                             ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere;
    // Keys typed into a word often keep its first headword, and so its meaning: laying
    // the same text out and painting it again would change no pixel.
    if (showsAlready(box, text, wanted)) {
        return;
    }
    if (wanted == QTextOption::WrapAnywhere) {
        // Before the text goes in, so that it is never laid out by word boundaries.
        box.setWordWrapMode(wanted);
        box.setPlainText(text);
        return;
    }
    // After: the text that the box held may be one that must not be wrapped so.
    box.setPlainText(text);
    if (box.wordWrapMode() != wanted) {
        box.setWordWrapMode(wanted);
    }
}

}  // namespace meaning

namespace {

using meaning::kLineBreak;

// The literals of the text.
const QString kIndent = QStringLiteral("  ");
const QString kTitleEnd = QStringLiteral(" :");
const QString kNumberEnd = QStringLiteral(" )  ");
const QString kLabelsStart = QStringLiteral("( ");
const QString kLabelsEnd = QStringLiteral(" ) ");

// The seven label columns of a sense row, always in this order.
constexpr std::string_view kLabelColumns[] = {
    "WORD_TYPE1", "WORD_TYPE2", "WORD_TYPE3", "USAGE_TYPE1", "USAGE_TYPE2", "CONTEXT1", "CONTEXT2"};

// The first sense of a headword: MULT_NO equal to the number 0 and SENSE_NO to 1. A
// text that does not read as a number makes the test fail (StepFailed).
bool isFirstSense(const ResultSet& senses) {
    const bool headword = senses.value("MULT_NO").equalsNumber(0);
    const bool firstSense = senses.value("SENSE_NO").equalsNumber(1);
    return headword && firstSense;
}

QString labelsOf(const ResultSet& senses) {
    return meaning::joinWithSpaces({senses.value(kLabelColumns[0]), senses.value(kLabelColumns[1]),
                                    senses.value(kLabelColumns[2]), senses.value(kLabelColumns[3]),
                                    senses.value(kLabelColumns[4]), senses.value(kLabelColumns[5]),
                                    senses.value(kLabelColumns[6])});
}

bool hasLabel(const ResultSet& senses) {
    for (const std::string_view column : kLabelColumns) {
        if (senses.value(column).differsFromText(u"")) {
            return true;
        }
    }
    return false;
}

// One composition: what it reads, its two working label texts, and the text it builds.
// The text is built here and set into the box once at the end; it is the same text that
// appending piece by piece to the box would leave.
struct Composition {
    const ListView& entries;
    const ResultSet& senses;
    const HeadwordNotes& notes;
    QString text{};
    QString headerLabels{};
    QString senseLabels{};
};

// The origin note of the selected entry: sub-item 3 of its row.
QString originNote(const Composition& c) {
    return c.entries.subItemText(c.entries.selectedRow(), 3);
}

// 7.1 The header labels of a headword's first sense: the notes, then the row's labels.
void buildHeaderLabels(Composition& c) {
    if (attempt([&] { return isFirstSense(c.senses); }).value_or(true)) {
        step([&] {
            c.headerLabels = meaning::joinWithSpaces(
                {c.notes.PLURAL, c.notes.SPECIAL, c.senses.value(kLabelColumns[0]),
                 c.senses.value(kLabelColumns[1]), c.senses.value(kLabelColumns[2]),
                 c.senses.value(kLabelColumns[3]), c.senses.value(kLabelColumns[4]),
                 c.senses.value(kLabelColumns[5]), c.senses.value(kLabelColumns[6])});
        });
    }
}

// 7.2 The sense labels, rebuilt only on a row that has a label: a sense without labels
// shows those of the nearest earlier one.
void buildSenseLabels(Composition& c) {
    if (attempt([&] { return hasLabel(c.senses); }).value_or(true)) {
        step([&] { c.senseLabels = labelsOf(c.senses); });
    }
}

// 7.3 The space clean-up, on every row: runs of three spaces, then of two, become one,
// and the ends are trimmed.
void cleanUpSpaces(Composition& c) {
    c.headerLabels = text::replaceEach(c.headerLabels, u"   ", u" ");
    c.senseLabels = text::replaceEach(c.senseLabels, u"   ", u" ");
    c.headerLabels = text::replaceEach(c.headerLabels, u"  ", u" ");
    c.senseLabels = text::replaceEach(c.senseLabels, u"  ", u" ");
    c.headerLabels = text::trimSpaces(c.headerLabels);
    c.senseLabels = text::trimSpaces(c.senseLabels);
}

// 7.4 On a headword's first sense, the header line, and the origin line when the entry
// has an origin note.
void appendHeaderLines(Composition& c) {
    const QString headerLine = kIndent + c.headerLabels + kLineBreak;
    if (attempt([&] { return originNote(c) != u""; }).value_or(true)) {
        step([&] { c.text += headerLine + kIndent + originNote(c) + kLineBreak; });
    } else {
        c.text += headerLine;
    }
}

// 7.5 The sense line: its labels in brackets, unless it is a headword's first sense
// (whose labels are on the header line) or there are none.
void appendSenseLine(Composition& c) {
    const auto senseLine = [&](const QString& labels) {
        return kIndent + c.senses.value("SENSE_NO").joined() + kNumberEnd + labels +
               c.senses.value("MEANING").joined();
    };
    if (attempt([&] { return isFirstSense(c.senses); }).value_or(true)) {
        step([&] { c.text += senseLine(QString()); });
    } else {
        const QString labels =
            c.senseLabels != u"" ? kLabelsStart + c.senseLabels + kLabelsEnd : QString();
        step([&] { c.text += senseLine(labels); });
    }
}

// 7.6 The example sentence, on a line of its own.
void appendSentence(Composition& c) {
    if (attempt([&] { return c.senses.value("CÜMLE").differsFromText(u""); }).value_or(true)) {
        step([&] { c.text += kLineBreak + c.senses.value("CÜMLE").joined() + kLineBreak; });
    } else {
        c.text += kLineBreak;
    }
}

}  // namespace

QString LookupViews::ComposeMeaning() {
    ResultSet& senses = handles_.senseSet;
    Composition c{.entries = controls_.ListView2, .senses = senses, .notes = state_.headwordNotes};

    // 1. Query the senses of the current entry into the sense set.
    step([&] {
        senses =
            handles_.database.sensesOf(state_.entry.WORD_ID.queryText(), state_.currentEntryNumber);
    });
    // 2. Both label texts start empty (as the composition made them). 3, 4. The title
    // line: the selected entry's text.
    step([&] { c.text = c.entries.rowText(c.entries.selectedRow()) + kTitleEnd + kLineBreak; });
    // 5. No senses, or a set that cannot be opened or counted: the title line alone.
    if (attempt([&] { return senses.recordCount() > 0; }).value_or(false)) {
        // 6. Move to the last row, then to the first.
        step([&] { senses.moveLast(); });
        step([&] { senses.moveFirst(); });
        // 7. One block for each sense.
        const qint64 rows = attempt([&] { return senses.recordCount(); }).value_or(0);
        for (qint64 row = 0; row <= rows - 1; ++row) {
            buildHeaderLabels(c);
            buildSenseLabels(c);
            cleanUpSpaces(c);
            if (attempt([&] { return isFirstSense(senses); }).value_or(true)) {
                appendHeaderLines(c);
            }
            appendSenseLine(c);
            appendSentence(c);
            // 7.7 On to the next sense.
            step([&] { senses.moveNext(); });
        }
    }
    // 8. Close the set.
    step([&] { senses.close(); });
    meaning::showText(controls_.txtAnlam, c.text);
    return c.text;
}

}  // namespace kelamor
