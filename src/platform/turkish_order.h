// Turkish alphabetical order, and Turkish case rules for finding by prefix.
//
// a b c ç d e f g ğ h ı i j k l m n o ö p r s ş t u ü v y z, case-insensitive under
// Turkish case rules (I pairs with ı, İ with i), with â î û next to a i u. Punctuation
// and digits come before letters, "&" before the digits, and the empty text first.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <string_view>

struct UCollator;

namespace kelamor {

class TurkishOrder {
  public:
    // Opens the ICU collator; raises StepFailed when ICU has no Turkish rules.
    TurkishOrder();

    // Negative, zero or positive as a sorts before, with or after b.
    int compare(QStringView a, QStringView b) const;
    // The same for UTF-8 bytes; invalid sequences compare as replacement characters.
    // Nothing when ICU could not compare them: it fails only for want of memory, which
    // it asks for when two texts agree past their common beginning for more than some 40
    // letters (case or accents apart) outside the Latin letters it compares without.
    std::optional<int> compareUtf8(std::string_view a, std::string_view b) const;
    // Whether a sorts before b, for the program's own sorts: raises std::bad_alloc where
    // compareUtf8 gives nothing, since no sort may be given an order that contradicts
    // itself.
    bool sortsBeforeUtf8(std::string_view a, std::string_view b) const;
    // Bytes whose plain byte order is the Turkish order of the texts.
    QByteArray sortKey(QStringView text) const;

    // The text in lower case under Turkish rules: İ gives i, I gives ı.
    static QString lowerCase(QStringView text);
    // Whether `text` begins with `prefix`, ignoring case under Turkish rules.
    static bool startsWith(QStringView text, QStringView prefix);

  private:
    struct Closer {
        void operator()(UCollator* collator) const;
    };
    std::unique_ptr<UCollator, Closer> collator_;
};

}  // namespace kelamor
