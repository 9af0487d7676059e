// Telling the user that the dictionary could not be opened, before the program ends.
#pragma once

#include <QString>

namespace kelamor {

// The text of the message: the engine's words and the file's path.
QString openFailureMessage(const QString& engineError, const QString& path);

// Prints the message on standard error and shows it in one message box.
void reportOpenFailure(const QString& engineError, const QString& path);

}  // namespace kelamor
