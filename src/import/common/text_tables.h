// Hash tables keyed by text, for what an import builds as large as its input. Qt 6.4's
// QHash and QSet allocate inside functions declared noexcept, where running out of
// memory ends the program; the standard containers raise std::bad_alloc, which the
// import's edge turns into its message.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace kelamor::importer {

// The hash and equality of text, for a QString and a QStringView alike: a table of
// QString keys is searched with a view, without a copy of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
};

struct TextEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

using TextSet = std::unordered_set<QString, TextHash, TextEqual>;

template <class Value>
using TextMap = std::unordered_map<QString, Value, TextHash, TextEqual>;

// For keys that are views of text held elsewhere for as long as the table.
template <class Value>
using TextViewMap = std::unordered_map<QStringView, Value, TextHash, TextEqual>;

}  // namespace kelamor::importer
