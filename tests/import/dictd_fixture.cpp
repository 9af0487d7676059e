// Writing dictd fixtures, with zlib for the compressed data.
#include "dictd_fixture.h"

#include <QDir>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace kelamor::testing {

namespace {

// Builds small dictd dictionaries in memory and writes them to a temporary folder. The constructor
// joins the texts into one block, noting each one's offset and length in the index, and stores the
// block plain or compressed. For dictzip the gzip header and trailer are put together by hand
// around raw deflate data, since the header must list the size of each compressed chunk.
// dictzipChunkStarts() reads that same layout back, so the two must change together.
void appendLittleEndian16(QByteArray& bytes, quint32 value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

// The low half goes first: 0x11223344 becomes the bytes 44 33 22 11.
void appendLittleEndian32(QByteArray& bytes, quint32 value) {
    appendLittleEndian16(bytes, value & 0xffff);
    appendLittleEndian16(bytes, value >> 16);
}

// A deflate stream of the bytes: raw, or with the gzip wrapping that zlib writes.
QByteArray deflated(const QByteArray& bytes, int windowBits) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound() gives the worst case, so the single Z_FINISH call below has room to end the
    // stream.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    // Called before the result is checked, so that zlib's memory is freed even when this throws.
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a fixture file");
    }
}

// A gzip member with the dictzip random-access field for chunks of these compressed
// sizes around the deflate data `body` of `bytes`.
QByteArray dictzipMember(const QByteArray& bytes, const QByteArray& body, int chunkLength,
                         const std::vector<qsizetype>& chunkSizes) {
    QByteArray field = "RA";
    // The length covers what follows it: three 16-bit numbers, then one per chunk. Three chunks
    // give 6 + 6 = 12, and with the four bytes before it the field is 16 long.
    appendLittleEndian16(field, static_cast<quint32>(6 + 2 * chunkSizes.size()));
    appendLittleEndian16(field, 1);
    appendLittleEndian16(field, static_cast<quint32>(chunkLength));
    appendLittleEndian16(field, static_cast<quint32>(chunkSizes.size()));
    for (const qsizetype size : chunkSizes) {
        appendLittleEndian16(field, static_cast<quint32>(size));
    }
    // The gzip signature, the deflate method and the flag announcing an extra field.
    QByteArray member("\x1f\x8b\x08\x04", 4);
    appendLittleEndian32(member, 0);  // mtime
    member += '\x02';                 // best compression
    member += '\x03';                 // Unix
    appendLittleEndian16(member, static_cast<quint32>(field.size()));
    member += field;
    member += body;
    // The checksum and the length in the trailer are of the uncompressed bytes, not of the body.
    appendLittleEndian32(
        member, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()),
                                           static_cast<uInt>(bytes.size()))));
    appendLittleEndian32(member, static_cast<quint32>(bytes.size()));
    return member;
}

}  // namespace

QByteArray dictdNumber(qint64 value) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray digits;
    // The loop runs at least once, so 0 gives "A"; 100 is 1 * 64 + 36 and gives "Bk". The value
    // must not be negative.
    do {
        digits.prepend(kDigits[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

QByteArray dictzipInChunks(const QByteArray& bytes, int chunkLength) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    QByteArray body;
    std::vector<qsizetype> sizes;
    for (qsizetype at = 0; at < bytes.size(); at += chunkLength) {
        // With 2500 bytes and chunks of 1000, the lengths are 1000, 1000 and 500.
        const qsizetype length = std::min<qsizetype>(chunkLength, bytes.size() - at);
        const bool last = at + length == bytes.size();
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, length)) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
        stream.avail_in = static_cast<uInt>(length);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        // A full flush ends the chunk on a byte boundary and forgets the earlier data, which lets
        // a reader begin at the next chunk; the last call closes the stream.
        deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        // One stream serves all chunks and its total_out keeps growing, so this chunk's size is
        // taken from the room left.
        out.resize(out.size() - static_cast<qsizetype>(stream.avail_out));
        sizes.push_back(out.size());
        body += out;
    }
    deflateEnd(&stream);
    return dictzipMember(bytes, body, chunkLength, sizes);
}

std::vector<qsizetype> dictzipChunkStarts(const QByteArray& file) {
    const auto word = [&](qsizetype at) {
        return static_cast<qsizetype>(static_cast<unsigned char>(file[at]) |
                                      (static_cast<unsigned char>(file[at + 1]) << 8));
    };
    // The extra field's length stands at byte 10, after the fixed header; the chunk count is at 20
    // and the sizes start at 22.
    const qsizetype extraLength = word(10);
    const qsizetype count = word(12 + 4 + 4);
    // Two chunks of 40 and 30 bytes make a field of 14, so the starts are 26, 66 and 96, the last
    // being where the trailer begins.
    std::vector<qsizetype> starts{12 + extraLength};
    for (qsizetype i = 0; i < count; ++i) {
        starts.push_back(starts.back() + word(12 + 4 + 6 + 2 * i));
    }
    return starts;
}

QByteArray gzipped(const QByteArray& bytes, bool dictzip) {
    if (!dictzip) {
        // Adding 16 to the window bits makes zlib write the gzip header and trailer itself.
        return deflated(bytes, 16 + MAX_WBITS);
    }
    // The data fit one chunk here.
    return dictzipMember(bytes, deflated(bytes, -MAX_WBITS), 58315,
                         {deflated(bytes, -MAX_WBITS).size()});
}

DictdFixture::DictdFixture(const std::vector<std::pair<QString, QString>>& entries,
                           DictCompression compression) {
    QByteArray data;
    QByteArray index;
    for (const auto& [headword, text] : entries) {
        const QByteArray utf8 = text.toUtf8();
        // The offset is the block's size before this text is appended, and lengths count UTF-8
        // bytes: texts of 5 and 3 bytes get A, F and F, D.
        index += headword.toUtf8() + '\t' + dictdNumber(data.size()) + '\t' +
                 dictdNumber(utf8.size()) + '\n';
        data += utf8;
    }
    indexPath_ = dir_.filePath(QStringLiteral("words.index"));
    writeFile(indexPath_, index);
    if (compression == DictCompression::None) {
        dataPath_ = dir_.filePath(QStringLiteral("words.dict"));
        writeFile(dataPath_, data);
    } else {
        dataPath_ = dir_.filePath(QStringLiteral("words.dict.dz"));
        writeFile(dataPath_, gzipped(data, compression == DictCompression::Dictzip));
    }
}

void DictdFixture::overwrite(const QString& path, const QByteArray& bytes) const {
    writeFile(path, bytes);
}

QStringList DictdFixture::files() const {
    return QDir(dir_.path()).entryList(QDir::Files, QDir::Name);
}

}  // namespace kelamor::testing
