// Writing StarDict test dictionaries.
#include "stardict_fixture.h"

#include "dictd_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kelamor::testing {

namespace {

// Fills the bytes from the last to the first with the lowest eight bits left, so 258 in 4 bytes is
// 00 00 01 02. Bits that do not fit are dropped.
QByteArray bigEndian(quint64 value, int bytes) {
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i) {
        out[i] = static_cast<char>(value & 0xff);
        value >>= 8;
    }
    return out;
}

// Returns void because ASSERT needs it. A failure ends only this function, and the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Built {
    QByteArray index;
    QByteArray data;
};

// Index and data grow together, since an entry holds its data's offset and size: words of 5 and 3
// bytes get (0, 5) and (5, 3). Words keep the order given; nothing sorts them.
Built build(const std::vector<StardictWord>& words, int offsetBits) {
    Built built;
    for (const StardictWord& word : words) {
        // The offset is the data's size so far, so the entry must be added before the word's data.
        // The NUL is added as a char, because a "\0" literal would add nothing.
        built.index += word.word + '\0' +
                       bigEndian(static_cast<quint64>(built.data.size()), offsetBits / 8) +
                       bigEndian(static_cast<quint64>(word.data.size()), 4);
        built.data += word.data;
    }
    return built;
}

}  // namespace

QByteArray field(char type, const QByteArray& bytes) {
    if (type >= 'A' && type <= 'Z') {
        return type + bigEndian(static_cast<quint64>(bytes.size()), 4) + bytes;
    }
    return type + bytes + '\0';
}

// Offsets take 8 bytes for 64 and 4 otherwise, so the default 0 writes 32-bit offsets and no line
// about them.
StardictFixture::StardictFixture(const std::vector<StardictWord>& words,
                                 const StardictLayout& layout,
                                 const std::vector<std::pair<QByteArray, quint32>>& synonyms) {
    const Built built = build(words, layout.offsetBits == 64 ? 64 : 32);
    // The index size is that of the plain bytes, also when the file is gzipped.
    QByteArray header = "StarDict's dict ifo file\nversion=" + layout.version +
                        "\nbookname=Sözcükler\nwordcount=" + QByteArray::number(words.size()) +
                        "\nidxfilesize=" + QByteArray::number(built.index.size()) + '\n';
    if (layout.offsetBits != 0) {
        header += "idxoffsetbits=" + QByteArray::number(layout.offsetBits) + '\n';
    }
    // Only announces the types; each word's data must already be in that form.
    if (!layout.sameTypeSequence.isEmpty()) {
        header += "sametypesequence=" + layout.sameTypeSequence + '\n';
    }
    if (!synonyms.empty()) {
        header += "synwordcount=" + QByteArray::number(synonyms.size()) + '\n';
        QByteArray syn;
        for (const auto& [word, target] : synonyms) {
            // The target is not checked against the words, so a test can write one out of range.
            syn += word + '\0' + bigEndian(target, 4);
        }
        writeFile(filePath(QStringLiteral("words.syn")), syn);
    }
    writeFile(headerPath(), header);
    writeFile(
        filePath(layout.gzipIndex ? QStringLiteral("words.idx.gz") : QStringLiteral("words.idx")),
        layout.gzipIndex ? gzipped(built.index, false) : built.index);
    writeFile(
        filePath(layout.dictzip ? QStringLiteral("words.dict.dz") : QStringLiteral("words.dict")),
        layout.dictzip ? gzipped(built.data, true) : built.data);
}

// The sizes and counts in the .ifo stay as they were.
void StardictFixture::overwrite(const QString& name, const QByteArray& bytes) const {
    writeFile(filePath(name), bytes);
}

// EXPECT, as ASSERT cannot be used in a function that returns a value; an unopened file gives
// empty bytes.
QByteArray StardictFixture::contents(const QString& name) const {
    QFile file(filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QStringList StardictFixture::files() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The folder must exist, `offsetBits` must be 32 or 64, and `headerLines` needs its own line ends.
void writeStardict(const QString& folder, const QString& name,
                   const std::vector<StardictWord>& words, const QByteArray& headerLines,
                   int offsetBits) {
    const Built built = build(words, offsetBits);
    const QString base = QDir(folder).filePath(name);
    writeFile(
        base + QStringLiteral(".ifo"),
        "StarDict's dict ifo file\nversion=" + QByteArray(offsetBits == 64 ? "3.0.0" : "2.4.2") +
            "\nwordcount=" + QByteArray::number(words.size()) +
            "\nidxfilesize=" + QByteArray::number(built.index.size()) +
            "\nidxoffsetbits=" + QByteArray::number(offsetBits) + '\n' + headerLines);
    writeFile(base + QStringLiteral(".idx"), built.index);
    writeFile(base + QStringLiteral(".dict"), built.data);
}

}  // namespace kelamor::testing
