// The importer's one zlib stream: gzip members for whole files, raw deflate for the
// chunks of a dictzip file.
#pragma once

#include <QByteArrayView>

#include <zlib.h>

#include <string>

namespace kelamor::importer {

enum class Wrapping {
    Gzip,  // gzip members, header and CRC-32 checked by zlib
    Raw,   // bare deflate data, as the chunks of a dictzip file hold it
};

// A zlib inflate stream; ended with the object.
class Inflater {
  public:
    explicit Inflater(Wrapping wrapping);
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater();

    // Hands zlib the next input and output; zlib only reads the input.
    void setInput(QByteArrayView bytes);
    void setOutput(char* into, std::size_t capacity);

    // One inflate call: zlib's return code.
    int inflateSome(int flush = Z_NO_FLUSH);
    // Starts on a further member (or chunk) with the input that is left.
    void reset();

    std::size_t inputLeft() const { return stream_.avail_in; }
    std::size_t outputLeft() const { return stream_.avail_out; }
    const char* nextInput() const { return reinterpret_cast<const char*>(stream_.next_in); }

    // " (zlib's own words)" for a message, or nothing when zlib gave none.
    std::string reason() const;

  private:
    z_stream stream_{};
};

bool isGzip(QByteArrayView bytes);

}  // namespace kelamor::importer
