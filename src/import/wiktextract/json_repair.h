// Valid JSON that the JSON parser refuses: numbers beyond its range (1e999, 2^64) and
// escapes of a lone UTF-16 surrogate ("\udc00"). The parser stops at either; both are
// valid JSON, and a line may hold them in fields the importer never reads.
#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>

namespace kelamor::wiktextract {

struct RepairedLine {
    std::string text;       // the line as the parser reads it
    qint64 surrogates = 0;  // lone surrogate escapes written as U+FFFD
    qint64 bigNumbers = 0;  // numbers beyond the parser's range written as 0.0
};

// The line with each lone surrogate escape replaced by the escape of U+FFFD and each
// number that no 64-bit integer or double holds by 0.0, in place (the line keeps its
// length and every other byte). Anything that is not valid JSON is left as it is, for
// the parser to refuse. One pass over the line.
RepairedLine repairedJson(std::string_view line);

}  // namespace kelamor::wiktextract
