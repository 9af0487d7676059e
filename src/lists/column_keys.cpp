// Number and date keys, and packed tags.
//
// The number keys of a long list are made in one pass over it; reading and formatting
// through the locale costs a microsecond or more a cell, so plain numbers are read and
// written here directly, to the same result, and everything else goes through the
// locale's own reading.
#include "lists/column_keys.h"

#include "lists/sort_list_column.h"
#include "platform/text_services.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <system_error>

namespace kelamor {

namespace {

constexpr qsizetype kPatternWidth = 31;  // 20 integer digits, the separator, 10 decimals
constexpr int kPatternDecimals = 10;
// Longer plain numbers are left to the locale; from_chars and the locale agree on any
// length, this only bounds the buffer.
constexpr qsizetype kPlainLength = 64;

constexpr char16_t kSeparator = u'\0';
// Escapes the separator inside a packed text: ESC ESC stands for ESC, ESC '0' for NUL.
constexpr char16_t kEscape = u'\x1b';

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

NumberKeys::NumberKeys() {
    const QLocale locale;
    decimalPoint_ = locale.decimalPoint();
    plainForms_ = decimalPoint_.size() == 1 && (decimalPoint_ == u"." || decimalPoint_ == u",") &&
                  locale.negativeSign() == u"-" && locale.zeroDigit() == u"0";
}

std::optional<double> NumberKeys::read(QStringView text) const {
    // Plain forms: an optional "-", an integer part without leading zeros, and an
    // optional decimal separator with at least one digit after it.
    const QStringView number = text.trimmed();
    if (!plainForms_ || number.isEmpty() || number.size() > kPlainLength) {
        return text::readNumber(text);
    }
    std::array<char, kPlainLength> ascii{};
    qsizetype i = 0;
    qsizetype length = 0;
    if (number[i] == u'-') {
        ascii[length++] = '-';
        ++i;
    }
    const qsizetype integerStart = i;
    while (i < number.size() && isDigit(number[i])) {
        ascii[length++] = static_cast<char>(number[i++].unicode());
    }
    const qsizetype integerDigits = i - integerStart;
    const bool integerPlain =
        integerDigits == 1 || (integerDigits > 1 && number[integerStart] != u'0');
    if (integerPlain && i < number.size() && number[i] == decimalPoint_[0]) {
        ascii[length++] = '.';
        const qsizetype decimalsStart = ++i;
        while (i < number.size() && isDigit(number[i])) {
            ascii[length++] = static_cast<char>(number[i++].unicode());
        }
        if (i == decimalsStart) {
            return text::readNumber(text);
        }
    }
    if (!integerPlain || i != number.size()) {
        return text::readNumber(text);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + length, value);
    if (error != std::errc() || end != ascii.data() + length) {
        return text::readNumber(text);
    }
    return value;
}

QString NumberKeys::key(double magnitude, bool negative) const {
    if (decimalPoint_.size() != 1) {
        const QString pattern = text::formatNumberPattern(magnitude);
        return negative ? u'&' + lists::ComplementDigits(pattern) : pattern;
    }
    // to_chars rounds to the tenth decimal exactly as printf does; the integer part is
    // padded to twenty digits and a longer one grows the key. Written in one go, as the
    // keys of a long column are many.
    std::array<char, 400> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                            std::chars_format::fixed, kPatternDecimals);
    if (error != std::errc()) {
        const QString pattern = text::formatNumberPattern(magnitude);
        return negative ? u'&' + lists::ComplementDigits(pattern) : pattern;
    }
    const auto length = static_cast<qsizetype>(end - digits.data());
    const qsizetype padding = length < kPatternWidth ? kPatternWidth - length : 0;
    const char zero = negative ? '9' : '0';
    QString key(padding + length + (negative ? 1 : 0), Qt::Uninitialized);
    QChar* out = key.data();
    if (negative) {
        *out++ = u'&';
    }
    out = std::fill_n(out, padding, QChar(QLatin1Char(zero)));
    for (const char* c = digits.data(); c != end; ++c) {
        if (*c == '.') {
            *out++ = decimalPoint_[0];
        } else {
            *out++ = QLatin1Char(negative ? static_cast<char>('9' - (*c - '0')) : *c);
        }
    }
    return key;
}

QString NumberKeys::keyOf(QStringView text) const {
    const std::optional<double> number = read(text);
    if (!number) {
        return {};
    }
    // -0 is zero, and its key is zero's.
    return *number < 0 ? key(0 - *number, true) : key(*number == 0 ? 0.0 : *number, false);
}

QString DateKeys::nextKey(QStringView text) {
    if (std::optional<QDateTime> read = text::readDateTime(text)) {
        last_ = std::move(read);
    }
    return text::formatDateStamp(last_ ? *last_ : text::zeroDateTime());
}

QString packedTag(QStringView text, QStringView tag) {
    QString packed;
    packed.reserve(text.size() + 1 + tag.size());
    if (!text.contains(QChar(kSeparator)) && !text.contains(QChar(kEscape))) {
        packed.append(text);
        packed += kSeparator;
        packed.append(tag);
        return packed;
    }
    for (const QChar c : text) {
        if (c == kEscape) {
            packed += kEscape;
            packed += kEscape;
        } else if (c == kSeparator) {
            packed += kEscape;
            packed += u'0';
        } else {
            packed += c;
        }
    }
    packed += kSeparator;
    packed += tag;
    return packed;
}

std::optional<qsizetype> tagSeparator(QStringView packed) {
    const qsizetype separator = packed.indexOf(QChar(kSeparator));
    return separator < 0 ? std::nullopt : std::optional<qsizetype>(separator);
}

QString unpackedText(QString packed, qsizetype separator) {
    packed.truncate(separator);
    const qsizetype escape = packed.indexOf(QChar(kEscape));
    if (escape < 0) {
        return packed;
    }
    QChar* const text = packed.data();
    qsizetype out = escape;
    for (qsizetype in = escape; in < packed.size(); ++in) {
        if (text[in] == kEscape && in + 1 < packed.size()) {
            ++in;
            text[out++] = text[in] == u'0' ? QChar(kSeparator) : text[in];
        } else {
            text[out++] = text[in];
        }
    }
    packed.truncate(out);
    return packed;
}

}  // namespace kelamor
