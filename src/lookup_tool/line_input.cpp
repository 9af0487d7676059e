// Finding line breaks in the buffer, refilling it, and passing over the rest of a line
// that is too long.
#include "lookup_tool/line_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kelamor {

// Splits the bytes of a descriptor into lines inside one fixed buffer, where begin_ and end_ bound
// the bytes read but not yet given out. next() searches that range, calls fill() while no line
// break is found, and hands the line to take(), which moves begin_ on. The bound asserted here
// leaves fill() room to read: next() calls it with at most kMaximumLine bytes pending, and a read
// of zero bytes would pass for the end of the input.
static_assert(LineInput::kMaximumLine < 64 * 1024);

bool LineInput::hasBufferedLine() const {
    return std::find(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
                     buffer_.begin() + static_cast<std::ptrdiff_t>(end_),
                     '\n') != buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
}

// Once ended_ is set by an end or an error, the descriptor is not read again.
bool LineInput::fill() {
    if (ended_) {
        return false;
    }
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    for (;;) {
        const ssize_t read = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (read > 0) {
            end_ += static_cast<std::size_t>(read);
            return true;
        }
        if (read < 0 && errno == EINTR) {
            continue;
        }
        ended_ = true;
        return false;
    }
}

void LineInput::skipRestOfLine() {
    for (;;) {
        const char* const from = buffer_.data() + begin_;
        const char* const found = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
        if (found != nullptr) {
            begin_ += static_cast<std::size_t>(found - from) + 1;
            return;
        }
        // Dropping everything pending gives fill() the whole buffer, so a line of any length is
        // passed over in bounded memory.
        begin_ = end_;
        if (!fill()) {
            return;
        }
    }
}

QString LineInput::take(std::size_t length, std::size_t skip) {
    const char* const from = buffer_.data() + begin_;
    std::size_t kept = length;
    if (kept > 0 && from[kept - 1] == '\r') {
        --kept;
    }
    // Invalid UTF-8, and a character cut at the end of a long line, read as replacement
    // characters.
    QString line = QString::fromUtf8(from, static_cast<qsizetype>(kept));
    // Moves by length, not kept, so that a dropped '\r' is consumed too.
    begin_ += length + skip;
    ++lineNumber_;
    return line;
}

std::optional<QString> LineInput::next() {
    cut_ = false;
    for (;;) {
        const std::size_t available = end_ - begin_;
        // One byte more than the limit, so a line of exactly 4096 bytes with its '\n' at index
        // 4096 is still whole.
        const std::size_t searched = std::min(available, kMaximumLine + 1);
        const char* const from = buffer_.data() + begin_;
        if (const auto* found = static_cast<const char*>(std::memchr(from, '\n', searched))) {
            return take(static_cast<std::size_t>(found - from), 1);
        }
        if (available > kMaximumLine) {
            cut_ = true;
            QString line = take(kMaximumLine, 0);
            skipRestOfLine();
            return line;
        }
        if (!fill()) {
            // The last line, without a line break.
            if (end_ > begin_) {
                return take(end_ - begin_, 0);
            }
            return std::nullopt;
        }
    }
}

}  // namespace kelamor
