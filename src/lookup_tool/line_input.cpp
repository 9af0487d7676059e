// Reading a line into a fixed buffer, and passing over the rest of a longer one.
#include "lookup_tool/line_input.h"

#include <array>

namespace kelamor {

LineInput::LineInput(FILE* stream) {
    file_.open(stream, QIODevice::ReadOnly);
}

std::optional<QString> LineInput::next() {
    // One byte more than a line may hold, and one for readLine's terminating zero.
    std::array<char, kMaximumLine + 2> buffer{};
    const qint64 read = file_.readLine(buffer.data(), static_cast<qint64>(buffer.size()));
    if (read <= 0) {
        return std::nullopt;
    }
    ++lineNumber_;
    qint64 length = read;
    const bool ended = buffer[static_cast<std::size_t>(length - 1)] == '\n';
    cut_ = !ended && length > kMaximumLine;
    if (ended) {
        --length;
    } else if (cut_) {
        // Pass over the rest of the line, a buffer at a time.
        length = kMaximumLine;
        std::array<char, 512> rest{};
        for (qint64 more = 0; (more = file_.readLine(rest.data(), rest.size())) > 0;) {
            if (rest[static_cast<std::size_t>(more - 1)] == '\n') {
                break;
            }
        }
    }
    if (length > 0 && buffer[static_cast<std::size_t>(length - 1)] == '\r') {
        --length;
    }
    // A cut through a character of several bytes leaves a replacement character at the
    // end, as any invalid UTF-8 does.
    return QString::fromUtf8(buffer.data(), length);
}

}  // namespace kelamor
