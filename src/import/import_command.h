// kelamor-import as a callable command: arguments in, messages out, exit status back.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace kelamor {

// The --help text: the usage and how a dictd entry becomes Kelamor rows.
QString importUsage();

// Runs the tool with its arguments (without the program name). The summary and --help
// go to `out`, errors and the progress line to `err`; progress is shown only when
// `showProgress` (the tool passes whether stderr is a terminal) and the input is large.
// Returns the exit status: 0 done, 1 failed, 2 wrong usage.
int runImport(const QStringList& arguments, QTextStream& out, QTextStream& err,
              bool showProgress = false);

}  // namespace kelamor
