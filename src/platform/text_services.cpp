// Number, date and text services on top of QLocale and QString.
#include "platform/text_services.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstdio>

namespace kelamor::text {

std::optional<double> readNumber(QStringView text) {
    const QStringView number = text.trimmed();
    bool ok = false;
    const double value = QLocale().toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QDateTime zeroDateTime() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

namespace {

// Qt reads a two-digit year as 19yy; desktop systems read it in the window 1930-2029,
// so that 12/15/07 is a date of this century.
QDate inTwoDigitYearWindow(QDate date, const QString& format) {
    const bool twoDigitYear = format.contains(u"yy") && !format.contains(u"yyyy");
    return twoDigitYear && date.year() < 1930 ? date.addYears(100) : date;
}

}  // namespace

std::optional<QDateTime> readDateTime(QStringView text) {
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const QLocale locale;
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (const QDateTime dateTime = locale.toDateTime(trimmed, format); dateTime.isValid()) {
            return QDateTime(inTwoDigitYearWindow(dateTime.date(), locale.dateTimeFormat(format)),
                             dateTime.time());
        }
        if (const QDate date = locale.toDate(trimmed, format); date.isValid()) {
            return QDateTime(inTwoDigitYearWindow(date, locale.dateFormat(format)), QTime(0, 0));
        }
        if (const QTime time = locale.toTime(trimmed, format); time.isValid()) {
            return QDateTime(zeroDateTime().date(), time);
        }
    }
    if (const QDateTime dateTime = QDateTime::fromString(trimmed, Qt::ISODate);
        dateTime.isValid()) {
        return dateTime;
    }
    if (const QDate date = QDate::fromString(trimmed, Qt::ISODate); date.isValid()) {
        return QDateTime(date, QTime(0, 0));
    }
    return std::nullopt;
}

QString numberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest digits that read back as the same number, written out in full: other
    // tools store whole numbers as reals, and a sense number of 1000000 must not show as
    // 1e+06, nor a word id of 501.0 as anything but 501.
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString formatNumberPattern(double value) {
    // printf rounds correctly to the tenth decimal; the width pads the integer part to
    // twenty digits and lets a longer one grow.
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%031.10f", value);
    QString formatted = QString::fromLatin1(buffer.data(), length);
    const QString separator = QLocale().decimalPoint();
    if (separator != u".") {
        formatted.replace(formatted.size() - 11, 1, separator);
    }
    return formatted;
}

QString formatDateStamp(const QDateTime& value) {
    return value.toString(u"yyyyMMddHHmmss");
}

QString replaceEach(const QString& text, QStringView what, QStringView with) {
    QString result = text;
    result.replace(what.toString(), with.toString());
    return result;
}

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') {
        ++first;
    }
    while (end > first && text[end - 1] == u' ') {
        --end;
    }
    return text.mid(first, end - first);
}

}  // namespace kelamor::text
