// Telling the user that the dictionary could not be opened, or was found nowhere,
// before the program ends.
#pragma once

#include "store/dictionary_catalog.h"
#include "store/dictionary_path.h"

#include <QString>

namespace kelamor {

// The text of the message: the engine's words and the file's path.
QString openFailureMessage(const QString& engineError, const QString& path);

// The text of the message when no place held a dictionary: every place tried, in order,
// and how kelamor-import makes one in `userFolder`, where the search finds it.
QString noDictionaryMessage(const std::vector<TriedPlace>& tried, const QString& userFolder);

// Print the message on standard error and show it in one message box.
void reportOpenFailure(const QString& engineError, const QString& path);
void reportNoDictionary(const std::vector<TriedPlace>& tried, const QString& userFolder);

// The text, and the report, when --dictionary names no dictionary found: the names there are.
QString noSuchDictionaryMessage(const QString& named, const std::vector<FoundDictionary>& found);
void reportNoSuchDictionary(const QString& named, const std::vector<FoundDictionary>& found);

}  // namespace kelamor
