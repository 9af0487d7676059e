// Words one a line from a stream (standard input), each line read in bounded memory.
#pragma once

#include <QFile>
#include <QString>

#include <cstdio>
#include <optional>

namespace kelamor {

class LineInput {
  public:
    // A line longer than this many bytes is cut here; the rest of it is passed over.
    static constexpr qint64 kMaximumLine = 4096;

    explicit LineInput(FILE* stream);

    // The next line without its line break (LF or CR LF), or nothing at the end.
    std::optional<QString> next();
    // Whether the line that next() gave last was cut.
    bool lastWasCut() const { return cut_; }
    qint64 lineNumber() const { return lineNumber_; }
    // Whether a further line is already read ahead, so that next() will not wait.
    bool hasBufferedLine() const { return file_.canReadLine(); }

  private:
    QFile file_;
    qint64 lineNumber_ = 0;
    bool cut_ = false;
};

}  // namespace kelamor
