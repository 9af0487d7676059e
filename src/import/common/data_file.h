// The data file of a dictionary (dictd's .dict, StarDict's .dict and .idx), as the bytes
// its index points into: plain, dictzip or gzip, read a piece at a time. Memory stays
// the same whatever the size of the data.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelamor::importer {

class ByteSource;
class SpoolFile;

// The largest entry, index line or header the importer reads; anything larger is
// refused with its place named, before its bytes are read.
constexpr qint64 kLargestPiece = 64 << 20;

// The bytes of a small file (an index, a header), read whole. Fails (StepFailed)
// naming the file when it cannot be read or holds more than `limit` bytes; `what`
// says what the file is, for that message.
QByteArray readWholeFile(const QString& path, qint64 limit, const char* what);

// The uncompressed content of a file that may be gzip-compressed (StarDict's .idx or
// .idx.gz), read no further than one byte past `limit`: a caller that finds more than
// `limit` bytes knows the content is larger, without having inflated all of it. Fails
// (StepFailed) naming the file when it cannot be read or is damaged.
QByteArray readUncompressed(const QString& path, qint64 limit);

// How far the data that no entry reads may inflate, for each byte of a compressed file:
// well beyond any dictionary's text (which deflates to a third or a fifth), far below a
// bomb (a deflated run of zeros inflates a thousandfold).
constexpr qint64 kUnreadPerCompressedByte = 16;

// The bytes of the data that one entry reads.
struct DataPiece {
    qint64 offset = 0;
    qint64 length = 0;
};

class DataFile {
  public:
    // Opens the file. A dictzip file is read a chunk at a time, each chunk checked as it
    // is inflated (it must inflate to its length); a gzip file without the table is read
    // as one stream, once, as far as its entries ask. readToTheEnd() checks the whole
    // against the CRC-32 and the size of the file's trailer. Fails (StepFailed) naming
    // the file and the damaged chunk or the offset of the damage.
    explicit DataFile(const QString& path);
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    // The uncompressed size of the data, where it is known before reading: not for a
    // gzip stream, whose size only its end tells.
    std::optional<qint64> knownSize() const;

    // False for a gzip file without dictzip's random-access table, which is inflated
    // from its start again for each read behind the last: its reader reads in the
    // order of the offsets.
    bool readsInAnyOrder() const { return !gzip_; }

    // Told, before the first read, the pieces its entries read in the order they will
    // be read. A dictzip file read out of the order of its chunks (an index in another
    // order than its data) is then inflated now, once and in order, into an unnamed
    // temporary file that every read is served from: with the whole data checked
    // against the trailer and the bound on what no entry reads, as readToTheEnd()
    // would. Read in order, the chunks are inflated as the reads ask, as before. A plain
    // file read out of order is read a piece at a time, each with one system call and
    // none of the file's read buffer, which a read elsewhere would throw away. Fails
    // naming the file, or the temporary folder when the copy cannot be written.
    void expectReads(const std::vector<DataPiece>& pieces);

    // `length` bytes of the uncompressed data from `offset`, which the caller has
    // checked against knownSize() where there is one. Fails naming the file and the
    // offset in it, also for an entry that a gzip stream ends before.
    QByteArray read(qint64 offset, qint64 length);

    // Whether, after expectReads(), every read goes to the file (or its inflated copy)
    // on its own, with nothing kept between reads: then readSideBySide() may be called
    // from several threads at once.
    bool readsSideBySide() const { return scattered_ || spool_ != nullptr; }

    // read(), for data that readsSideBySide().
    QByteArray readSideBySide(qint64 offset, qint64 length) const;

    // Checks the data against the trailer of a compressed file, after the last entry is
    // read: reads a gzip stream on to its end, so that zlib checks each member's CRC-32
    // and size, and inflates the dictzip chunks that no entry read, for the CRC-32 of
    // them all; nothing to do for plain data. Fails naming the file when the data are
    // damaged, or when what no entry reads inflates to more than
    // kUnreadPerCompressedByte times the file's size (no dictionary's text compresses
    // so well: a bomb of zeros does).
    void readToTheEnd();

  private:
    // A chunk inflated, and its CRC-32.
    struct InflatedChunk {
        QByteArray bytes;
        quint32 crc = 0;
    };
    QByteArray chunk(qsizetype index);
    InflatedChunk inflateChunk(qsizetype index, QByteArrayView compressed) const;
    std::vector<InflatedChunk> inflateChunks(qsizetype first, qsizetype end) const;
    qint64 sizeOfChunks(quint32 sizeModulo) const;
    void checkChunks();
    bool readsChunksInOrder(const std::vector<DataPiece>& pieces) const;
    qint64 chunksNoneReads(const std::vector<DataPiece>& pieces) const;
    void spoolChunks();
    std::string unreadTooLarge() const;
    void restartStream();
    void skipStreamTo(qint64 offset);
    QByteArray readStream(qint64 offset, qint64 length);

    QString path_;
    QFile file_;
    qint64 size_ = 0;
    // Dictzip: the uncompressed length of a chunk, and where each chunk starts in the file.
    qint64 chunkLength_ = 0;
    std::vector<qint64> chunkStarts_;  // one more than the chunks: the end of the last
    qsizetype cachedIndex_ = -1;
    QByteArray cached_;
    std::vector<std::optional<quint32>> chunkCrcs_;  // of each chunk once it is inflated
    quint32 trailerCrc_ = 0;
    std::unique_ptr<SpoolFile> spool_;  // the inflated data, for reads out of order
    bool scattered_ = false;            // plain data read out of order
    // A gzip file without the table: a stream and where it stands.
    bool gzip_ = false;
    std::unique_ptr<ByteSource> stream_;
    qint64 streamAt_ = 0;        // the bytes inflated so far
    QByteArray window_;          // the last bytes read, from windowStart_ to streamAt_ ...
    qsizetype windowFront_ = 0;  // ... from this index of window_ on
    qint64 windowStart_ = 0;
    qint64 unread_ = 0;  // bytes inflated that no entry asked for
    qint64 mostUnread_ = 0;
};

// The entries (each with an `offset`) in the order of their offsets, the index's among
// equal ones: in this order every compressed chunk or stretch of a stream is inflated
// once, however the index orders its entries.
template <class Entry>
std::vector<std::size_t> offsetOrder(const std::vector<Entry>& entries) {
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Most indexes list their entries in the data's order already.
    if (std::is_sorted(entries.begin(), entries.end(),
                       [](const Entry& a, const Entry& b) { return a.offset < b.offset; })) {
        return order;
    }
    // Sorted as pairs side by side, not as numbers that each lead to their entry: a
    // large index is far larger than the processor's caches.
    std::vector<std::pair<qint64, std::size_t>> byOffset(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        byOffset[i] = {entries[i].offset, i};
    }
    std::sort(byOffset.begin(), byOffset.end());
    for (std::size_t i = 0; i < byOffset.size(); ++i) {
        order[i] = byOffset[i].second;
    }
    return order;
}

// The order to read an index's entries in (each with an `offset` and a `size`): the
// index's own, or the data's for data read as a stream, so that the stream is inflated
// once. The data file is told the reads to come (DataFile::expectReads).
template <class Entry>
std::vector<std::size_t> readingOrder(const std::vector<Entry>& entries, DataFile& data) {
    std::vector<std::size_t> order;
    if (data.readsInAnyOrder()) {
        order.resize(entries.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
    } else {
        order = offsetOrder(entries);
    }
    std::vector<DataPiece> pieces;
    pieces.reserve(order.size());
    for (const std::size_t i : order) {
        pieces.push_back(
            {static_cast<qint64>(entries[i].offset), static_cast<qint64>(entries[i].size)});
    }
    data.expectReads(pieces);
    return order;
}

}  // namespace kelamor::importer
