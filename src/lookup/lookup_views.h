// The three views that one lookup rebuilds, in this order: the headword list, the entry
// list of the selected word, and the meaning text of the selected entry. Each works from
// what the one before left in the lookup state and in the lists.
#pragma once

#include "lookup/lookup_state.h"
#include "store/dictionary_handles.h"

#include <QString>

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

    // Lists the headwords (or, in the all-entries mode, all entries) at or after the
    // search text, up to the limit, selects the first and makes its word current. Its
    // first failing step ends it (StepFailed propagates); it never leaves its set open.
    void FillHeadwordList();

    // How the headword query is asked. Bounded (the default) asks the engine for no more
    // rows than the limit lets the list take; unbounded asks for every matching row and
    // counts them all before the first is listed. Both give the same list: the benchmarks
    // measure the one against the other.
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

    DictionaryHandles& handles_;
    LookupState& state_;
    LookupControls controls_;
    HeadwordQuery headwordQuery_ = HeadwordQuery::Bounded;
};

}  // namespace kelamor
