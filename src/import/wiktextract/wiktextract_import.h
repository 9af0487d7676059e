// Converting the extractor's JSON Lines (either Wiktionary edition, plain, .gz or .xz)
// into a Kelamor dictionary file.
#pragma once

#include "store/dictionary_info.h"

#include <QString>

#include <functional>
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
};

// The input is read twice: the first pass checks every line and learns the words (so
// that a multi-word entry finds its word wherever it stands), the second writes the
// senses. Called with the pass (1 or 2), the input file's bytes read and its size.
using ImportProgress = std::function<void(int pass, qint64 bytesRead, qint64 fileSize)>;

// Whether the file's content (uncompressed) starts like JSON Lines: with "{".
bool looksLikeJsonLines(const QString& path);

// Reads `inputPath` and writes the dictionary to `outputPath` (see DictionaryWriter:
// all or nothing). Fails (StepFailed) with a message naming the file and the line.
// `info` is what the file says of itself; an empty name becomes the edition's,
// "Vikisözlük" or "Wiktionary (English)", and the licence Wiktionary's.
ImportCounts importWiktextract(const QString& inputPath, const QString& outputPath,
                               bool replaceExisting, const ImportProgress& progress = {},
                               std::optional<DictionaryInfo> info = std::nullopt);

}  // namespace kelamor::wiktextract
