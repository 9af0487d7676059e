// The lookups of the window and the three views they rebuild, in this order: the
// headword list, the entry list of the selected word, and the meaning text of the
// selected entry. Each view works from what the one before left in the lookup state and
// in the lists.
//
// The window, the tests, the benchmarks and the fuzzers all run a lookup through the
// three functions at the top of LookupViews (lookUp, showEntriesOf, showMeaningOf); the
// window adds only its redraw lock, the lists' layout and its signal.
#pragma once

#include "lookup/lookup_state.h"
#include "store/dictionary_handles.h"

#include <QString>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace kelamor {

class ListView;

// The window's controls that the views read and write, by their names on the window.
struct LookupControls {
    QLineEdit& txtAranacak;  // the search text
    QLineEdit& txtSay;       // the headword limit
    QCheckBox& chkAra;       // checked: the all-entries mode
    QLineEdit& Text1;        // hidden: the text the entry list looks for
    QPlainTextEdit& txtAnlam;
    ListView& ListView1;  // headwords
    ListView& ListView2;  // entries of the current word
};

class LookupViews {
  public:
    LookupViews(DictionaryHandles& handles, LookupState& state, LookupControls controls)
        : handles_(handles), state_(state), controls_(controls) {}

    // --- the lookups ---
    // Each reads one state of the dictionary (a snapshot for its length) and runs its
    // views one after another; a failure in one view never stops the next, and none
    // escapes. Each gives the meaning text it wrote (line breaks CR LF).

    // A lookup of the search text (Enter, the button, a change of the text or the mode):
    // the headword list, the entry list of its word, the meaning of its entry.
    QString lookUp();
    // The entries of a word (a click on a headword): `wordId` becomes the current word,
    // then the entry list and the meaning of its entry.
    QString showEntriesOf(const QString& wordId);
    // The meaning alone (a click on an entry): `entryNumber` becomes the current entry
    // number, then the meaning text.
    QString showMeaningOf(const QString& entryNumber);

    // --- the views ---
    // Lists the headwords (or, in the all-entries mode, all entries) at or after the
    // search text, up to the limit, selects the first and makes its word current. Its
    // first failing step ends it; it never leaves its set open.
    void FillHeadwordList();

    // How the headword query is asked. Bounded (the default) asks the engine for no more
    // rows than the limit lets the list take, and a list of more rows than a frame fills
    // reads them as it shows them; unbounded asks for every matching row and counts and
    // lists them all before the fill ends. Both give the same list: the benchmarks
    // measure the one against the other, and the tests the list read as it shows against
    // the list read whole.
    enum class HeadwordQuery { Bounded, Unbounded };
    void setHeadwordQuery(HeadwordQuery query) { headwordQuery_ = query; }

    // Lists the entries of the current word in numeric entry order, selects the current
    // one and makes its number current. Every step may fail alone.
    void FillEntryList();

    // Writes the meaning text of the current entry into the meaning box, and gives the
    // text it wrote (line breaks CR LF). Every step may fail alone.
    QString ComposeMeaning();

  private:
    bool isAllEntriesMode() const;
    // The body of FillHeadwordList, which raises at its first failing step.
    void fillHeadwords();
    // How many rows a fill of more rows than a frame lists, counted without reading
    // them, so that the list reads them as it shows them (none listed for a shorter
    // fill, and where they cannot be counted so), and how many rows of the query the
    // limit leaves after them.
    struct CountedRows {
        int listed = 0;
        qint64 beyondLimit = 0;
    };
    CountedRows countedRows(ListingMode mode, std::optional<qint64> rowLimit) const;

    DictionaryHandles& handles_;
    LookupState& state_;
    LookupControls controls_;
    HeadwordQuery headwordQuery_ = HeadwordQuery::Bounded;
};

}  // namespace kelamor
