// Control characters in imported text: every importer keeps them out of headwords (an
// entry whose headword holds one is left out) and out of senses (they are removed),
// and counts both for its summary. Tab and line feed are text, not control.
#pragma once

#include "store/dictionary_writer.h"

#include <QString>
#include <QStringView>

namespace kelamor {

struct ControlCharacterCounts {
    qint64 headwordsLeftOut = 0;  // entries whose headword holds a control character
    qint64 removed = 0;           // control characters removed from senses
};

// Whether the text holds a control character (C0 but tab and line feed, DEL, C1).
bool holdsControlCharacter(QStringView text);

// Removes the control characters from every text of the entry's senses and its other
// columns but the headword; gives how many it removed.
qint64 removeControlCharacters(EntryRecord& entry);
qint64 removeControlCharacters(SenseRecord& sense);

// The summary's note of what the counts say; empty when there is nothing to tell.
QString controlCharacterNote(const ControlCharacterCounts& counts);

}  // namespace kelamor
