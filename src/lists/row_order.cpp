// Sorting rows by collation keys, with a fast path on packed character ranks.
#include "lists/row_order.h"

#include <algorithm>
#include <numeric>

namespace kelamor {

namespace {

// The characters of the typed sort's keys. Each has one collation weight of its own, so
// a text made of them compares as the sequence of their ranks.
constexpr std::u16string_view kRankedCharacters = u"&.,0123456789";

struct PackedKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    int row = 0;
};

}  // namespace

RowOrder::RowOrder() {
    std::array<char16_t, kRankedCharacters.size()> characters{};
    std::copy(kRankedCharacters.begin(), kRankedCharacters.end(), characters.begin());
    const auto before = [this](char16_t a, char16_t b) {
        return collation_.compare(QStringView(&a, 1), QStringView(&b, 1)) < 0;
    };
    std::sort(characters.begin(), characters.end(), before);
    // Two characters the collator cannot tell apart would need more than a rank: then
    // every column goes by collation keys.
    for (std::size_t i = 1; i < characters.size(); ++i) {
        if (!before(characters[i - 1], characters[i])) {
            return;
        }
    }
    // Rank 0 is left for "no more characters", which comes before any character.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        rank_[characters[i]] = static_cast<std::uint8_t>(i + 1);
    }
}

bool RowOrder::ranked(QStringView text) const {
    if (text.size() > kRankedLength) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [this](QChar c) {
        return c.unicode() < rank_.size() && rank_[c.unicode()] != 0;
    });
}

std::vector<int> RowOrder::sorted(std::span<const QStringView> texts, ListSortOrder order) const {
    const bool allRanked =
        std::all_of(texts.begin(), texts.end(), [this](QStringView text) { return ranked(text); });
    return allRanked ? sortedByRanks(texts, order) : sortedByCollation(texts, order);
}

std::vector<int> RowOrder::sortedByRanks(std::span<const QStringView> texts,
                                         ListSortOrder order) const {
    std::vector<PackedKey> keys(texts.size());
    for (std::size_t row = 0; row < texts.size(); ++row) {
        PackedKey& key = keys[row];
        key.row = static_cast<int>(row);
        const QStringView text = texts[row];
        for (qsizetype i = 0; i < kRankedLength; ++i) {
            const std::uint64_t rank = i < text.size() ? rank_[text[i].unicode()] : 0;
            std::uint64_t& half = i < kRankedLength / 2 ? key.high : key.low;
            half = (half << 4) | rank;
        }
    }
    // The row number breaks ties, which keeps equal keys in their old order both ways.
    if (order == ListSortOrder::Ascending) {
        std::sort(keys.begin(), keys.end(), [](const PackedKey& a, const PackedKey& b) {
            return std::tie(a.high, a.low, a.row) < std::tie(b.high, b.low, b.row);
        });
    } else {
        std::sort(keys.begin(), keys.end(), [](const PackedKey& a, const PackedKey& b) {
            return std::tie(b.high, b.low, a.row) < std::tie(a.high, a.low, b.row);
        });
    }
    std::vector<int> rows(keys.size());
    std::transform(keys.begin(), keys.end(), rows.begin(),
                   [](const PackedKey& key) { return key.row; });
    return rows;
}

std::vector<int> RowOrder::sortedByCollation(std::span<const QStringView> texts,
                                             ListSortOrder order) const {
    std::vector<QByteArray> keys;
    keys.reserve(texts.size());
    for (const QStringView text : texts) {
        keys.push_back(collation_.sortKey(text));
    }
    std::vector<int> rows(texts.size());
    std::iota(rows.begin(), rows.end(), 0);
    if (order == ListSortOrder::Ascending) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&keys](int a, int b) { return keys[a] < keys[b]; });
    } else {
        std::stable_sort(rows.begin(), rows.end(),
                         [&keys](int a, int b) { return keys[b] < keys[a]; });
    }
    return rows;
}

}  // namespace kelamor
