// Where the importer may write: checked before any input is read.
#pragma once

#include <QString>
#include <QStringList>

namespace kelamor::importer {

// Fails (StepFailed) when something other than a regular file is at the output's path:
// a symbolic link (dangling or not), a folder, a device or a pipe. The command asks
// this before it reads any input.
void refuseOtherThanAFile(const QString& output);

// Fails (StepFailed) with a message in the user's terms unless the output can be
// written: it is none of the inputs; nothing is there, or a regular file that `replace`
// allows to be replaced (never a symbolic link, dangling or not, a folder, a device or
// a pipe); and its folder exists, made first for the user's own dictionary.
void checkOutput(const QString& output, const QStringList& inputs, bool replace, bool makeFolder);

}  // namespace kelamor::importer
