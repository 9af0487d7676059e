// Finding and removing control characters, and the summary line about them.
#include "import/control_characters.h"

#include <algorithm>

namespace kelamor {

namespace {

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n';
}

// Removes the control characters, and the spaces that their removal would leave doubled
// or at an end of the text ("a \x7f b" is "a b", "a \x7f" is "a").
qint64 removeFrom(QString& text) {
    if (!holdsControlCharacter(text)) {
        return 0;
    }
    QString kept;
    kept.reserve(text.size());
    qint64 removed = 0;
    bool afterRemoved = false;  // nothing but spaces since a removed character
    for (const QChar c : text) {
        if (isControl(c)) {
            ++removed;
            afterRemoved = true;
        } else if (c == u' ' && afterRemoved &&
                   (kept.isEmpty() || kept.back() == u' ' || kept.back() == u'\n')) {
            continue;
        } else {
            afterRemoved = afterRemoved && c == u' ';
            kept += c;
        }
    }
    while (afterRemoved && kept.endsWith(u' ')) {
        kept.chop(1);
    }
    text = std::move(kept);
    return removed;
}

}  // namespace

bool holdsControlCharacter(QStringView text) {
    return std::any_of(text.begin(), text.end(), isControl);
}

qint64 removeControlCharacters(SenseRecord& sense) {
    qint64 removed = 0;
    for (QString* text :
         {&sense.wordType1, &sense.wordType2, &sense.wordType3, &sense.usageType1,
          &sense.usageType2, &sense.context1, &sense.context2, &sense.meaning, &sense.example}) {
        removed += removeFrom(*text);
    }
    return removed;
}

qint64 removeControlCharacters(EntryRecord& entry) {
    qint64 removed = 0;
    for (QString* text :
         {&entry.suffix, &entry.language, &entry.preMult, &entry.plural, &entry.special}) {
        removed += removeFrom(*text);
    }
    for (SenseRecord& sense : entry.senses) {
        removed += removeControlCharacters(sense);
    }
    return removed;
}

QString controlCharacterNote(const ControlCharacterCounts& counts) {
    if (counts.headwordsLeftOut == 0 && counts.removed == 0) {
        return {};
    }
    return QStringLiteral(
               "control characters: %1 entries left out for their headword, %2 removed from "
               "senses")
        .arg(counts.headwordsLeftOut)
        .arg(counts.removed);
}

}  // namespace kelamor
