// Converting one StarDict dictionary (.ifo, .idx or .idx.gz, .dict or .dict.dz, and an
// optional .syn) into a Kelamor dictionary file.
#pragma once

#include "import/headword_case.h"
#include "store/dictionary_info.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace kelamor::stardict {

struct ImportCounts {
    qint64 words = 0;     // the words of the index
    qint64 synonyms = 0;  // the words written for synonyms
    qint64 senses = 0;
    std::map<char, qint64> skippedFields;  // fields left out, by type letter
    qint64 lenientFields = 0;              // fields whose markup was not well formed
    qint64 repeatedSynonyms = 0;           // synonyms that spell their own word, left out
};

// The files of one dictionary, found beside its .ifo header.
struct DictionaryFiles {
    QString header;
    QString index;     // NAME.idx, else NAME.idx.gz
    QString data;      // NAME.dict.dz, else NAME.dict
    QString synonyms;  // NAME.syn; empty when there is none
};

// The files beside NAME.ifo (or NAME.SUFFIX, a header with another suffix). Fails
// (StepFailed) when the index or the data is missing.
DictionaryFiles filesBeside(const QString& headerPath);

using ImportProgress = std::function<void(qint64 done, qint64 total)>;

// Reads and checks the header, the index, the synonyms and the data, then writes the
// words to `outputPath` (see DictionaryWriter: all or nothing). Fails (StepFailed) with
// a message naming the file and the index entry or the offset in the data. `caseRules`,
// when given, are the headwords' case rules; else their own letters decide them.
// `info` is what the file says of itself; the header's bookname, website and licence
// fill what it leaves empty.
ImportCounts importDictionary(const DictionaryFiles& files, const QString& outputPath,
                              bool replaceExisting, const ImportProgress& progress = {},
                              std::optional<CaseRules> caseRules = std::nullopt,
                              std::optional<DictionaryInfo> info = std::nullopt);

// How a StarDict word becomes rows, for --help.
QString mappingHelp();

}  // namespace kelamor::stardict
