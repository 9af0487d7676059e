// Reading .dict and .dict.dz files a word at a time, with zlib for the chunks.
#include "import/stardict/dict_file.h"

#include "import/dictd/dict_data.h"
#include "platform/steps.h"

#include <zlib.h>

#include <algorithm>

namespace kelamor::stardict {

namespace {

// Bits of the gzip flag byte. The parts they announce follow the ten fixed bytes in the order
// extra field, name, comment, header CRC, and chunkTableOf() has to step over them in that order.
constexpr int kHeaderFlagCrc = 0x02;
constexpr int kHeaderFlagExtra = 0x04;
constexpr int kHeaderFlagName = 0x08;
constexpr int kHeaderFlagComment = 0x10;
constexpr qsizetype kFixedHeader = 10;

// The cast keeps bytes of 0x80 and more positive; with a signed char, 0x8b would come out as a
// huge unsigned value and fail the magic number test.
unsigned byteAt(QByteArrayView bytes, qsizetype at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Low byte first, as gzip stores its numbers: the bytes 0x34 0x12 give 0x1234. The caller makes
// sure that both bytes exist.
unsigned littleEndian16(QByteArrayView bytes, qsizetype at) {
    return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8);
}

// The layout of a dictzip file's one member, from its header: where the compressed
// chunks begin, their uncompressed length and their compressed sizes.
struct ChunkTable {
    qint64 dataStart = 0;
    qint64 chunkLength = 0;
    std::vector<qint64> compressedSizes;
};

// No table for a file that is not gzip or has no random-access field ("RA", version 1).
std::optional<ChunkTable> chunkTableOf(QByteArrayView header) {
    if (header.size() < kFixedHeader || byteAt(header, 0) != 0x1f || byteAt(header, 1) != 0x8b ||
        byteAt(header, 2) != 8 || (byteAt(header, 3) & kHeaderFlagExtra) == 0) {
        return std::nullopt;
    }
    const unsigned flags = byteAt(header, 3);
    qsizetype pos = kFixedHeader;
    if (header.size() < pos + 2) {
        return std::nullopt;
    }
    const qsizetype extraEnd = pos + 2 + littleEndian16(header, pos);
    pos += 2;
    if (header.size() < extraEnd) {
        return std::nullopt;
    }
    std::optional<ChunkTable> table;
    // Each subfield is a two-byte id, a two-byte length and that many bytes of data. Subfields
    // with another id are stepped over.
    while (pos + 4 <= extraEnd) {
        const qsizetype length = littleEndian16(header, pos + 2);
        const qsizetype data = pos + 4;
        if (data + length > extraEnd) {
            return std::nullopt;
        }
        if (header[pos] == 'R' && header[pos + 1] == 'A' && length >= 6 &&
            littleEndian16(header, data) == 1) {
            const unsigned count = littleEndian16(header, data + 4);
            // Six bytes (version, chunk length, count) come before the sizes, two bytes each: a
            // count of 3 needs a length of at least 12.
            if (length < 6 + 2 * static_cast<qsizetype>(count)) {
                return std::nullopt;
            }
            table = ChunkTable{0, littleEndian16(header, data + 2), {}};
            for (unsigned i = 0; i < count; ++i) {
                table->compressedSizes.push_back(littleEndian16(header, data + 6 + 2 * i));
            }
        }
        pos = data + length;
    }
    // The chunk length is a divisor in the constructor and in read(), so zero must not get past
    // here.
    if (!table || table->chunkLength == 0) {
        return std::nullopt;
    }
    pos = extraEnd;
    // Both texts end with a zero byte. When that byte is not within the bytes given, the start of
    // the data is unknown and there is no table.
    for (const unsigned flag : {kHeaderFlagName, kHeaderFlagComment}) {
        if ((flags & flag) != 0) {
            const qsizetype end = header.indexOf('\0', pos);
            if (end < 0) {
                return std::nullopt;
            }
            pos = end + 1;
        }
    }
    if ((flags & kHeaderFlagCrc) != 0) {
        pos += 2;
    }
    table->dataStart = pos;
    return table;
}

// A raw deflate stream for one chunk; ended with the object.
class ChunkInflater {
  public:
    ChunkInflater() {
        // Negative window bits select raw deflate: a chunk is a slice from inside the gzip member,
        // with no header or checksum of its own.
        if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) {
            fail("cannot start zlib");
        }
    }
    // A copy would share zlib's internal state, and both destructors would end it.
    ChunkInflater(const ChunkInflater&) = delete;
    ChunkInflater& operator=(const ChunkInflater&) = delete;
    ~ChunkInflater() { inflateEnd(&stream_); }

    z_stream& stream() { return stream_; }

  private:
    z_stream stream_{};
};

}  // namespace

// Settles which of three layouts read() uses: chunkStarts_ filled for dictzip, whole_ set for
// other gzip files, neither for a plain file.
DictFile::DictFile(const QString& path) : path_(path), file_(path) {
    if (!file_.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file_.errorString().toStdString());
    }
    // The header, its random-access table included, lies in the first 64 KiB + a bit.
    const QByteArray head = file_.read(1 << 17);
    const std::optional<ChunkTable> table = chunkTableOf(head);
    const bool gzip = head.size() >= 2 && byteAt(head, 0) == 0x1f && byteAt(head, 1) == 0x8b;
    qint64 uncompressed = -1;
    if (table && file_.size() >= 8) {
        // The member's trailer: CRC-32, then the uncompressed size modulo 2^32.
        file_.seek(file_.size() - 4);
        const QByteArray trailer = file_.read(4);
        uncompressed = trailer.size() == 4
                           ? static_cast<qint64>(littleEndian16(trailer, 0)) |
                                 (static_cast<qint64>(littleEndian16(trailer, 2)) << 16)
                           : -1;
    }
    const auto chunks = table ? static_cast<qint64>(table->compressedSizes.size()) : 0;
    // The table is used only if its number of chunks equals the size divided by the chunk length,
    // rounded up: 100000 bytes in chunks of 58315 need 2. A size that wrapped at 4 GiB gives too
    // small a number and so falls through to the gzip branch.
    if (table && uncompressed >= 0 && chunks > 0 &&
        (uncompressed + table->chunkLength - 1) / table->chunkLength == chunks) {
        chunkLength_ = table->chunkLength;
        chunkStarts_.push_back(table->dataStart);
        // A running sum: data from 50 with sizes 20 and 30 gives the starts 50, 70 and 100, so
        // chunk i lies between starts i and i + 1.
        for (const qint64 compressed : table->compressedSizes) {
            chunkStarts_.push_back(chunkStarts_.back() + compressed);
        }
        if (chunkStarts_.back() > file_.size()) {
            fail(path.toStdString() +
                 ": the chunks of the dictzip table run past the end of "
                 "the file");
        }
        size_ = uncompressed;
    } else if (gzip) {
        // Without a table that agrees with the data (or for data of 4 GiB and more,
        // whose size the trailer cannot give) the file is inflated whole.
        file_.close();
        whole_ = dictd::readDictData(path);
        size_ = whole_->size();
    } else {
        size_ = file_.size();
    }
}

// Keeps the last chunk inflated, so that words read one after another from the same chunk inflate
// it once. The index must be within the table; the initial cachedIndex_ of -1 matches none.
QByteArray DictFile::chunk(qsizetype index) {
    if (index == cachedIndex_) {
        return cached_;
    }
    const qint64 start = chunkStarts_[static_cast<std::size_t>(index)];
    const qint64 compressedSize = chunkStarts_[static_cast<std::size_t>(index) + 1] - start;
    const std::string where = path_.toStdString() + ": offset " + std::to_string(start) +
                              " (chunk " + std::to_string(index + 1) + " of " +
                              std::to_string(chunkStarts_.size() - 1) + "): ";
    QByteArray compressed;
    if (!file_.seek(start) || (compressed = file_.read(compressedSize)).size() != compressedSize) {
        fail(where + "cannot read the compressed data: " + file_.errorString().toStdString());
    }
    // All chunks but the last are full: of 100000 bytes in chunks of 58315, the second holds
    // 41685.
    const qint64 expected =
        std::min(chunkLength_, size_ - static_cast<qint64>(index) * chunkLength_);
    QByteArray out(expected, '\0');
    ChunkInflater inflater;
    z_stream& stream = inflater.stream();
    // zlib's interface is not const-correct; it only reads the input.
    stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&stream, Z_SYNC_FLUSH);
    // Z_OK is the usual result, since the deflate stream goes on after most chunks. The buffer has
    // exactly the expected size, so space left in it means that the chunk came out short, which
    // would shift the bytes read from it.
    if ((rc != Z_OK && rc != Z_STREAM_END) || stream.avail_out != 0) {
        fail(where + "damaged compressed data" +
             (stream.msg != nullptr ? std::string(" (") + stream.msg + ")" : std::string()));
    }
    // Reached only after a successful inflation, so a damaged chunk does not enter the cache.
    cachedIndex_ = index;
    cached_ = out;
    return out;
}

QByteArray DictFile::read(qint64 offset, qint64 length) {
    if (whole_) {
        return whole_->mid(offset, length);
    }
    if (chunkStarts_.empty()) {
        QByteArray bytes;
        if (!file_.seek(offset) || (bytes = file_.read(length)).size() != length) {
            fail(path_.toStdString() + ": offset " + std::to_string(offset) +
                 ": cannot read the data: " + file_.errorString().toStdString());
        }
        return bytes;
    }
    QByteArray bytes;
    bytes.reserve(length);
    // Joins the pieces of a range that crosses chunks: with chunks of 58315, 30 bytes from 58300
    // are 15 from the end of chunk 0 and 15 from the start of chunk 1. A range past size() would
    // lead to an index outside the table, hence the caller's check.
    for (qint64 at = offset; at < offset + length;) {
        const qsizetype index = at / chunkLength_;
        const QByteArray piece = chunk(index);
        const qint64 from = at - static_cast<qint64>(index) * chunkLength_;
        const qint64 take =
            std::min(offset + length - at, static_cast<qint64>(piece.size()) - from);
        bytes.append(piece.constData() + from, take);
        at += take;
    }
    return bytes;
}

}  // namespace kelamor::stardict
