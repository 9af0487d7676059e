// Reading a text file line by line as a stream, plain or compressed with gzip or xz: the
// compression is recognised by the file's first bytes, and memory stays at the size of
// a buffer and the longest line, whatever the size of the file.
#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kelamor::wiktextract {

enum class Compression { None, Gzip, Xz };

// The compression of a file by its first bytes; fails (StepFailed) when it cannot be read.
Compression compressionOf(const QString& path);

// The first bytes of the file's content, uncompressed (at most `count`); for recognising
// a format. Fails (StepFailed) when the file cannot be read or its start is damaged.
std::string firstBytes(const QString& path, std::size_t count);

// Bytes of a file, uncompressed, in pieces.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills up to `capacity` bytes; 0 at the end. Fails (StepFailed) naming the file.
    virtual std::size_t read(char* into, std::size_t capacity) = 0;
    // How much of the file itself has been read so far, for progress.
    virtual qint64 fileBytesRead() const = 0;
};

std::unique_ptr<ByteSource> openByteSource(const QString& path);

class LineReader {
  public:
    // Every line handed out can be read `kPadding` bytes past its end (what the JSON
    // parser reads ahead), though those bytes are not the line's.
    static constexpr std::size_t kPadding = 64;

    explicit LineReader(const QString& path);

    // The next line without its line break (and a carriage return before it), or false
    // at the end of the file.
    bool next(std::string_view& line);

    qint64 lineNumber() const { return lineNumber_; }
    qint64 fileBytesRead() const { return source_->fileBytesRead(); }
    qint64 fileSize() const { return fileSize_; }

  private:
    bool refill();

    std::unique_ptr<ByteSource> source_;
    qint64 fileSize_ = 0;
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // the first byte not handed out
    std::size_t end_ = 0;    // the end of the bytes read
    bool atEnd_ = false;
    qint64 lineNumber_ = 0;
};

}  // namespace kelamor::wiktextract
