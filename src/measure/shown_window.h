// The program's window shown on the current platform, with its paint events counted, and
// a lookup through the Enter key timed to the frame that shows it.
#pragma once

#include "window/frm_ara.h"

#include <QObject>
#include <QStringList>

#include <chrono>

class QLineEdit;
class QPlainTextEdit;

namespace kelamor::measure {

// Counts the paint events of a widget and the widgets inside it, and names them.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(const QWidget& root);
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    ~PaintCounter() override;

    void reset();
    int count() const { return count_; }
    // The painted widgets, each by its object name or its parent's and its class.
    QString paintedWidgets() const { return painted_.join(QStringLiteral(", ")); }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QWidget& root_;
    int count_ = 0;
    QStringList painted_;
};

class ShownWindow {
  public:
    // Loads the dictionary into the window, shows it and waits until it is exposed and
    // painted; fails (StepFailed) when the dictionary does not open.
    explicit ShownWindow(const QString& path);

    struct Timing {
        double lookupMs = 0;     // from the key press until RefreshLookup returns
        double lookupCpuMs = 0;  // the same, in the thread's CPU time
        double frameMs = 0;      // until the repaint that follows is in the backing store
        double frameCpuMs = 0;   // the same, in the process's CPU time
        int paintEvents = 0;
    };

    // Types the text (while chkArama is checked this runs no lookup) and lets the window
    // show it, then presses Enter in the search box and lets the window paint what the
    // lookup changed, as the event loop would. With Ctrl (`modifiers`), the root lookup
    // instead.
    Timing lookUp(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    frmAra& window() { return window_; }
    QString meaning() const;
    QString searchText() const;
    QString lastPainted() const { return lastPainted_; }
    // Lookups whose frame was followed by more painting once the event loop ran on.
    int unfinishedFrames() const { return unfinishedFrames_; }

  private:
    using Clock = std::chrono::steady_clock;

    frmAra window_;
    PaintCounter paints_;
    QLineEdit* searchBox_ = nullptr;
    QPlainTextEdit* meaningBox_ = nullptr;
    int unfinishedFrames_ = 0;
    QString lastPainted_;
    Clock::time_point lookedUp_;
    double lookedUpCpu_ = 0;
};

}  // namespace kelamor::measure
