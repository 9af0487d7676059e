// Reading a text file line by line as a stream, plain or compressed with gzip or xz:
// memory stays at the size of a buffer and the longest line, whatever the size of the
// file, and a line longer than the importer reads is refused with its number.
#pragma once

#include "import/common/byte_source.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kelamor::wiktextract {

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

    QString path_;
    std::unique_ptr<importer::ByteSource> source_;
    qint64 fileSize_ = 0;
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // the first byte not handed out
    std::size_t end_ = 0;    // the end of the bytes read
    bool atEnd_ = false;
    qint64 lineNumber_ = 0;
};

}  // namespace kelamor::wiktextract
