// The three small parts of a StarDict dictionary that describe its data: the .ifo
// header, the .idx word list and the optional .syn synonym list.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace kelamor::stardict {

// What the importer needs of the .ifo header.
struct Header {
    QString version;  // "2.4.2" or "3.0.0"
    QString bookName;
    QString website;  // optional keys
    QString licence;
    qint64 wordCount = 0;
    qint64 indexFileSize = 0;  // of the uncompressed .idx
    std::optional<qint64> synonymCount;
    int offsetBits = 32;       // 64 only in version 3.0.0
    QString sameTypeSequence;  // empty: every field carries its own type
};

// Reads the header strictly: the magic first line, "version" as the first key, the
// required keys present with whole numbers, every line "key=value" (blank lines and any
// line ending allowed). Fails (StepFailed) with "FILE:LINE: what is wrong".
Header parseHeader(QByteArrayView bytes, const QString& fileName);

// Whether the bytes begin like a dictionary's .ifo header.
bool looksLikeHeader(QByteArrayView bytes);

// One entry of the .idx word list.
struct IndexEntry {
    QString word;
    qint64 offset = 0;  // in the uncompressed .dict
    qint64 size = 0;
    qint64 byteOffset = 0;  // where the entry starts in the .idx, for messages
};

// Reads the word list: a UTF-8 word ended by NUL, then a big-endian offset of
// `offsetBits` bits and a 32-bit size, repeated to the end. Fails naming the file, the
// entry's number (1-based) and its byte offset when an entry is cut off, its word is
// empty or not UTF-8.
std::vector<IndexEntry> parseIndex(QByteArrayView bytes, int offsetBits, const QString& fileName);

// One entry of the .syn list: a word and the number of the .idx entry it stands for.
struct Synonym {
    QString word;
    qint64 target = 0;  // 0-based position in the word list
    qint64 byteOffset = 0;
};

// Reads the synonym list: a UTF-8 word ended by NUL and a big-endian 32-bit index into
// the word list. Fails like parseIndex, also for an index past the word list's end.
std::vector<Synonym> parseSynonyms(QByteArrayView bytes, qint64 wordCount, const QString& fileName);

}  // namespace kelamor::stardict
