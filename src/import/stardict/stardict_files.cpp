// Strict readers of the .ifo, .idx and .syn files.
#include "import/stardict/stardict_files.h"

#include "import/common/parallel_parts.h"
#include "import/common/text_tables.h"
#include "import/common/utf8.h"
#include "platform/steps.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>

namespace kelamor::stardict {

using namespace Qt::StringLiterals;

namespace {

// Turns the raw bytes of the descriptive files into checked records, or fails with a message
// saying where the input does not fit. The header is decoded to text, cut into lines and gathered
// into a key table, and the value checks then read that table. The two binary lists share one
// parser, which finds where the items start, decodes them in parallel and hands each word and its
// trailing numbers to a small function per list. The header has to be parsed first, since its
// offsetBits and wordCount are arguments of the list parsers.
constexpr QByteArrayView kMagic = "StarDict's dict ifo file";

std::string where(const QString& fileName, qint64 line) {
    return fileName.toStdString() + ':' + std::to_string(line) + ": ";
}

// The lines of the header with any of the three line endings.
QStringList headerLines(const QString& text) {
    QString unified = text;
    // The pair goes first: replacing the lone \r before it would make two line ends of every \r\n
    // and shift the line numbers in messages.
    unified.replace(u"\r\n"_s, u"\n"_s);
    unified.replace(u'\r', u'\n');
    // Blank lines are kept, so index + 1 is the line number, and even empty text gives one line,
    // which parseHeader relies on when it takes front().
    return unified.split(u'\n');
}

// A header's value for a message: control characters written as \xNN.
std::string shown(const QString& value) {
    std::string text;
    for (const char byte : value.toStdString()) {
        // The cast matters where char is signed: the bytes of a non-ASCII letter would be negative
        // there and count as below 0x20.
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            text += "\\x";
            text += kHex[(byte >> 4) & 0xf];
            text += kHex[byte & 0xf];
        } else {
            text += byte;
        }
    }
    return text;
}

// The header's keys, each with its value and the line that gave it.
class HeaderValues {
  public:
    bool empty() const { return byKey_.empty(); }
    bool contains(QStringView key) const { return byKey_.contains(key); }
    void insert(QString key, QString value, qint64 line) {
        // A key already present keeps its first value and line; parseHeader asks contains()
        // beforehand so that a repeat is reported and not dropped silently.
        byKey_.try_emplace(std::move(key), Value{std::move(value), line});
    }
    // Empty, and line 0, for a key the header does not have.
    QString value(QStringView key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? QString() : found->second.text;
    }
    qint64 line(QStringView key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? 0 : found->second.line;
    }

  private:
    struct Value {
        QString text;
        qint64 line;
    };
    importer::TextMap<Value> byKey_;
};

qint64 wholeNumber(const HeaderValues& values, const QString& key, const QString& fileName) {
    // Digits alone: a number followed by anything else ("10\0xyz") is no number.
    const QString text = values.value(key);
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    bool ok = false;
    // The digit test has already refused empty text and signs, so what toLongLong can still refuse
    // is a number too large, such as 9223372036854775808.
    const qint64 number = digits ? text.toLongLong(&ok) : -1;
    if (!ok || number < 0) {
        fail(where(fileName, values.line(key)) + key.toStdString() + " \"" + shown(text) +
             "\" is not a whole number");
    }
    return number;
}

// The first byte is the most significant: 00 00 01 02 gives 258. Without the cast a byte from 0x80
// up could be sign-extended and set all the higher bits. Eight bytes are the most that fit.
quint64 bigEndian(QByteArrayView bytes) {
    quint64 value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

// Where each item starts, found from NUL to NUL without reading a word; the last may
// be an item cut short, which its reading then finds.
std::vector<qsizetype> itemStarts(QByteArrayView bytes, qsizetype numberBytes) {
    std::vector<qsizetype> starts;
    for (qsizetype pos = 0; pos < bytes.size();) {
        starts.push_back(pos);
        const qsizetype end = bytes.indexOf('\0', pos);
        if (end < 0) {
            break;
        }
        // The numbers are stepped over by length, not searched, as they may hold zero bytes
        // themselves. With 8 number bytes, "ab" at 0 has its NUL at 2 and the next item starts at
        // 11. A step past the end just stops the loop.
        pos = end + 1 + numberBytes;
    }
    return starts;
}

// Reads "word NUL number..." items; `numberBytes` follow each word. Once their starts
// are known the items are read on every core, each into its place, and the failure of
// the first faulty item is the one raised. `make` is given the item's place for its
// messages as a function, called only for one.
template <class Item, class Make>
std::vector<Item> parseItems(QByteArrayView bytes, qsizetype numberBytes, const QString& fileName,
                             const char* what, Make make) {
    const std::vector<qsizetype> starts = itemStarts(bytes, numberBytes);
    // Sized in full beforehand, so that each task assigns its own element and the vector never
    // grows while others write to it.
    std::vector<Item> items(starts.size());
    importer::forEachInParallel(starts.size(), [&](std::size_t i) {
        const qsizetype pos = starts[i];
        const auto here = [&] {
            return fileName.toStdString() + ": " + what + ' ' + std::to_string(i + 1) + " (byte " +
                   std::to_string(pos) + "): ";
        };
        const qsizetype end = bytes.indexOf('\0', pos);
        if (end < 0) {
            fail(here() + "the file ends inside its word");
        }
        if (end == pos) {
            fail(here() + "the word is empty");
        }
        // Has to come before the slice handed to `make`, which then gets exactly `numberBytes`
        // bytes and can cut them up without checks of its own.
        if (bytes.size() - (end + 1) < numberBytes) {
            fail(here() + "the file ends inside its numbers");
        }
        const std::optional<QString> word = importer::strictUtf8(bytes.sliced(pos, end - pos));
        if (!word) {
            fail(here() + "the word is not valid UTF-8");
        }
        items[i] = make(*word, bytes.sliced(end + 1, numberBytes), pos, here);
    });
    return items;
}

}  // namespace

bool looksLikeHeader(QByteArrayView bytes) {
    // The byte after the magic must end the line, so a longer first line is refused; the size is
    // compared first to keep the index in range.
    return bytes.startsWith(kMagic) &&
           (bytes.size() == kMagic.size() || bytes[kMagic.size()] == '\n' ||
            bytes[kMagic.size()] == '\r');
}

// Works in two passes: all lines go into the table, then the values are checked. Keys not read
// below are accepted and ignored, though a repeat of one still fails.
Header parseHeader(QByteArrayView bytes, const QString& fileName) {
    const std::optional<QString> text = importer::strictUtf8(bytes);
    if (!text) {
        fail(fileName.toStdString() + ": the header is not valid UTF-8");
    }
    const QStringList lines = headerLines(*text);
    if (lines.front() != QString::fromLatin1(kMagic)) {
        fail(where(fileName, 1) + "not a StarDict dictionary header (the first line is not \"" +
             std::string(kMagic.data(), kMagic.size()) + "\")");
    }
    HeaderValues values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const auto lineNumber = static_cast<qint64>(i + 1);
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Refuses both a line without "=" (-1) and one with an empty key (0). Only the first "="
        // splits, so "a=b=c" gives the value "b=c".
        if (equals <= 0) {
            fail(where(fileName, lineNumber) + "expected key=value");
        }
        const QString key = line.first(equals).trimmed();
        if (values.empty() && key != u"version") {
            fail(where(fileName, lineNumber) + "the first key must be version");
        }
        if (values.contains(key)) {
            fail(where(fileName, lineNumber) + "the key " + key.toStdString() + " is repeated");
        }
        values.insert(key, line.sliced(equals + 1).trimmed(), lineNumber);
    }
    // Reached without keys when only blank lines follow the magic. Otherwise version is present,
    // being the required first key.
    if (values.empty()) {
        fail(where(fileName, 2) + "the header has no version");
    }
    Header header;
    header.version = values.value(u"version"_s);
    if (header.version != u"2.4.2" && header.version != u"3.0.0") {
        fail(where(fileName, values.line(u"version"_s)) + "version \"" +
             header.version.toStdString() + "\" is neither 2.4.2 nor 3.0.0");
    }
    for (const QString& key : {u"bookname"_s, u"wordcount"_s, u"idxfilesize"_s}) {
        if (!values.contains(key)) {
            fail(fileName.toStdString() + ": the required key " + key.toStdString() +
                 " is missing");
        }
    }
    header.bookName = values.value(u"bookname"_s);
    header.website = values.value(u"website"_s).simplified();
    header.licence = values.value(u"license"_s).simplified();
    header.wordCount = wholeNumber(values, u"wordcount"_s, fileName);
    header.indexFileSize = wholeNumber(values, u"idxfilesize"_s, fileName);
    // Left unset when absent, which the importer tells apart from 0: a .syn file without a stated
    // count is an error there.
    if (values.contains(u"synwordcount"_s)) {
        header.synonymCount = wholeNumber(values, u"synwordcount"_s, fileName);
    }
    if (values.contains(u"idxoffsetbits"_s)) {
        const QString bits = values.value(u"idxoffsetbits"_s);
        const std::string here = where(fileName, values.line(u"idxoffsetbits"_s));
        if (bits != u"32" && bits != u"64") {
            fail(here + "idxoffsetbits \"" + bits.toStdString() + "\" is neither 32 nor 64");
        }
        header.offsetBits = bits.toInt();
        if (header.offsetBits == 64 && header.version != u"3.0.0") {
            fail(here + "idxoffsetbits=64 needs version 3.0.0");
        }
    }
    header.sameTypeSequence = values.value(u"sametypesequence"_s);
    for (const QChar type : header.sameTypeSequence) {
        // isLetter() alone would let through letters such as ş, while a field's type is a single
        // char.
        if (type.unicode() > 0x7f || !type.isLetter()) {
            fail(where(fileName, values.line(u"sametypesequence"_s)) + "sametypesequence holds \"" +
                 QString(type).toStdString() + "\", which is no field type");
        }
    }
    return header;
}

// Each word is followed by 8 bytes with 32-bit offsets and 12 with 64-bit ones. For 32 bits, 00 00
// 01 00 00 00 00 20 means offset 256, size 32.
std::vector<IndexEntry> parseIndex(QByteArrayView bytes, int offsetBits, const QString& fileName) {
    const qsizetype offsetBytes = offsetBits / 8;
    return parseItems<IndexEntry>(
        bytes, offsetBytes + 4, fileName, "entry",
        [&](const QString& word, QByteArrayView numbers, qsizetype pos, const auto& here) {
            const quint64 offset = bigEndian(numbers.first(offsetBytes));
            // Possible only with 64-bit offsets. Cast unchecked, such a value would turn negative
            // and pass the importer's comparison with the data's size.
            if (offset > static_cast<quint64>(std::numeric_limits<qint64>::max())) {
                fail(here() + "the offset is too large");
            }
            return IndexEntry{word, static_cast<qint64>(offset),
                              static_cast<qint64>(bigEndian(numbers.sliced(offsetBytes))), pos};
        });
}

std::vector<Synonym> parseSynonyms(QByteArrayView bytes, qint64 wordCount,
                                   const QString& fileName) {
    return parseItems<Synonym>(
        bytes, 4, fileName, "synonym",
        [&](const QString& word, QByteArrayView numbers, qsizetype pos, const auto& here) {
            const auto target = static_cast<qint64>(bigEndian(numbers));
            // Targets count from 0, so with 10 words 9 is the last valid one. The importer uses
            // the target directly as a vector index, after checking that the index holds wordCount
            // entries.
            if (target >= wordCount) {
                fail(here() + "\"" + word.toStdString() + "\" stands for word " +
                     std::to_string(target) + ", past the " + std::to_string(wordCount) +
                     " words of the index");
            }
            return Synonym{word, target, pos};
        });
}

}  // namespace kelamor::stardict
