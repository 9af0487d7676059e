// The columns of the program's two lists: header texts and widths in pixels. Only the
// first column of each shows; the others carry the sub-items the views read.
#pragma once

#include "lists/list_model.h"

#include <vector>

namespace kelamor {

// The headword list: the headword, then its word id.
inline std::vector<ListColumn> headwordListColumns() {
    return {{QStringLiteral("#"), 140},
            {QStringLiteral("#2"), 0},
            {QStringLiteral("#3"), 0},
            {QStringLiteral("#4"), 0}};
}

// The entry list: the entry's text, then its word id, entry number, origin note and
// the pre-entry text.
inline std::vector<ListColumn> entryListColumns() {
    return {{QStringLiteral("#"), 150}, {QStringLiteral("#2"), 90}, {QStringLiteral("#3"), 90},
            {QStringLiteral("#4"), 90}, {QStringLiteral("#5"), 0},  {QStringLiteral("#6"), 0}};
}

}  // namespace kelamor
