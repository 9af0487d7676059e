// The .index file of a dictd dictionary: one line per entry, "headword TAB offset TAB
// length", the two numbers in dictd's base64 digits, pointing into the .dict data.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace kelamor::dictd {

// One line of the index: where an entry's text lies in the data.
struct IndexEntry {
    QString headword;
    qint64 offset = 0;
    qint64 length = 0;
    qint64 line = 0;  // 1-based, for messages about the entry
};

// A number in dictd's base64 digits (A-Z a-z 0-9 + / for 0 to 63, most significant
// digit first). No value for an empty text, a character outside the alphabet, or a
// number too large for a file offset.
std::optional<qint64> decodeNumber(QByteArrayView digits);

// Reads the whole index strictly: every line must have a non-empty UTF-8 headword and
// two valid numbers, separated by single tabs; only the last line may lack its line
// break. Fails (StepFailed) with "FILE:LINE: what is wrong" at the first bad line.
std::vector<IndexEntry> parseIndex(QByteArrayView bytes, const QString& fileName);

}  // namespace kelamor::dictd
