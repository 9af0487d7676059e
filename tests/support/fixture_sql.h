// SQL for the rows of small fixture dictionaries.
#pragma once

#include <QString>

namespace kelamor::testing {

// An SQL literal: 'text' with quotes doubled, or NULL for a null QString.
inline QString sqlLiteral(const QString& value) {
    return value.isNull() ? QStringLiteral("NULL")
                          : u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A WORDMULT row; a default argument is Null.
inline QString wordRow(const QString& head, const QString& wordId, const QString& multNo,
                       const QString& suffix = {}, const QString& language = {},
                       const QString& plural = {}, const QString& special = {}) {
    return QStringLiteral(
               "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, "
               "PLURAL, SPECIAL) VALUES (%1, %2, %3, %4, %5, %6, %7);")
        .arg(sqlLiteral(head), sqlLiteral(wordId), sqlLiteral(multNo), sqlLiteral(suffix),
             sqlLiteral(language), sqlLiteral(plural), sqlLiteral(special));
}

// A SENSES row with the first label and the meaning; the other labels and the sentence
// are Null.
inline QString simpleSense(const QString& wordId, const QString& multNo, int senseNo,
                           const QString& label, const QString& meaning) {
    return QStringLiteral(
               "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, MEANING) "
               "VALUES (%1, %2, %3, %4, %5);")
        .arg(sqlLiteral(wordId), sqlLiteral(multNo), QString::number(senseNo), sqlLiteral(label),
             sqlLiteral(meaning));
}

}  // namespace kelamor::testing
