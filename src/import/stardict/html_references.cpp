// Character references by libxml2's entity table, read once into a hash: libxml2's own
// lookup walks its table, which would make a text of many references slow.
#include "import/stardict/html_references.h"

#include <libxml/HTMLparser.h>

#include <array>
#include <string_view>
#include <unordered_map>

namespace kelamor::stardict {

namespace {

// No entity name is longer than this.
constexpr qsizetype kLongestName = 32;

// The largest value that libxml2's table gives a name to is far below this.
constexpr unsigned kLastNamedValue = 0xFFFF;

using EntityTable = std::unordered_map<std::string_view, char32_t>;

// The names of libxml2's table, found by asking it for every value it may name; its
// names are static strings.
EntityTable readEntityTable() {
    EntityTable table;
    for (unsigned value = 1; value <= kLastNamedValue; ++value) {
        if (const htmlEntityDesc* entity = htmlEntityValueLookup(value)) {
            table.emplace(reinterpret_cast<const char*>(entity->name), entity->value);
        }
    }
    return table;
}

const EntityTable& entityTable() {
    static const EntityTable table = readEntityTable();
    return table;
}

// The names that HTML defines in capitals as well as in small letters.
bool isCapitalAlias(std::string_view name) {
    return name == "AMP" || name == "COPY" || name == "GT" || name == "LT" || name == "QUOT" ||
           name == "REG";
}

// What browsers take the C1 controls 0x80 to 0x9F of a reference for: the characters of
// Windows-1252 there (0 where that code page has none).
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::optional<char32_t> namedReference(QStringView name) {
    if (name.isEmpty() || name.size() > kLongestName) {
        return std::nullopt;
    }
    std::array<char, kLongestName> ascii{};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c > 0x7F) {
            return std::nullopt;
        }
        ascii[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    std::string_view key(ascii.data(), static_cast<std::size_t>(name.size()));
    std::array<char, kLongestName> lower{};
    if (isCapitalAlias(key)) {
        for (std::size_t i = 0; i < key.size(); ++i) {
            lower[i] = static_cast<char>(key[i] - 'A' + 'a');
        }
        key = std::string_view(lower.data(), key.size());
    }
    const EntityTable& table = entityTable();
    if (const auto found = table.find(key); found != table.end()) {
        return found->second;
    }
    return std::nullopt;
}

char32_t numericReference(char32_t value) {
    constexpr char32_t kReplacement = 0xFFFD;
    if (value == 0 || value >= kBeyondUnicode || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    if (value >= 0x80 && value <= 0x9F) {
        const char16_t windows = kWindows1252[value - 0x80];
        return windows != 0 ? windows : value;
    }
    return value;
}

}  // namespace kelamor::stardict
