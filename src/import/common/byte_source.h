// Reading a file's content as a stream, plain or compressed with gzip or xz: the
// compression is recognised by the file's first bytes, and memory stays at the size of a
// buffer, whatever the size of the file or of what it inflates to.
#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <string>

namespace kelamor::importer {

enum class Compression { None, Gzip, Xz };

// The compression of a file by its first bytes; fails (StepFailed) when it cannot be read.
Compression compressionOf(const QString& path);

// Bytes of a file, uncompressed, in pieces.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills up to `capacity` bytes; 0 at the end. Fails (StepFailed) naming the file,
    // also for compressed data that are damaged, cut off or followed by other bytes.
    virtual std::size_t read(char* into, std::size_t capacity) = 0;
    // How much of the file itself has been read so far, for progress.
    virtual qint64 fileBytesRead() const = 0;
};

std::unique_ptr<ByteSource> openByteSource(const QString& path);

// The first bytes of the file's content, uncompressed (at most `count`); for recognising
// a format. Fails (StepFailed) when the file cannot be read or its start is damaged.
std::string firstBytes(const QString& path, std::size_t count);

}  // namespace kelamor::importer
