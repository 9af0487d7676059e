// Converting the extractor's JSON Lines (either Wiktionary edition, plain, .gz or .xz)
// into a Kelamor dictionary file.
#pragma once

#include "import/common/import_format.h"
#include "import/control_characters.h"
#include "store/dictionary_info.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kelamor::wiktextract {

struct ImportCounts {
    qint64 lines = 0;
    qint64 words = 0;             // headword rows, MULT_NO "0"
    qint64 multiWordEntries = 0;  // rows of multi-word entries
    qint64 senses = 0;
    qint64 forms = 0;           // FORMS rows: the inflected forms the lines list
    qint64 otherLanguages = 0;  // lines of other languages, skipped
    qint64 withoutWord = 0;     // lines without a word, skipped
    qint64 withoutGloss = 0;    // lines without a sense with a gloss, skipped
    qint64 labelsLeftOut = 0;   // parts of speech, tags and topics without a Turkish label
    qint64 emptyGlosses = 0;    // senses whose gloss is empty once plain, dropped
    qint64 loneSurrogates = 0;  // escapes of a lone UTF-16 surrogate, read as U+FFFD
    ControlCharacterCounts controls;
};

// Whether a file's content (uncompressed) starts like JSON Lines: with "{".
bool looksLikeJsonLines(QByteArrayView content);

// Reads `inputPath` and adds its words to the writer. The input is read twice: the
// first pass checks every line and learns the words (so that a multi-word entry finds
// its word wherever it stands), the second writes the senses; the progress tells the
// pass and the bytes read of the file. The word table is given back when it returns,
// before the writer builds its indexes. Fails (StepFailed) with a message naming the
// file and the line. `info` is what the file says of itself; an empty name becomes the
// edition's, "Vikisözlük" or "Wiktionary (English)", and the licence Wiktionary's.
ImportCounts importWiktextract(const QString& inputPath, DictionaryWriter& writer,
                               importer::ImportProgress& progress,
                               std::optional<DictionaryInfo> info = std::nullopt);

}  // namespace kelamor::wiktextract
