// The files the user names, looked at before any format reads them, so that a wrong
// one is told in the user's terms.
#pragma once

#include "import/common/import_format.h"

#include <QString>

namespace kelamor::importer {

// Fails (StepFailed) unless the path is a regular file that can be read: no such file,
// a folder, a device or pipe, an unreadable file each have their own message.
void checkInputFile(const QString& path);

// The named input with its first bytes, raw and uncompressed. Fails as checkInputFile,
// and for an empty file.
NamedFile inspect(const QString& path);

// The message for a file that no format recognises: what it seems to be, and the
// formats there are.
QString notADictionary(const NamedFile& file);

}  // namespace kelamor::importer
