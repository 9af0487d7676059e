// The pieces of the meaning text that do not need the dictionary.
#pragma once

#include "store/dictionary_value.h"

#include <QString>

#include <initializer_list>

namespace kelamor::meaning {

inline const QString kLineBreak = QStringLiteral("\r\n");

// The values joined with one space between each two; a Null or empty value adds
// nothing, but the spaces on both sides of it stay.
QString joinWithSpaces(std::initializer_list<DictionaryValue> values);

}  // namespace kelamor::meaning
