// The keys that the typed column sort puts in place of a column's texts, and the tags
// that carry each cell's own text while the keys are in place.
#pragma once

#include "lists/list_view.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelamor {

// Number keys: twenty integer digits, the decimal separator and ten decimals for a
// number from zero up; "&" and the complemented digits of its magnitude for a number
// below zero; the empty text for a text that is no number. In text order they are in
// number order. The separator and the reading follow the default locale at construction.
class NumberKeys {
  public:
    NumberKeys();
    QString keyOf(QStringView text) const;

  private:
    std::optional<double> read(QStringView text) const;
    // The pattern of the magnitude; for a negative number "&" and the complement.
    QString key(double magnitude, bool negative) const;

    QString decimalPoint_;
    // Whether plain numbers ("-12,5") can be read here without the locale: it writes
    // ASCII digits and a hyphen, and has a one-character decimal separator.
    bool plainForms_ = false;
};

// Date keys: the 14 digits YYYYMMDDhhmmss of the date-time a text reads as. A text that
// is no date-time takes the date-time of the last text that was one, or at first the
// zero date-time; so the keys are to be asked for from the top row down.
class DateKeys {
  public:
    QString nextKey(QStringView text);

  private:
    std::optional<QDateTime> last_;
};

// While the keys are in place a cell's tag holds its own text, a NUL and its old tag.
// The text is escaped so that a NUL of its own cannot be taken for the separator.
QString packedTag(QStringView text, QStringView tag);
// Where the separator of a packed tag is, or none when the tag holds no NUL.
std::optional<qsizetype> tagSeparator(QStringView packed);
// The text of a packed tag, in the packed tag's own buffer when nothing else holds it.
QString unpackedText(QString packed, qsizetype separator);

}  // namespace kelamor
