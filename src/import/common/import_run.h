// The one run of an import, whatever the format: the files checked, the output checked,
// the conversion, the summary or the failure.
#pragma once

#include "import/common/import_format.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace kelamor::importer {

struct ImportRequest {
    QStringList named;  // the inputs as the user named them
    QString output;
    bool makeFolder = false;  // the user's own dictionary, whose folder may be missing
    bool replace = false;     // --force
    bool showProgress = false;
    ConvertOptions options;
};

// Runs the format's conversion into the output: every input a readable regular file,
// the output checked before any input is read, the temporary file removed on SIGINT,
// SIGTERM and SIGHUP, an input without words an error, running out of memory a
// failure like any other. The summary goes to `out`, a failure and the progress line to
// `err`. Returns the exit status: 0 done, 1 failed.
int runFormat(const ImportFormat& format, const ImportRequest& request, QTextStream& out,
              QTextStream& err);

}  // namespace kelamor::importer
