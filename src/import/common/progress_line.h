// The importer's progress: one line on the terminal, rewritten in place.
#pragma once

#include <QString>
#include <QTextStream>

#include <concepts>
#include <utility>

namespace kelamor {

// Shows a text on one terminal line, written again only when the caller's step (a
// percentage, say) has changed, and ends the line when the run is over. Shows nothing
// when not enabled (standard error is no terminal); the text is made only when shown.
class ProgressLine {
  public:
    ProgressLine(QTextStream& err, bool enabled) : err_(err), enabled_(enabled) {}
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() {
        if (shown_) {
            err_ << '\n';
            err_.flush();
        }
    }

    template <std::invocable MakeText>
    void show(qint64 step, MakeText&& makeText) {
        if (!enabled_ || (shown_ && step == step_)) {
            return;
        }
        shown_ = true;
        step_ = step;
        err_ << '\r' << std::forward<MakeText>(makeText)();
        err_.flush();
    }

  private:
    QTextStream& err_;
    bool enabled_;
    bool shown_ = false;
    qint64 step_ = 0;
};

}  // namespace kelamor
