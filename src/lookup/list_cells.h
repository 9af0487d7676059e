// Dictionary values as the cells of the lists, by the rules for list cells: a text stays
// as it is and a number gives its text form.
#pragma once

#include "lists/list_view.h"
#include "platform/steps.h"
#include "store/dictionary_value.h"

namespace kelamor {

// The text of a new row; a Null gives the empty text.
inline QString rowTextOf(const DictionaryValue& value) {
    return value.joined();
}

// Sets sub-item n of the row at `index` to the value. A Null cannot be a sub-item's text:
// it fails (StepFailed) and leaves the cell unchanged, as does a row or sub-item that is
// not there.
inline void SubItems(ListView& list, int index, int n, const DictionaryValue& value) {
    list.setSubItemText(index, n, value.cellText());
}

// SubItems as a step of its own. Most entries have a Null in some column, and a failure
// raised and caught for each would cost more than the rest of the row; a Null is skipped
// before the step starts instead, and logged as its failure would be.
inline void SubItemsStep(ListView& list, int index, int n, const DictionaryValue& value) {
    if (value.isNull()) {
        logSkipped(kNullCellText);
        return;
    }
    step([&] { SubItems(list, index, n, value); });
}

}  // namespace kelamor
