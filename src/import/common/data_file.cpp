// Plain, dictzip and gzip data files, and the small files read whole.
#include "import/common/data_file.h"

#include "import/common/blocks_in_order.h"
#include "import/common/byte_source.h"
#include "import/common/inflater.h"
#include "import/common/spool_file.h"
#include "platform/steps.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace kelamor::importer {

namespace {

constexpr int kHeaderFlagCrc = 0x02;
constexpr int kHeaderFlagExtra = 0x04;
constexpr int kHeaderFlagName = 0x08;
constexpr int kHeaderFlagComment = 0x10;
constexpr qsizetype kFixedHeader = 10;
constexpr qint64 kTrailer = 8;  // CRC-32, then the uncompressed size modulo 2^32
constexpr std::size_t kStreamPiece = 1 << 20;

unsigned byteAt(QByteArrayView bytes, qsizetype at) {
    return static_cast<unsigned char>(bytes[at]);
}

unsigned littleEndian16(QByteArrayView bytes, qsizetype at) {
    return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8);
}

quint32 littleEndian32(QByteArrayView bytes, qsizetype at) {
    return littleEndian16(bytes, at) | (static_cast<quint32>(littleEndian16(bytes, at + 2)) << 16);
}

std::string tooLarge(const QString& path, const char* what, qint64 limit) {
    return path.toStdString() + ": the " + what + " is larger than " + std::to_string(limit >> 20) +
           " MB, more than any dictionary's";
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
    if (header.size() < kFixedHeader || !isGzip(header) || byteAt(header, 2) != 8 ||
        (byteAt(header, 3) & kHeaderFlagExtra) == 0) {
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
    while (pos + 4 <= extraEnd) {
        const qsizetype length = littleEndian16(header, pos + 2);
        const qsizetype data = pos + 4;
        if (data + length > extraEnd) {
            return std::nullopt;
        }
        if (header[pos] == 'R' && header[pos + 1] == 'A' && length >= 6 &&
            littleEndian16(header, data) == 1) {
            const unsigned count = littleEndian16(header, data + 4);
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
    if (!table || table->chunkLength == 0 || table->compressedSizes.empty()) {
        return std::nullopt;
    }
    pos = extraEnd;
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

// Reads to the end, or to one byte past `limit`, a piece at a time into room reserved for
// the `expected` size: the memory taken is what the input holds, not what it may hold (a
// read of the limit at once takes its 2 GiB of address space for any file).
template <class Read>
QByteArray readPastLimit(qint64 limit, qint64 expected, Read&& read) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(expected, limit)) + 1);
    while (bytes.size() <= limit) {
        const qsizetype used = bytes.size();
        constexpr qint64 kPiece = kStreamPiece;
        const qint64 free = bytes.capacity() - used;  // past it, the buffer grows
        const qint64 room = std::min({kPiece, limit + 1 - used, free > 0 ? free : kPiece});
        bytes.resize(used + static_cast<qsizetype>(room));
        const qint64 got = read(bytes.data() + used, room);
        bytes.resize(used + static_cast<qsizetype>(got));
        if (got == 0) {
            break;
        }
    }
    return bytes;
}

}  // namespace

QByteArray readWholeFile(const QString& path, qint64 limit, const char* what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    if (file.size() > limit) {
        fail(tooLarge(path, what, limit));
    }
    // A file that grows meanwhile is caught too.
    const QByteArray bytes = readPastLimit(limit, file.size(), [&](char* to, qint64 room) {
        const qint64 got = file.read(to, room);
        if (got < 0) {
            fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
        }
        return got;
    });
    if (bytes.size() > limit) {
        fail(tooLarge(path, what, limit));
    }
    return bytes;
}

QByteArray readUncompressed(const QString& path, qint64 limit) {
    const std::unique_ptr<ByteSource> source = openByteSource(path);
    return readPastLimit(limit, 0, [&](char* to, qint64 room) {
        return static_cast<qint64>(source->read(to, static_cast<std::size_t>(room)));
    });
}

DataFile::DataFile(const QString& path) : path_(path), file_(path) {
    if (!file_.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file_.errorString().toStdString());
    }
    // The header, its random-access table included, lies in the first 64 KiB + a bit.
    const QByteArray head = file_.read(1 << 17);
    const std::optional<ChunkTable> table = chunkTableOf(head);
    if (table) {
        chunkLength_ = table->chunkLength;
        chunkStarts_.push_back(table->dataStart);
        for (const qint64 compressed : table->compressedSizes) {
            chunkStarts_.push_back(chunkStarts_.back() + compressed);
        }
        if (chunkStarts_.back() + kTrailer > file_.size()) {
            fail(path.toStdString() + ": the chunks of the dictzip table run past the end of " +
                 "the file");
        }
        QByteArray trailer;
        if (!file_.seek(file_.size() - kTrailer) ||
            (trailer = file_.read(kTrailer)).size() != kTrailer) {
            fail("cannot read " + path.toStdString() + ": " + file_.errorString().toStdString());
        }
        trailerCrc_ = littleEndian32(trailer, 0);
        size_ = sizeOfChunks(littleEndian32(trailer, 4));
        chunkCrcs_.resize(chunkStarts_.size() - 1);
        mostUnread_ = std::max(kLargestPiece, kUnreadPerCompressedByte * file_.size());
    } else if (isGzip(head)) {
        // Without a table the file is a stream, inflated once as its entries are read:
        // its size and CRC-32 are known at its end, which readToTheEnd() reaches.
        gzip_ = true;
        mostUnread_ = std::max(kLargestPiece, kUnreadPerCompressedByte * file_.size());
        restartStream();
    } else {
        size_ = file_.size();
    }
}

DataFile::~DataFile() = default;

// The size of the data: every chunk but the last holds the table's length, the last
// at most that, so of the sizes the chunks may hold just one has the trailer's size
// modulo 2^32.
qint64 DataFile::sizeOfChunks(quint32 sizeModulo) const {
    constexpr qint64 kModulus = qint64{1} << 32;
    const auto chunks = static_cast<qint64>(chunkStarts_.size()) - 1;
    const qint64 least = (chunks - 1) * chunkLength_ + 1;
    const qint64 most = chunks * chunkLength_;
    const qint64 below = std::max<qint64>(least - sizeModulo, 0);
    const qint64 size = sizeModulo + (below + kModulus - 1) / kModulus * kModulus;
    if (size > most) {
        fail(path_.toStdString() + ": the chunks hold " + std::to_string(least) + " to " +
             std::to_string(most) + " bytes, but the file's trailer gives " +
             std::to_string(sizeModulo) + " (modulo 2^32): the file is damaged");
    }
    return size;
}

std::string DataFile::unreadTooLarge() const {
    return path_.toStdString() + ": what no entry reads of the data inflates to more than " +
           std::to_string(mostUnread_ >> 20) + " MB, the most for a file of its size (" +
           std::to_string(kUnreadPerCompressedByte) + " times its size, " +
           std::to_string(kLargestPiece >> 20) +
           " MB at least): no dictionary's text compresses so well (a " +
           "compression bomb?); the file is not read further";
}

// The chunks that no entry has read are inflated now, within the bound, and the CRC-32
// of each, taken as it was inflated, combined into the whole data's.
void DataFile::checkChunks() {
    const auto chunks = static_cast<qint64>(chunkCrcs_.size());
    const auto unread = std::count(chunkCrcs_.begin(), chunkCrcs_.end(), std::nullopt);
    if (static_cast<qint64>(unread) * chunkLength_ > mostUnread_) {
        fail(unreadTooLarge());
    }
    uLong sum = crc32(0, nullptr, 0);
    for (qint64 index = 0; index < chunks; ++index) {
        const auto at = static_cast<std::size_t>(index);
        if (!chunkCrcs_[at]) {
            chunk(static_cast<qsizetype>(index));
        }
        const qint64 length = index < chunks - 1 ? chunkLength_ : size_ - index * chunkLength_;
        sum = crc32_combine(sum, *chunkCrcs_[at], length);
    }
    if (static_cast<quint32>(sum) != trailerCrc_) {
        fail(path_.toStdString() + ": the data do not match the CRC-32 of the file's trailer: " +
             "the file is damaged (gzip -t tells the same)");
    }
}

// With one chunk kept, reads inflate each chunk once when each begins in the chunk where
// the one before ended, or further on.
bool DataFile::readsChunksInOrder(const std::vector<DataPiece>& pieces) const {
    qint64 lastChunk = 0;
    for (const DataPiece& piece : pieces) {
        if (piece.length <= 0) {
            continue;
        }
        if (piece.offset / chunkLength_ < lastChunk) {
            return false;
        }
        lastChunk = (piece.offset + piece.length - 1) / chunkLength_;
    }
    return true;
}

// The chunks that no piece reads, counted in the time of the pieces and the chunks
// however long the pieces: each piece adds one where it begins and takes one away past
// where it ends.
qint64 DataFile::chunksNoneReads(const std::vector<DataPiece>& pieces) const {
    const auto chunks = static_cast<qint64>(chunkCrcs_.size());
    std::vector<qint64> change(static_cast<std::size_t>(chunks) + 1, 0);
    for (const DataPiece& piece : pieces) {
        if (piece.length <= 0) {
            continue;
        }
        const qint64 first = std::min(piece.offset / chunkLength_, chunks);
        const qint64 last = std::min((piece.offset + piece.length - 1) / chunkLength_, chunks - 1);
        ++change[static_cast<std::size_t>(first)];
        --change[static_cast<std::size_t>(std::max(first, last + 1))];
    }
    qint64 unread = 0;
    qint64 readers = 0;
    for (qint64 index = 0; index < chunks; ++index) {
        readers += change[static_cast<std::size_t>(index)];
        unread += readers == 0 ? 1 : 0;
    }
    return unread;
}

void DataFile::expectReads(const std::vector<DataPiece>& pieces) {
    if (!gzip_ && chunkStarts_.empty()) {
        scattered_ = !std::is_sorted(
            pieces.begin(), pieces.end(),
            [](const DataPiece& a, const DataPiece& b) { return a.offset < b.offset; });
        return;
    }
    if (chunkStarts_.empty() || readsChunksInOrder(pieces)) {
        return;
    }
    // 1. Refuse a bomb before inflating it, by the bound the one pass checks at its end.
    if (chunksNoneReads(pieces) * chunkLength_ > mostUnread_) {
        fail(unreadTooLarge());
    }
    // 2. Inflate every chunk once, in order, into the temporary file, and check the
    // whole against the trailer.
    spoolChunks();
    checkChunks();
}

// The chunks are inflated in blocks on other threads, each read there with a system call
// of its own, while this one appends the blocks before them to the copy, in order.
void DataFile::spoolChunks() {
    constexpr qsizetype kChunksABlock = 16;
    auto spool = std::make_unique<SpoolFile>(path_);
    const auto chunks = static_cast<qsizetype>(chunkCrcs_.size());
    const qint64 blockBytes = kChunksABlock * chunkLength_;
    qsizetype appended = 0;
    const auto append = [&](const std::vector<InflatedChunk>& inflated) {
        for (const InflatedChunk& piece : inflated) {
            spool->append(piece.bytes);
            chunkCrcs_[static_cast<std::size_t>(appended++)] = piece.crc;
        }
    };
    BlocksInOrder<std::vector<InflatedChunk>> blocks(conversionThreads(), 4 * blockBytes);
    for (qsizetype first = 0; first < chunks; first += kChunksABlock) {
        const qsizetype end = std::min(chunks, first + kChunksABlock);
        blocks.makeRoom(blockBytes, append);
        blocks.start(blockBytes, [this, first, end] { return inflateChunks(first, end); });
    }
    blocks.finish(append);
    spool_ = std::move(spool);
}

std::vector<DataFile::InflatedChunk> DataFile::inflateChunks(qsizetype first, qsizetype end) const {
    const qint64 start = chunkStarts_[static_cast<std::size_t>(first)];
    QByteArray compressed(chunkStarts_[static_cast<std::size_t>(end)] - start, '\0');
    if (const int error = readAt(file_.handle(), compressed.data(), compressed.size(), start);
        error != 0) {
        fail(path_.toStdString() + ": offset " + std::to_string(start) + " (chunk " +
             std::to_string(first + 1) + " of " + std::to_string(chunkCrcs_.size()) +
             "): cannot read the compressed data: " + std::strerror(error));
    }
    std::vector<InflatedChunk> inflated;
    for (qsizetype index = first; index < end; ++index) {
        const qint64 from = chunkStarts_[static_cast<std::size_t>(index)] - start;
        const qint64 to = chunkStarts_[static_cast<std::size_t>(index) + 1] - start;
        inflated.push_back(inflateChunk(index, QByteArrayView(compressed).sliced(from, to - from)));
    }
    return inflated;
}

QByteArray DataFile::chunk(qsizetype index) {
    if (index == cachedIndex_) {
        return cached_;
    }
    const auto chunks = static_cast<qsizetype>(chunkStarts_.size()) - 1;
    const qint64 start = chunkStarts_[static_cast<std::size_t>(index)];
    const qint64 compressedSize = chunkStarts_[static_cast<std::size_t>(index) + 1] - start;
    QByteArray compressed;
    if (!file_.seek(start) || (compressed = file_.read(compressedSize)).size() != compressedSize) {
        fail(path_.toStdString() + ": offset " + std::to_string(start) + " (chunk " +
             std::to_string(index + 1) + " of " + std::to_string(chunks) +
             "): cannot read the compressed data: " + file_.errorString().toStdString());
    }
    InflatedChunk inflated = inflateChunk(index, compressed);
    chunkCrcs_[static_cast<std::size_t>(index)] = inflated.crc;
    cachedIndex_ = index;
    cached_ = std::move(inflated.bytes);
    return cached_;
}

DataFile::InflatedChunk DataFile::inflateChunk(qsizetype index, QByteArrayView compressed) const {
    const auto chunks = static_cast<qsizetype>(chunkStarts_.size()) - 1;
    const qint64 start = chunkStarts_[static_cast<std::size_t>(index)];
    const std::string where = path_.toStdString() + ": offset " + std::to_string(start) +
                              " (chunk " + std::to_string(index + 1) + " of " +
                              std::to_string(chunks) + "): ";
    // One byte of room more than the chunk may hold: a chunk that inflates to more is
    // damaged as surely as one that inflates to less.
    QByteArray out(chunkLength_ + 1, '\0');
    Inflater inflater(Wrapping::Raw);
    inflater.setInput(compressed);
    inflater.setOutput(out.data(), static_cast<std::size_t>(out.size()));
    const int rc = inflater.inflateSome(Z_SYNC_FLUSH);
    const qint64 produced = out.size() - static_cast<qint64>(inflater.outputLeft());
    const bool last = index == chunks - 1;
    if ((rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) ||
        (last ? produced == 0 || produced > chunkLength_ : produced != chunkLength_)) {
        fail(where + "damaged compressed data" + inflater.reason());
    }
    if (last && produced != size_ - index * chunkLength_) {
        fail(where + "the chunks hold " + std::to_string(index * chunkLength_ + produced) +
             " bytes, but the file's trailer gives " + std::to_string(static_cast<quint32>(size_)) +
             " (modulo 2^32): the file is damaged");
    }
    out.resize(produced);
    const auto crc = static_cast<quint32>(crc32(crc32(0, nullptr, 0),
                                                reinterpret_cast<const Bytef*>(out.constData()),
                                                static_cast<uInt>(out.size())));
    return {std::move(out), crc};
}

std::optional<qint64> DataFile::knownSize() const {
    return gzip_ ? std::nullopt : std::optional<qint64>(size_);
}

void DataFile::restartStream() {
    stream_ = openByteSource(path_);
    streamAt_ = 0;
    window_.clear();
    windowFront_ = 0;
    windowStart_ = 0;
    unread_ = 0;
}

// Inflates the stream up to `offset` (or its end), keeping none of it: these bytes are
// no entry's, and count against what the file may inflate to unread.
void DataFile::skipStreamTo(qint64 offset) {
    std::vector<char> skipped;
    while (streamAt_ < offset) {
        skipped.resize(std::min<qint64>(kStreamPiece, offset - streamAt_));
        const std::size_t got = stream_->read(skipped.data(), skipped.size());
        if (got == 0) {
            break;
        }
        streamAt_ += static_cast<qint64>(got);
        unread_ += static_cast<qint64>(got);
        if (unread_ > mostUnread_) {
            fail(unreadTooLarge());
        }
    }
    window_.clear();
    windowFront_ = 0;
    windowStart_ = streamAt_;
}

// The stream is read forward, once, for entries asked in the order of their offsets:
// the bytes of the last entry stay (an entry may share bytes with the one before it),
// and what lies before them is inflated again only for an offset behind them.
QByteArray DataFile::readStream(qint64 offset, qint64 length) {
    if (offset < windowStart_) {
        restartStream();
    }
    // 1. Forget what lies before the entry; the window is moved to the front of its
    // buffer once half of it is forgotten, so that an entry costs its own length.
    const qint64 dropped = std::min(offset, streamAt_) - windowStart_;
    windowFront_ += static_cast<qsizetype>(dropped);
    windowStart_ += dropped;
    if (windowFront_ > window_.size() / 2) {
        window_.remove(0, windowFront_);
        windowFront_ = 0;
    }
    // 2. Inflate up to the entry, and then the part of it that is not held yet.
    if (streamAt_ < offset) {
        skipStreamTo(offset);
    }
    while (windowStart_ == offset && streamAt_ < offset + length) {
        const qsizetype used = window_.size();
        window_.resize(used + std::min<qint64>(kStreamPiece, offset + length - streamAt_));
        const std::size_t got =
            stream_->read(window_.data() + used, static_cast<std::size_t>(window_.size() - used));
        window_.resize(used + static_cast<qsizetype>(got));
        if (got == 0) {
            break;
        }
        streamAt_ += static_cast<qint64>(got);
    }
    if (windowStart_ != offset || streamAt_ < offset + length) {
        fail(path_.toStdString() + ": offset " + std::to_string(offset) + ", length " +
             std::to_string(length) + ": the entry runs past the end of the data (" +
             std::to_string(streamAt_) + " bytes uncompressed)");
    }
    return window_.sliced(windowFront_, length);
}

void DataFile::readToTheEnd() {
    if (gzip_) {
        skipStreamTo(std::numeric_limits<qint64>::max());
    } else if (!chunkStarts_.empty() && !spool_) {
        checkChunks();
    }
}

QByteArray DataFile::readSideBySide(qint64 offset, qint64 length) const {
    if (spool_) {
        return spool_->read(offset, length);
    }
    QByteArray bytes(length, '\0');
    if (const int error = readAt(file_.handle(), bytes.data(), length, offset); error != 0) {
        fail(path_.toStdString() + ": offset " + std::to_string(offset) +
             ": cannot read the data: " + std::strerror(error));
    }
    return bytes;
}

QByteArray DataFile::read(qint64 offset, qint64 length) {
    if (gzip_) {
        return readStream(offset, length);
    }
    if (readsSideBySide()) {
        return readSideBySide(offset, length);
    }
    QByteArray bytes;
    if (chunkStarts_.empty()) {
        // Entries are read in the order of their offsets, mostly each right after the
        // one before: a seek there would cost a system call and the file's read buffer.
        const bool there = file_.pos() == offset || file_.seek(offset);
        if (!there || (bytes = file_.read(length)).size() != length) {
            fail(path_.toStdString() + ": offset " + std::to_string(offset) +
                 ": cannot read the data: " + file_.errorString().toStdString());
        }
        return bytes;
    }
    bytes.reserve(length);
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

}  // namespace kelamor::importer
