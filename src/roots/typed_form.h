// A word as a user types or pastes it, made ready for the root finder: the spaces and
// punctuation around it taken off, an apostrophe before a proper noun's suffixes noted
// and dropped, a question particle typed apart joined on, Turkish lower case.
#pragma once

#include "roots/analyser.h"

#include <QString>

#include <optional>

namespace kelamor::roots {

// The longest word the finder takes apart; longer text is no word of a dictionary.
inline constexpr qsizetype kLongestWord = 64;

struct TypedForm {
    QString text;     // trimmed, as typed otherwise: what the dictionary's own lists are asked
    WordToRead word;  // the letters the engine reads
};

// None for text that holds no word the finder can read (empty, too long, control
// characters, another script).
std::optional<TypedForm> typedFormOf(const QString& typed);

}  // namespace kelamor::roots
