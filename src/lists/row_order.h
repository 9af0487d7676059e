// The order of a list's rows by the texts of one column: Turkish order, case ignored,
// equal texts in their old order.
#pragma once

#include "lists/list_model.h"
#include "platform/turkish_order.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kelamor {

class RowOrder {
  public:
    // Opens the Turkish collator; raises StepFailed when there is none.
    RowOrder();

    // The old position of the text that goes to each new position.
    std::vector<int> sorted(std::span<const QStringView> texts, ListSortOrder order) const;

  private:
    // The number and date keys of the typed sort are short texts of digits, "&" and a
    // decimal separator. For those the collator's order is the order of each character's
    // rank, so such a column sorts on packed ranks instead of collation keys.
    static constexpr int kRankedLength = 32;  // 4-bit ranks in 128 bits
    std::vector<int> sortedByRanks(std::span<const QStringView> texts, ListSortOrder order) const;
    std::vector<int> sortedByCollation(std::span<const QStringView> texts,
                                       ListSortOrder order) const;
    bool ranked(QStringView text) const;

    TurkishOrder collation_;
    std::array<std::uint8_t, 128> rank_{};  // 0: not ranked
};

}  // namespace kelamor
