// The dictionary chosen last, kept for the next start in a small state file,
// $XDG_STATE_HOME/kelamor/last-dictionary (by default ~/.local/state/kelamor/): the
// file's path on one line. Never in a dictionary.
#pragma once

#include <QString>

#include <optional>

namespace kelamor {

// The state file's path.
QString lastDictionaryStatePath();

// The path the state file holds; none when it is missing, unreadable, too long or not
// one absolute path on a line. Whether that file is still a dictionary is the caller's
// to check.
std::optional<QString> readLastDictionary();

// Writes the state file whole or not at all (a new file renamed over the old one).
// Gives whether it was written; a failure leaves the previous file as it was.
bool writeLastDictionary(const QString& dictionaryPath);

}  // namespace kelamor
