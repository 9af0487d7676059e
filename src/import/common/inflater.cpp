// The zlib stream behind every compressed input of the importer.
#include "import/common/inflater.h"

#include "platform/steps.h"

#include <algorithm>
#include <limits>
#include <new>

namespace kelamor::importer {

Inflater::Inflater(Wrapping wrapping) {
    // 16 + MAX_WBITS: gzip wrapping only, with its header (and any extra field) and its
    // CRC checked; a negative window: raw deflate.
    const int rc = inflateInit2(&stream_, wrapping == Wrapping::Gzip ? 16 + MAX_WBITS : -MAX_WBITS);
    if (rc == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    if (rc != Z_OK) {
        fail("cannot start zlib");
    }
}

Inflater::~Inflater() {
    inflateEnd(&stream_);
}

void Inflater::setInput(QByteArrayView bytes) {
    // zlib's interface is not const-correct; it only reads the input. The callers hand
    // it buffers of at most a few megabytes.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream_.avail_in =
        static_cast<uInt>(std::min<qsizetype>(bytes.size(), std::numeric_limits<uInt>::max()));
}

void Inflater::setOutput(char* into, std::size_t capacity) {
    stream_.next_out = reinterpret_cast<Bytef*>(into);
    stream_.avail_out =
        static_cast<uInt>(std::min<std::size_t>(capacity, std::numeric_limits<uInt>::max()));
}

int Inflater::inflateSome(int flush) {
    // zlib's own memory failure is the import's, not damaged data.
    const int rc = inflate(&stream_, flush);
    if (rc == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    return rc;
}

void Inflater::reset() {
    inflateReset(&stream_);
}

std::string Inflater::reason() const {
    return stream_.msg != nullptr ? std::string(" (") + stream_.msg + ")" : std::string();
}

bool isGzip(QByteArrayView bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

}  // namespace kelamor::importer
