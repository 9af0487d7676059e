// Splitting fuzz inputs into fields and values.
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelamor::fuzz {

QByteArrayView FuzzFields::next() {
    if (exhausted_) {
        return {};
    }
    const qsizetype separator = rest_.indexOf('\x1f');
    // The last field has no separator after it. An input that ends in a separator therefore still
    // yields one empty field before the end is reached.
    if (separator < 0) {
        exhausted_ = true;
        return rest_;
    }
    const QByteArrayView field = rest_.first(separator);
    rest_ = rest_.sliced(separator + 1);
    return field;
}

std::uint8_t FuzzFields::nextByte() {
    const QByteArrayView field = next();
    return field.isEmpty() ? 0 : static_cast<std::uint8_t>(field[0]);
}

DictionaryValue FuzzFields::nextValue() {
    const QByteArrayView field = next();
    if (field == "~") {
        return DictionaryValue::null();
    }
    if (field.startsWith('#') || field.startsWith('%')) {
        // The copy ends in a zero byte, which the view lacks; without it the C parsers could read
        // on into the next field.
        const std::string digits(field.sliced(1).data(),
                                 static_cast<std::size_t>(field.size() - 1));
        if (field.startsWith('#')) {
            // Parsing stops at the first character that does not fit: #12x gives 12, a bare #
            // gives 0, and overflow clamps to the 64-bit limits.
            return DictionaryValue::integer(std::strtoll(digits.c_str(), nullptr, 10));
        }
        // Also accepts nan and inf, so non-finite numbers reach the checks.
        return DictionaryValue::number(std::strtod(digits.c_str(), nullptr));
    }
    return DictionaryValue::text(QString::fromUtf8(field));
}

void violated(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace kelamor::fuzz
