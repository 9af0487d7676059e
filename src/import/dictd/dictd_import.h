// Converting one dictd dictionary into a Kelamor dictionary file.
#pragma once

#include "import/common/import_format.h"
#include "import/control_characters.h"
#include "import/headword_case.h"
#include "store/dictionary_info.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kelamor::dictd {

struct ImportSource {
    QString indexPath;
    QString dataPath;  // the .dict or .dict.dz file
};

struct ImportCounts {
    qint64 words = 0;
    qint64 senses = 0;
    qint64 metadataEntries = 0;       // the dictionary's own entries, left out
    qint64 unlabelledTagEntries = 0;  // entries whose header tag has items without a label
    QStringList unlabelledTags;       // those items, as written, each once, sorted
    ControlCharacterCounts controls;
    qint64 mergedEntries = 0;  // entries joined to an earlier one of the same headword
    qint64 phrases = 0;        // phrases taken out of senses as multi-word entries
    // What the words were built from, for the caller to free (ImportSummary::leftovers).
    std::shared_ptr<void> leftovers;
};

// The format's entry in the importer's table.
importer::ImportFormat format();

// The data file beside an index: NAME.dict.dz, else NAME.dict, for NAME.index. Empty
// when the index is not named *.index or neither file exists.
QString dataFileBeside(const QString& indexPath);

// Reads and checks the index and the data, then adds the words to the writer. Fails
// (StepFailed) with a message naming the file and the line of the index or the offset
// in the data. `caseRules`, when given, are the headwords' case rules; else the
// dictionary's own letters decide them (see HeadwordCase). `info` is what the file says
// of itself; the name and URL of the dictionary's own entries (00-database-short,
// 00-database-url) fill what it leaves empty.
ImportCounts importDictionary(const ImportSource& source, DictionaryWriter& writer,
                              importer::ImportProgress& progress,
                              std::optional<CaseRules> caseRules = std::nullopt,
                              std::optional<DictionaryInfo> info = std::nullopt);

// How a dictd entry becomes rows, for --help.
QString mappingHelp();

}  // namespace kelamor::dictd
