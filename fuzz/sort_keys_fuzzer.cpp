// The typed column sort on cells from the input: the number and date keys that stand in
// for the cells while the list sorts, and the digit complement of negative numbers.
//
// Input: a locale byte, a byte for the kind (number or date) and the order, then one
// field for each row's text in the sorted column.
#include "fuzz_application.h"
#include "fuzz_input.h"
#include "fuzz_locale.h"
#include "lists/list_view.h"
#include "lists/redraw_lock.h"
#include "lists/sort_list_column.h"
#include "platform/text_services.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

using kelamor::fuzz::require;

namespace {

constexpr int kMaxRows = 64;

void checkComplement(const QString& text) {
    const QString complement = kelamor::lists::ComplementDigits(text);
    require(complement.size() == text.size(), "the complement keeps the length");
    const QString twice = kelamor::lists::ComplementDigits(complement);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        require(twice[i] == (c == u'-' ? QChar(u' ') : c), "complementing twice gives the digits");
    }
}

// Numbers below 1e19 in magnitude have keys of a fixed width, so their keys are in number
// order, up to the rounding to ten decimals, which may make two of them equal.
constexpr double kRounding = 1.5e-10;

std::optional<double> comparable(const QString& text) {
    const std::optional<double> number = kelamor::text::readNumber(text);
    if (!number || std::fabs(*number) >= 1e19) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelamor::fuzz::ensureApplication();
    kelamor::fuzz::FuzzFields fields(data, size);
    kelamor::fuzz::useLocaleOf(fields.nextByte());
    const std::uint8_t how = fields.nextByte();
    const kelamor::lists::ColumnDataKind kind =
        (how & 1) != 0 ? kelamor::lists::Date : kelamor::lists::Number;
    // ascending, descending, by the flag, unchanged
    const auto mode = static_cast<kelamor::lists::SortOrderMode>((how >> 1) % 4);
    const bool orderFlag = (how & 8) != 0;

    kelamor::RedrawLock lock;
    kelamor::ListView list({{QStringLiteral("#"), 100}, {QStringLiteral("#2"), 50}}, lock);
    QStringList texts;
    while (!fields.atEnd() && texts.size() < kMaxRows) {
        const QString text = fields.nextText();
        checkComplement(text);
        texts << text;
        const int row = list.addRow(QString::number(texts.size()));
        list.setSubItemText(row, 1, text);
        list.setSubItemTag(row, 1, QStringLiteral("tag ") + QString::number(row));
    }

    kelamor::lists::SortListColumn(list, 2, kind, orderFlag, mode);

    // Every row keeps its own cells and tags, wherever the sort put it.
    require(list.rowCount() == texts.size(), "the sort keeps the rows");
    std::vector<bool> seen(static_cast<std::size_t>(texts.size()), false);
    for (int row = 1; row <= list.rowCount(); ++row) {
        const int was = list.rowText(row).toInt();
        require(was >= 1 && was <= texts.size() && !seen[static_cast<std::size_t>(was - 1)],
                "each row is there once");
        seen[static_cast<std::size_t>(was - 1)] = true;
        require(list.subItemText(row, 1) == texts[was - 1], "a cell gets its own text back");
        require(list.subItemTag(row, 1) == QStringLiteral("tag ") + QString::number(was),
                "a cell gets its own tag back");
    }
    // Numbers come in number order (a text that is no number has the empty key and
    // comes before them all when ascending).
    if (kind == kelamor::lists::Number && list.sortOrder() == kelamor::ListSortOrder::Ascending) {
        std::optional<double> previous;
        bool sawNumber = false;
        for (int row = 1; row <= list.rowCount(); ++row) {
            const QString text = list.subItemText(row, 1);
            const bool isNumber = kelamor::text::readNumber(text).has_value();
            require(!sawNumber || isNumber, "texts that are no numbers come first");
            sawNumber = sawNumber || isNumber;
            const std::optional<double> number = comparable(text);
            if (number && previous) {
                require(*previous <= *number + kRounding, "numbers are in number order");
            }
            if (number) {
                previous = number;
            } else if (isNumber) {
                previous.reset();  // a number too large for a fixed-width key
            }
        }
    }
    return 0;
}
