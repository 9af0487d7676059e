// The one-pass rewrite of valid JSON the parser cannot hold: a scanner that knows
// strings from the rest, and JSON's number grammar.
#include "import/wiktextract/json_repair.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace kelamor::wiktextract {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of a JSON number at the start of `text`, or 0 when none starts there; and
// whether it is written as a whole number (no fraction, no exponent).
std::pair<std::size_t, bool> numberAt(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        return i - start;
    };
    const std::size_t intStart = i;
    const std::size_t intDigits = digits();
    if (intDigits == 0 || (intDigits > 1 && text[intStart] == '0')) {
        return {0, false};
    }
    bool whole = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) {
            return {0, false};
        }
        whole = false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return {0, false};
        }
        whole = false;
    }
    return {i, whole};
}

template <class T>
bool fits(std::string_view number) {
    T value{};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size();
}

// Whether the parser holds the number: a whole number in 64 bits (signed or not),
// anything else in a double.
bool parserHolds(std::string_view number, bool whole) {
    if (whole) {
        return fits<std::int64_t>(number) || fits<std::uint64_t>(number);
    }
    return fits<double>(number);
}

// The code unit of a "\uXXXX" escape at the start of `text`, or -1.
int escapedUnit(std::string_view text) {
    if (text.size() < 6 || text[0] != '\\' || text[1] != 'u') {
        return -1;
    }
    int unit = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 6, unit, 16);
    return error == std::errc() && end == text.data() + 6 ? unit : -1;
}

bool isHighSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

RepairedLine repairedJson(std::string_view line) {
    RepairedLine repaired{std::string(line)};
    std::string& text = repaired.text;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        if (inString) {
            if (rest[0] == '"') {
                inString = false;
                ++i;
            } else if (rest[0] != '\\') {
                ++i;
            } else if (const int unit = escapedUnit(rest); unit < 0) {
                i += 2;  // another escape: the parser judges it
            } else if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(rest.substr(6)))) {
                i += 12;
            } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
                text.replace(i, 6, "\\ufffd");
                ++repaired.surrogates;
                i += 6;
            } else {
                i += 6;
            }
        } else if (rest[0] == '"') {
            inString = true;
            ++i;
        } else if (rest[0] == '-' || isDigit(rest[0])) {
            const auto [length, whole] = numberAt(rest);
            // An out-of-range number has an exponent or twenty digits: room for "0.0".
            if (length >= 3 && !parserHolds(rest.substr(0, length), whole)) {
                text.replace(i, length, "0.0" + std::string(length - 3, ' '));
                ++repaired.bigNumbers;
            }
            i += std::max<std::size_t>(length, 1);
        } else {
            ++i;
        }
    }
    return repaired;
}

}  // namespace kelamor::wiktextract
