// The fields of one word's data in a StarDict .dict file: a type letter and its bytes,
// with or without the header's sametypesequence.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace kelamor::stardict {

struct Field {
    char type = 'm';
    QByteArrayView data;  // without the terminating NUL or the size in front
    qint64 offset = 0;    // of the field's first byte in the .dict, for messages
};

// Splits a word's data (found at `offset` in the .dict) into its fields. A lower-case
// type's data ends at a NUL, an upper-case type's data follows its 32-bit big-endian
// size. With a sametypesequence the type letters are not stored and the last field
// takes the rest of the data without its NUL or size. Fails (StepFailed) with `where()`
// (the file and the word: made only for the message) and the offset of the field that
// does not fit.
std::vector<Field> splitFields(QByteArrayView data, qint64 offset, const QString& sameTypeSequence,
                               const std::function<std::string()>& where);

}  // namespace kelamor::stardict
