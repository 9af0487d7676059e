// Each sense with the labels its source gives it, and no others. The viewer shows a
// sense without labels under the labels of the sense before it (files made for it rely
// on that); a sense that has none of its own after one that has some is given a label
// of a single space, which the viewer takes as labels and then clears away, so that it
// shows none.
#pragma once

#include "store/dictionary_writer.h"

#include <vector>

namespace kelamor {

// The label that shows nothing.
inline const QString kNoLabel = QStringLiteral(" ");

// Whether a sense has a label of its own.
bool hasLabels(const SenseRecord& sense);

// The senses of one entry, in the order the viewer shows them.
void keepLabelsToTheirSenses(std::vector<SenseRecord>& senses);

// The headword's senses and those of each multi-word entry.
void keepLabelsToTheirSenses(WordRecord& word);

}  // namespace kelamor
