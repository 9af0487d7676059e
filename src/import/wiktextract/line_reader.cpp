// Plain, gzip (zlib) and xz (liblzma) byte sources and the line splitter over them.
#include "import/wiktextract/line_reader.h"

#include "platform/steps.h"

#include <QFile>
#include <QFileInfo>

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kelamor::wiktextract {

namespace {

constexpr std::size_t kFileChunk = 1 << 18;
constexpr std::size_t kLineBuffer = 1 << 22;

std::string where(const QString& path) {
    return path.toStdString();
}

class FileSource {
  public:
    explicit FileSource(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly)) {
            fail("cannot read " + where(path) + ": " + file_.errorString().toStdString());
        }
    }

    std::size_t read(char* into, std::size_t capacity) {
        const qint64 got = file_.read(into, static_cast<qint64>(capacity));
        if (got < 0) {
            fail("cannot read " + where(file_.fileName()) + ": " +
                 file_.errorString().toStdString());
        }
        bytesRead_ += got;
        return static_cast<std::size_t>(got);
    }

    qint64 bytesRead() const { return bytesRead_; }
    QString name() const { return file_.fileName(); }

  private:
    QFile file_;
    qint64 bytesRead_ = 0;
};

class PlainSource final : public ByteSource {
  public:
    explicit PlainSource(const QString& path) : file_(path) {}
    std::size_t read(char* into, std::size_t capacity) override {
        return file_.read(into, capacity);
    }
    qint64 fileBytesRead() const override { return file_.bytesRead(); }

  private:
    FileSource file_;
};

// gzip members one after another, as gzip itself writes and reads them.
class GzipSource final : public ByteSource {
  public:
    explicit GzipSource(const QString& path) : file_(path), input_(kFileChunk) {
        // 16 + MAX_WBITS: gzip wrapping only, its CRC checked.
        if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) {
            fail("cannot start zlib");
        }
    }
    GzipSource(const GzipSource&) = delete;
    GzipSource& operator=(const GzipSource&) = delete;
    ~GzipSource() override { inflateEnd(&stream_); }

    std::size_t read(char* into, std::size_t capacity) override {
        stream_.next_out = reinterpret_cast<Bytef*>(into);
        stream_.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity, 1U << 30));
        while (stream_.avail_out > 0 && !finished_) {
            if (stream_.avail_in == 0) {
                const std::size_t got = file_.read(input_.data(), input_.size());
                if (got == 0) {
                    if (!inMember_) {
                        finished_ = true;
                        break;
                    }
                    fail(where(file_.name()) + ": the compressed data end too early");
                }
                stream_.next_in = reinterpret_cast<Bytef*>(input_.data());
                stream_.avail_in = static_cast<uInt>(got);
            }
            if (!inMember_) {
                // A further member must start with the gzip signature.
                if (static_cast<unsigned char>(stream_.next_in[0]) != 0x1f) {
                    fail(where(file_.name()) + ": unexpected bytes after the compressed data");
                }
                inMember_ = true;
            }
            const int rc = inflate(&stream_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                inflateReset(&stream_);
                inMember_ = false;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                fail(where(file_.name()) + ": damaged compressed data" +
                     (stream_.msg != nullptr ? std::string(" (") + stream_.msg + ")"
                                             : std::string()));
            }
        }
        return capacity - stream_.avail_out;
    }
    qint64 fileBytesRead() const override { return file_.bytesRead(); }

  private:
    FileSource file_;
    std::vector<char> input_;
    z_stream stream_{};
    bool inMember_ = true;
    bool finished_ = false;
};

// xz streams, concatenated ones too.
class XzSource final : public ByteSource {
  public:
    explicit XzSource(const QString& path) : file_(path), input_(kFileChunk) {
        if (lzma_stream_decoder(&stream_, UINT64_MAX, LZMA_CONCATENATED) != LZMA_OK) {
            fail("cannot start the xz decoder");
        }
    }
    XzSource(const XzSource&) = delete;
    XzSource& operator=(const XzSource&) = delete;
    ~XzSource() override { lzma_end(&stream_); }

    std::size_t read(char* into, std::size_t capacity) override {
        stream_.next_out = reinterpret_cast<uint8_t*>(into);
        stream_.avail_out = capacity;
        while (stream_.avail_out > 0 && !finished_) {
            lzma_action action = LZMA_RUN;
            if (stream_.avail_in == 0 && !inputEnded_) {
                const std::size_t got = file_.read(input_.data(), input_.size());
                stream_.next_in = reinterpret_cast<const uint8_t*>(input_.data());
                stream_.avail_in = got;
                inputEnded_ = got == 0;
            }
            if (inputEnded_) {
                action = LZMA_FINISH;
            }
            const lzma_ret rc = lzma_code(&stream_, action);
            if (rc == LZMA_STREAM_END) {
                finished_ = true;
            } else if (rc == LZMA_BUF_ERROR && inputEnded_) {
                fail(where(file_.name()) + ": the compressed data end too early");
            } else if (rc != LZMA_OK) {
                fail(where(file_.name()) + ": damaged compressed data (xz error " +
                     std::to_string(static_cast<int>(rc)) + ")");
            }
        }
        return capacity - stream_.avail_out;
    }
    qint64 fileBytesRead() const override { return file_.bytesRead(); }

  private:
    FileSource file_;
    std::vector<char> input_;
    lzma_stream stream_ = LZMA_STREAM_INIT;
    bool inputEnded_ = false;
    bool finished_ = false;
};

}  // namespace

Compression compressionOf(const QString& path) {
    std::array<char, 6> start{};
    const std::size_t got = FileSource(path).read(start.data(), start.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(start[i]); };
    if (got >= 2 && byte(0) == 0x1f && byte(1) == 0x8b) {
        return Compression::Gzip;
    }
    if (got == 6 && std::memcmp(start.data(),
                                "\xfd"
                                "7zXZ\0",
                                6) == 0) {
        return Compression::Xz;
    }
    return Compression::None;
}

std::unique_ptr<ByteSource> openByteSource(const QString& path) {
    switch (compressionOf(path)) {
        case Compression::Gzip:
            return std::make_unique<GzipSource>(path);
        case Compression::Xz:
            return std::make_unique<XzSource>(path);
        case Compression::None:
            break;
    }
    return std::make_unique<PlainSource>(path);
}

std::string firstBytes(const QString& path, std::size_t count) {
    const std::unique_ptr<ByteSource> source = openByteSource(path);
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const std::size_t got = source->read(bytes.data() + filled, count - filled);
        if (got == 0) {
            break;
        }
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

LineReader::LineReader(const QString& path)
    : source_(openByteSource(path)),
      fileSize_(QFileInfo(path).size()),
      buffer_(kLineBuffer + kPadding) {}

bool LineReader::refill() {
    if (atEnd_) {
        return false;
    }
    // Keep the unfinished line at the front, and grow when it fills the whole buffer.
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    const std::size_t capacity = buffer_.size() - kPadding;
    if (end_ == capacity) {
        buffer_.resize(buffer_.size() * 2);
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
