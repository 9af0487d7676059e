// kelamor-import for the extractor's JSON Lines: checks, progress line and summary.
#pragma once

#include "store/dictionary_info.h"

#include <QString>
#include <QTextStream>

namespace kelamor::wiktextract {

// What --help says of the JSON Lines input and how a line becomes rows.
QString usageText();

// Imports `input` into `output`, which the command has checked (none of the inputs, not
// replaced without `force`); the summary goes to `out`, errors and the progress line
// (when `showProgress`) to `err`. Returns the exit status: 0 done, 1 failed.
int runImport(const QString& input, const QString& output, bool force, QTextStream& out,
              QTextStream& err, bool showProgress, const DictionaryInfo& info);

}  // namespace kelamor::wiktextract
