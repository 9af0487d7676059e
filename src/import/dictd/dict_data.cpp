// Reading .dict and .dict.dz files with zlib.
#include "import/dictd/dict_data.h"

#include "platform/steps.h"

#include <QFile>

#include <zlib.h>

#include <limits>

namespace kelamor::dictd {

namespace {

// Loads a dictionary file whole into memory and inflates it when it begins with the bytes 1f 8b,
// whatever its name. readDictData reads the file and makes that choice; inflateGzip runs one zlib
// stream over all the members and joins their output. isGzip serves both, at the file's start and
// after each finished member that has bytes behind it.
bool isGzip(QByteArrayView bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

// A zlib stream set up to read gzip members; ended with the object.
class GzipInflater {
  public:
    GzipInflater() {
        // 16 + MAX_WBITS: gzip wrapping only, with its header (and any extra field) and
        // its CRC checked.
        if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) {
            fail("cannot start zlib");
        }
    }
    // A copy would share zlib's internal state, and both destructors would end it.
    GzipInflater(const GzipInflater&) = delete;
    GzipInflater& operator=(const GzipInflater&) = delete;
    ~GzipInflater() { inflateEnd(&stream_); }

    z_stream& stream() { return stream_; }

  private:
    // Zeroed because inflateInit2 reads the allocator fields; null there selects zlib's own.
    z_stream stream_{};
};

}  // namespace

QByteArray inflateGzip(QByteArrayView compressed, const QString& fileName) {
    const std::string file = fileName.toStdString();
    if (compressed.size() > std::numeric_limits<uInt>::max()) {
        fail(file + ": the compressed file is too large");
    }
    GzipInflater inflater;
    z_stream& stream = inflater.stream();
    // zlib's interface is not const-correct; it only reads the input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());

    QByteArray out;
    constexpr qsizetype kChunk = 1 << 20;
    for (;;) {
        const qsizetype used = out.size();
        out.resize(used + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(kChunk);
        const int rc = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unfilled end, so the size of out is both the number of bytes inflated and
        // the place where the next round writes: 48576 bytes unused of the first 1048576 leave
        // 1000000.
        out.resize(out.size() - stream.avail_out);
        const auto offset = std::to_string(compressed.size() - stream.avail_in);
        if (rc == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                break;
            }
            // Another member follows; gzip allows them to be concatenated.
            if (!isGzip(QByteArrayView(reinterpret_cast<const char*>(stream.next_in),
                                       stream.avail_in))) {
                fail(file + ": offset " + offset + ": unexpected bytes after the compressed data");
            }
            // The reset keeps next_in and avail_in, so the next member is read from where this one
            // ended.
            inflateReset(&stream);
            continue;
        }
        // Each call has a fresh chunk to write to, so with no input left this error means that the
        // member's end never came.
        if (rc == Z_BUF_ERROR && stream.avail_in == 0) {
            fail(file + ": offset " + offset + ": the compressed data end too early");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            fail(file + ": offset " + offset + ": damaged compressed data" +
                 (stream.msg != nullptr ? std::string(" (") + stream.msg + ")" : std::string()));
        }
    }
    return out;
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so only error() tells a partial read from a
    // whole one.
    if (file.error() != QFileDevice::NoError) {
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    return bytes;
}

QByteArray readDictData(const QString& path) {
    QByteArray bytes = readWholeFile(path);
    return isGzip(bytes) ? inflateGzip(bytes, path) : bytes;
}

}  // namespace kelamor::dictd
