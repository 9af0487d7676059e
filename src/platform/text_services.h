// Reading and writing numbers, dates and texts the way the program needs them.
//
// Numbers and dates are read by the user's regional conventions: the default QLocale,
// which is the system locale unless a test pins another one.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelamor::text {

// A text read as a number, strictly: blanks around it are allowed, anything else that
// the locale does not read as a number gives no value. Infinity and NaN are no numbers.
std::optional<double> readNumber(QStringView text);

// A text read as a date-time: the locale's date-time, date and time forms, and the ISO
// forms (2007-12-15, 2007-12-15T10:30:00). A time alone falls on the zero date.
std::optional<QDateTime> readDateTime(QStringView text);

// 30 December 1899, midnight: the date-time that stands for "no date".
QDateTime zeroDateTime();

// A number in its decimal text form, with the locale's decimal separator, no group
// separators and never an exponent: 501, 12.5 (or 12,5), -0.25, 1000000, 0.0000001.
QString numberText(double value);

// The number with at least twenty integer digits, the locale's decimal separator and
// exactly ten decimals, rounded: 5 gives 00000000000000000005.0000000000.
QString formatNumberPattern(double value);

// The date-time as a 14-digit stamp YYYYMMDDhhmmss.
QString formatDateStamp(const QDateTime& value);

// Replaces each occurrence of `what` by `with` in one left-to-right pass that never looks
// again at what it has put in: a pass of three spaces by one turns four spaces into two.
QString replaceEach(const QString& text, QStringView what, QStringView with);

// Removes spaces (code 32 only) at both ends; tabs and line breaks stay.
QString trimSpaces(const QString& text);

}  // namespace kelamor::text
