// Splitting a word's data into typed fields.
#include "import/stardict/stardict_fields.h"

#include "platform/steps.h"

#include <QChar>

namespace kelamor::stardict {

namespace {

bool isTypeLetter(char type) {
    return (type >= 'a' && type <= 'z') || (type >= 'A' && type <= 'Z');
}

// Capital types carry a four-byte size before their data; the others end at a NUL.
bool isSized(char type) {
    return type >= 'A' && type <= 'Z';
}

// Reads one word's data front to back. Each read leaves pos_ at the start of the next field, so
// calls must follow the order of the data, with startField() before each field for the messages.
class FieldCursor {
  public:
    FieldCursor(QByteArrayView data, qint64 offset, const std::function<std::string()>& where)
        : data_(data), offset_(offset), where_(where) {}

    bool atEnd() const { return pos_ == data_.size(); }

    // Messages name the offset where the field begins, at its type letter if it has one.
    void startField() { fieldStart_ = pos_; }

    // Needs at least one byte left, so the caller asks atEnd() first.
    char typeLetter() {
        const char type = data_[pos_];
        if (!isTypeLetter(type)) {
            failHere("byte " + std::to_string(static_cast<unsigned char>(type)) +
                     " is no field type");
        }
        ++pos_;
        return type;
    }

    Field field(char type) {
        const qint64 start = offset_ + pos_;
        if (isSized(type)) {
            if (data_.size() - pos_ < 4) {
                failHere("the size of a field '" + std::string(1, type) +
                         "' runs past the word's data");
            }
            quint32 size = 0;
            // The size is big-endian: bytes 00 00 01 02 give 258.
            for (int i = 0; i < 4; ++i) {
                size = (size << 8) | static_cast<unsigned char>(data_[pos_ + i]);
            }
            pos_ += 4;
            // Compared with what is left, not added to pos_ first, so a huge size cannot overflow
            // the sum.
            if (size > static_cast<quint64>(data_.size() - pos_)) {
                failHere("a field '" + std::string(1, type) + "' of " + std::to_string(size) +
                         " bytes runs past the word's data");
            }
            const QByteArrayView bytes = data_.sliced(pos_, size);
            pos_ += size;
            // The offset is that of the field's content, so it skips the four size bytes.
            return {type, bytes, start + 4};
        }
        const qsizetype end = data_.indexOf('\0', pos_);
        if (end < 0) {
            failHere("a field '" + std::string(1, type) + "' has no terminating NUL");
        }
        const QByteArrayView bytes = data_.sliced(pos_, end - pos_);
        // Steps over the NUL, which belongs to neither this field nor the next.
        pos_ = end + 1;
        return {type, bytes, start};
    }

    // The last field of a sametypesequence: the rest of the data.
    Field rest(char type) {
        // No size is read here even for a capital type: the end of the data bounds the field,
        // which may be empty.
        QByteArrayView bytes = data_.sliced(pos_);
        // Some writers keep the last text's NUL all the same; it is no part of the text.
        if (!isSized(type) && bytes.endsWith('\0')) {
            bytes.chop(1);
        }
        const Field last{type, bytes, offset_ + pos_};
        pos_ = data_.size();
        return last;
    }

  private:
    [[noreturn]] void failHere(const std::string& what) const {
        fail(where_() + ", offset " + std::to_string(offset_ + fieldStart_) + ": " + what);
    }

    QByteArrayView data_;
    qint64 offset_;
    // A reference, called only to build a failure message; the function must outlive the cursor.
    const std::function<std::string()>& where_;
    qsizetype pos_ = 0;
    qsizetype fieldStart_ = 0;
};

}  // namespace

// An empty sequence means that each field brings its own type letter. Otherwise the letters come
// from the sequence and the data holds none: with "tm", 't' runs to its NUL and 'm' takes the
// rest.
std::vector<Field> splitFields(QByteArrayView data, qint64 offset, const QString& sameTypeSequence,
                               const std::function<std::string()>& where) {
    FieldCursor cursor(data, offset, where);
    std::vector<Field> fields;
    if (sameTypeSequence.isEmpty()) {
        while (!cursor.atEnd()) {
            cursor.startField();
            fields.push_back(cursor.field(cursor.typeLetter()));
        }
        return fields;
    }
    const qsizetype last = sameTypeSequence.size() - 1;
    for (qsizetype i = 0; i < last; ++i) {
        cursor.startField();
        fields.push_back(cursor.field(sameTypeSequence[i].toLatin1()));
    }
    cursor.startField();
    fields.push_back(cursor.rest(sameTypeSequence[last].toLatin1()));
    return fields;
}

}  // namespace kelamor::stardict
