// The label of one space for a sense without labels after one with them.
#include "import/label_reset.h"

namespace kelamor {

bool hasLabels(const SenseRecord& sense) {
    return !(sense.wordType1.isEmpty() && sense.wordType2.isEmpty() && sense.wordType3.isEmpty() &&
             sense.usageType1.isEmpty() && sense.usageType2.isEmpty() && sense.context1.isEmpty() &&
             sense.context2.isEmpty());
}

void keepLabelsToTheirSenses(std::vector<SenseRecord>& senses) {
    bool labelsBefore = false;
    for (SenseRecord& sense : senses) {
        if (hasLabels(sense)) {
            labelsBefore = true;
        } else if (labelsBefore) {
            // In the last of the label columns, the one that other programs are least
            // likely to read as a part of speech.
            sense.context2 = kNoLabel;
        }
    }
}

void keepLabelsToTheirSenses(WordRecord& word) {
    keepLabelsToTheirSenses(word.headword.senses);
    for (EntryRecord& entry : word.multiWordEntries) {
        keepLabelsToTheirSenses(entry.senses);
    }
}

}  // namespace kelamor
