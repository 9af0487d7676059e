// Plain, gzip (zlib) and xz (liblzma) byte sources.
#include "import/common/byte_source.h"

#include "import/common/inflater.h"
#include "platform/steps.h"

#include <QFile>

#include <lzma.h>

#include <array>
#include <cstring>
#include <new>
#include <vector>

namespace kelamor::importer {

namespace {

// Streams a file's content into the caller's buffer, inflating gzip and xz on the way.
// openByteSource() looks at the first six bytes through a reader of its own, then builds the
// matching source, which opens the file again from its start. Each source reads through its own
// FileSource; the two compressed ones refill a 256 KiB input buffer when the decoder has used it
// up, and keep the decoder's state from one read() to the next. Errors of reading or decoding
// leave through fail(), except a decoder's lack of memory in xz, which is thrown as
// std::bad_alloc.
constexpr std::size_t kFileChunk = 1 << 18;

class FileSource {
  public:
    explicit FileSource(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly)) {
            fail("cannot read " + path.toStdString() + ": " + file_.errorString().toStdString());
        }
    }

    std::size_t read(char* into, std::size_t capacity) {
        const qint64 got = file_.read(into, static_cast<qint64>(capacity));
        // Checked before the cast and the sum: -1 would turn into a huge size and also spoil the
        // byte count.
        if (got < 0) {
            fail("cannot read " + name() + ": " + file_.errorString().toStdString());
        }
        bytesRead_ += got;
        return static_cast<std::size_t>(got);
    }

    qint64 bytesRead() const { return bytesRead_; }
    std::string name() const { return file_.fileName().toStdString(); }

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
    explicit GzipSource(const QString& path)
        : file_(path), input_(kFileChunk), inflater_(Wrapping::Gzip) {}

    std::size_t read(char* into, std::size_t capacity) override {
        // Only the output is set anew on each call. Input left from the call before still lies in
        // input_, which is refilled only once inputLeft() is 0.
        inflater_.setOutput(into, capacity);
        while (inflater_.outputLeft() > 0 && !finished_) {
            if (inflater_.inputLeft() == 0) {
                const std::size_t got = file_.read(input_.data(), input_.size());
                // The end of the file is a proper end only between members; within one, the data
                // were cut off.
                if (got == 0) {
                    if (!inMember_) {
                        finished_ = true;
                        break;
                    }
                    fail(file_.name() + ": offset " + std::to_string(file_.bytesRead()) +
                         ": the compressed data end too early");
                }
                inflater_.setInput(QByteArrayView(input_.data(), static_cast<qsizetype>(got)));
            }
            if (!inMember_) {
                // A further member must start with the gzip signature.
                if (static_cast<unsigned char>(inflater_.nextInput()[0]) != 0x1f) {
                    fail(file_.name() + ": offset " + std::to_string(offset()) +
                         ": unexpected bytes after the compressed data");
                }
                inMember_ = true;
            }
            const int rc = inflater_.inflateSome();
            // A member's end need not be the file's: the loop goes on with the input that remains,
            // or reads more, to see whether another member follows.
            if (rc == Z_STREAM_END) {
                inflater_.reset();
                // Z_BUF_ERROR only says that zlib could make no progress with what it had; the
                // next turn refills the input.
                inMember_ = false;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                fail(file_.name() + ": offset " + std::to_string(offset()) +
                     ": damaged compressed data" + inflater_.reason());
            }
        }
        return capacity - inflater_.outputLeft();
    }
    qint64 fileBytesRead() const override { return file_.bytesRead(); }

  private:
    // Where zlib stands in the file.
    qint64 offset() const { return file_.bytesRead() - static_cast<qint64>(inflater_.inputLeft()); }

    FileSource file_;
    std::vector<char> input_;
    Inflater inflater_;
    // Starts true because compressionOf() has already seen the signature of the first member.
    bool inMember_ = true;
    bool finished_ = false;
};

// xz streams, concatenated ones too.
class XzSource final : public ByteSource {
  public:
    explicit XzSource(const QString& path) : file_(path), input_(kFileChunk) {
        // UINT64_MAX sets no memory limit. With LZMA_CONCATENATED the decoder reports the end only
        // after it is told LZMA_FINISH, as another stream might follow.
        const lzma_ret rc = lzma_stream_decoder(&stream_, UINT64_MAX, LZMA_CONCATENATED);
        if (rc == LZMA_MEM_ERROR) {
            throw std::bad_alloc();
        }
        if (rc != LZMA_OK) {
            fail("cannot start the xz decoder");
        }
    }
    // A copy would share the decoder's internal state, and lzma_end() would free it twice.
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
            // Once the input has ended, each further call must pass LZMA_FINISH as well, also in a
            // later read(); inputEnded_ never goes back to false.
            if (inputEnded_) {
                action = LZMA_FINISH;
            }
            const lzma_ret rc = lzma_code(&stream_, action);
            if (rc == LZMA_STREAM_END) {
                finished_ = true;
            } else if (rc == LZMA_MEM_ERROR) {
                throw std::bad_alloc();  // the decoder's own memory failure, not damaged data
            } else if (rc == LZMA_BUF_ERROR && inputEnded_) {
                fail(file_.name() + ": the compressed data end too early");
            } else if (rc != LZMA_OK) {
                fail(file_.name() + ": damaged compressed data (xz error " +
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
    // Only the bytes really read are passed on, so a file shorter than a signature ends up as
    // plain.
    if (isGzip(QByteArrayView(start.data(), static_cast<qsizetype>(got)))) {
        return Compression::Gzip;
    }
    // memcmp, because the signature ends in a zero byte. The literal is split after \xfd since the
    // 7 would otherwise be read as a further hex digit.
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
    // A read may give less than asked for, so only 0 counts as the end; content shorter than
    // `count` gives a shorter string.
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

}  // namespace kelamor::importer
