// The line splitter over the importer's byte sources.
#include "import/wiktextract/line_reader.h"

#include "import/common/data_file.h"
#include "platform/steps.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace kelamor::wiktextract {

namespace {

constexpr std::size_t kLineBuffer = 1 << 22;

}  // namespace

LineReader::LineReader(const QString& path)
    : path_(path),
      source_(importer::openByteSource(path)),
      fileSize_(QFileInfo(path).size()),
      buffer_(kLineBuffer + kPadding) {}

bool LineReader::refill() {
    if (atEnd_) {
        return false;
    }
    // Keep the unfinished line at the front, and grow when it fills the whole buffer. A
    // line that already starts there stays put: a long line is not copied onto itself
    // at each refill.
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    const std::size_t capacity = buffer_.size() - kPadding;
    if (end_ == capacity) {
        if (capacity >= static_cast<std::size_t>(importer::kLargestPiece)) {
            fail(path_.toStdString() + ':' + std::to_string(lineNumber_ + 1) +
                 ": the line is longer than the " + std::to_string(importer::kLargestPiece >> 20) +
                 " MB a line may have");
        }
        buffer_.resize(std::min(buffer_.size() * 2,
                                static_cast<std::size_t>(importer::kLargestPiece) + kPadding));
    }
    const std::size_t got = source_->read(buffer_.data() + end_, buffer_.size() - kPadding - end_);
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    return true;
}

bool LineReader::next(std::string_view& line) {
    for (;;) {
        const char* begin = buffer_.data() + start_;
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end_ - start_));
        if (newline != nullptr || (atEnd_ && start_ < end_)) {
            const char* stop = newline != nullptr ? newline : buffer_.data() + end_;
            std::size_t length = static_cast<std::size_t>(stop - begin);
            start_ += length + (newline != nullptr ? 1 : 0);
            if (length > 0 && begin[length - 1] == '\r') {
                --length;
            }
            line = std::string_view(begin, length);
            ++lineNumber_;
            // A byte-order mark before the first line is no part of it.
            if (lineNumber_ == 1 && line.starts_with("\xef\xbb\xbf")) {
                line.remove_prefix(3);
            }
            return true;
        }
        if (!refill() && start_ >= end_) {
            return false;
        }
    }
}

}  // namespace kelamor::wiktextract
