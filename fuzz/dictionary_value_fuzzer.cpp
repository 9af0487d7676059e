// The value rules on values and texts from the input: joining, comparing with texts and
// numbers, list cells and query values, and the number reading and writing under them.
//
// Input: a locale byte, then fields (see fuzz_input.h): a value, a text, a number.
#include "fuzz_input.h"
#include "fuzz_locale.h"
#include "platform/steps.h"
#include "platform/text_services.h"
#include "store/dictionary_value.h"

#include <cmath>
#include <optional>

using kelamor::DictionaryValue;
using kelamor::failureOf;
using kelamor::fuzz::require;
namespace text = kelamor::text;

namespace {

// A number written as its text reads back as the same number.
void checkRoundTrip(double number) {
    // NaN is unequal even to itself, so the comparison below would fail for it; infinities are
    // left out too.
    if (!std::isfinite(number)) {
        return;
    }
    const std::optional<double> read = text::readNumber(text::numberText(number));
    require(read.has_value() && *read == number, "a number's text reads back as the number");
    const QString pattern = text::formatNumberPattern(number);
    // Twenty digits, one separator and ten decimals make 31 characters; a longer pattern is
    // allowed.
    require(pattern.size() >= 31, "the number pattern has twenty digits and ten decimals");
}

// Null and numbers return early from their own branches, so the rules at the end apply to texts
// alone.
void checkValue(const DictionaryValue& value, const QString& other, double number) {
    const QString joined = value.joined();
    require(value.queryText() == joined, "a query value is the joined text");
    if (value.isNull()) {
        require(joined.isEmpty(), "Null joins as nothing");
        // Both comparisons are false for Null, which the exactly-one rule further down would
        // reject, so this branch has to return before it.
        require(!value.equalsText(other) && !value.differsFromText(other),
                "a comparison with Null is never true");
        require(!value.equalsNumber(number), "Null equals no number");
        require(failureOf([&] { static_cast<void>(value.cellText()); }).has_value(),
                "Null is no cell text");
        return;
    }
    require(value.equalsText(joined) && !value.differsFromText(joined),
            "a value equals its own text");
    require(value.equalsText(other) != value.differsFromText(other),
            "a value either equals a text or differs from it");
    require(value.cellText() == joined, "a cell shows the joined text");

    // Stays false if the comparison fails; it is read only where the text reads as a number, and
    // by then the comparison is known to have succeeded.
    bool equal = false;
    const auto failure = failureOf([&] { equal = value.equalsNumber(number); });
    if (value.isNumber()) {
        require(!failure, "a number compares with a number");
        value.visit([&](const auto& payload) {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, double>) {
                checkRoundTrip(payload);
                // For NaN the right side is false, so the check then demands that NaN does not
                // equal itself.
                require(value.equalsNumber(payload) == (payload == payload),
                        "a number equals itself");
            } else if constexpr (std::is_same_v<Payload, qint64>) {
                // The cast rounds beyond 2^53: 9007199254740993 becomes 9007199254740992, and the
                // integer must still equal that double.
                require(value.equalsNumber(static_cast<double>(payload)),
                        "an integer equals itself");
            }
        });
        return;
    }
    const std::optional<double> read = text::readNumber(joined);
    // Holds both ways: a text that reads as a number must not fail, and one that does not must
    // fail.
    require(failure.has_value() == !read.has_value(),
            "a text compares with a number exactly when it reads as one");
    if (read) {
        require(std::isfinite(*read), "a text reads as a finite number");
        require(equal == (*read == number), "a text compares as the number it reads as");
        checkRoundTrip(*read);
    }
}

}  // namespace

// The fields are taken in input order, and the locale is set before any number is read or written.
// With the fields 1, #5, 05 and %2.5, the byte '1' is 49, 49 % 3 picks US English, and the integer
// 5 is checked against the text 05 and the number 2.5.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelamor::fuzz::FuzzFields fields(data, size);
    kelamor::fuzz::useLocaleOf(fields.nextByte());
    const DictionaryValue value = fields.nextValue();
    const QString other = fields.nextText();
    const DictionaryValue numberField = fields.nextValue();
    // Stays 0 when the field is Null or a text.
    double number = 0;
    numberField.visit([&](const auto& payload) {
        using Payload = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<Payload, double>) {
            number = payload;
        } else if constexpr (std::is_same_v<Payload, qint64>) {
            number = static_cast<double>(payload);
        }
    });
    checkValue(value, other, number);
    // The roles swap here, so the text rules run even when the first value is Null or a number.
    checkValue(DictionaryValue::text(other), value.joined(), number);
    // Dates are read from any text; a date read is written as its stamp.
    if (const auto dateTime = text::readDateTime(other)) {
        static_cast<void>(text::formatDateStamp(*dateTime));
    }
    return 0;
}
