// The value rules of the dictionary.
#include "store/dictionary_value.h"

#include "platform/steps.h"
#include "platform/text_services.h"

namespace kelamor {

// Reads the variant by testing which type it holds. The text comparisons and cellText() build on
// joined(), which turns Null into an empty string, so each tests isNull() first to keep Null apart
// from an empty text.
QString DictionaryValue::joined() const {
    if (const auto* text = std::get_if<QString>(&value_)) {
        return *text;
    }
    if (const auto* number = std::get_if<double>(&value_)) {
        return text::numberText(*number);
    }
    if (const auto* integer = std::get_if<qint64>(&value_)) {
        return QString::number(*integer);
    }
    return {};
}

bool DictionaryValue::equalsText(QStringView text) const {
    return !isNull() && joined() == text;
}

// Not the negation of equalsText(): for Null both return false.
bool DictionaryValue::differsFromText(QStringView text) const {
    return !isNull() && joined() != text;
}

bool DictionaryValue::equalsNumber(double number) const {
    if (const auto* own = std::get_if<double>(&value_)) {
        return *own == number;
    }
    if (const auto* own = std::get_if<qint64>(&value_)) {
        // Beyond 2^53 this conversion may round, so 9007199254740993 equals the double
        // 9007199254740992.
        return static_cast<double>(*own) == number;
    }
    if (const auto* text = std::get_if<QString>(&value_)) {
        const auto read = text::readNumber(*text);
        if (!read) {
            // Quotes at most 40 characters, so a long text cannot swell the message.
            fail("the text does not read as a number: " + text->left(40).toStdString());
        }
        return *read == number;
    }
    return false;
}

QString DictionaryValue::cellText() const {
    if (isNull()) {
        fail(kNullCellText);
    }
    return joined();
}

}  // namespace kelamor
