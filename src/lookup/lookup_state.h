// The main window's record of the current lookup. Nothing resets it between lookups:
// a lookup that finds nothing leaves the previous word's values in place.
#pragma once

#include "store/dictionary_value.h"

#include <QString>

namespace kelamor {

// The columns of the last WORDMULT row that the entry list read.
struct CurrentEntryFields {
    DictionaryValue HEAD_MULT;
    DictionaryValue SUFFIX;
    DictionaryValue WORD_ID;
    DictionaryValue MULT_NO;
    DictionaryValue LANGUAGE1;
    DictionaryValue PRE_MULT;
    DictionaryValue PLURAL;
    DictionaryValue SPECIAL;
};

// The notes of the current word's own headword row (MULT_NO "0"), which the meaning
// text prints on the header line of the headword's first sense.
struct HeadwordNotes {
    DictionaryValue PLURAL;
    DictionaryValue SPECIAL;
};

struct LookupState {
    QString currentWordId;       // WORD_ID of the selected headword
    QString currentEntryNumber;  // MULT_NO of the selected entry
    CurrentEntryFields entry;
    HeadwordNotes headwordNotes;
    int currentListRow = 0;  // the row a list fill added last (1-based)
};

}  // namespace kelamor
