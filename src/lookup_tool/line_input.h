// Words one a line from a file descriptor (standard input), read through one buffer of
// fixed size: memory stays bounded whatever the lines.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace kelamor {

class LineInput {
  public:
    // A line longer than this many bytes is cut here; the rest of it is passed over.
    static constexpr std::size_t kMaximumLine = 4096;

    explicit LineInput(int fd) : fd_(fd) {}

    // The next line without its line break (LF or CR LF), or nothing at the end of the
    // input (or at a read error, which ends it too).
    std::optional<QString> next();
    // Whether the line that next() gave last was cut.
    bool lastWasCut() const { return cut_; }
    qint64 lineNumber() const { return lineNumber_; }
    // Whether a whole further line is read already, so that next() will not wait.
    bool hasBufferedLine() const;

  private:
    // Moves what is left to the front and reads more; false when nothing more comes.
    bool fill();
    // Passes over the input up to and with the next line break.
    void skipRestOfLine();
    QString take(std::size_t length, std::size_t skip);

    int fd_;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool cut_ = false;
    qint64 lineNumber_ = 0;
};

}  // namespace kelamor
