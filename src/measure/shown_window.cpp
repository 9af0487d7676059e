// The shown window and its paint counter.
#include "shown_window.h"

#include "platform/steps.h"
#include "process_figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>

namespace kelamor::measure {

namespace {

using namespace Qt::StringLiterals;

// Shows the program's window, sends Enter to its search box and times the lookup and the painting
// after it. An event filter on the application counts the paints of the window and its
// descendants. The lookupRefreshed signal stores the end of the lookup in members, which lookUp()
// reads once the key event has been handled.
constexpr qint64 kExposureTimeoutMs = 10'000;

// A widget without a name is told by its nearest named ancestor: a nameless QWidget inside
// txtAnlam gives txtAnlam/QWidget. With no named ancestor the class stands alone.
QString nameOf(const QWidget& widget) {
    if (!widget.objectName().isEmpty()) {
        return widget.objectName();
    }
    const QWidget* named = widget.parentWidget();
    while (named != nullptr && named->objectName().isEmpty()) {
        named = named->parentWidget();
    }
    const QString className = QString::fromLatin1(widget.metaObject()->className());
    return named != nullptr ? named->objectName() + u"/"_s + className : className;
}

// Whatever is pending is done: posted events, timers, and the repaints they leave.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

template <typename Duration>
double milliseconds(Duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

// Filtering at the application also catches child widgets made later. The root is held by
// reference and must outlive the counter; ShownWindow declares window_ before paints_ for this.
PaintCounter::PaintCounter(const QWidget& root) : root_(root) {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void PaintCounter::reset() {
    count_ = 0;
    painted_.clear();
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget == &root_ || root_.isAncestorOf(widget)) {
            ++count_;
            painted_ << nameOf(*widget);
        }
    }
    // The event is only observed: returning true would keep it from the widget, which would then
    // not paint.
    return false;
}

ShownWindow::ShownWindow(const QString& path) : window_(path), paints_(window_) {
    if (const auto failure = window_.Form_Load()) {
        fail("cannot open " + path.toStdString() + ": " + failure->toStdString());
    }
    window_.show();
    QElapsedTimer waited;
    waited.start();
    // windowHandle() is null until the native window exists, so it is tested first. Each pass
    // handles events for a bounded time, so the timeout is checked again.
    while (!(window_.windowHandle() && window_.windowHandle()->isExposed())) {
        if (waited.hasExpired(kExposureTimeoutMs)) {
            fail("the window was never exposed");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    searchBox_ = window_.findChild<QLineEdit*>(u"txtAranacak"_s);
    meaningBox_ = window_.findChild<QPlainTextEdit*>(u"txtAnlam"_s);
    if (searchBox_ == nullptr || meaningBox_ == nullptr) {
        fail("the window has no txtAranacak or txtAnlam");
    }
    QObject::connect(&window_, &frmAra::lookupRefreshed, [this] {
        lookedUp_ = Clock::now();
        lookedUpCpu_ = threadCpuMilliseconds();
    });
}

ShownWindow::Timing ShownWindow::lookUp(const QString& text, Qt::KeyboardModifiers modifiers) {
    // The repaint for the typed text is let through before the counter is cleared, so it does not
    // count towards the lookup's frame.
    searchBox_->setText(text);
    settle();
    paints_.reset();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers, u"\r"_s);
    const double startProcessCpu = processCpuMilliseconds();
    const double startCpu = threadCpuMilliseconds();
    // The wall clock is read last before the key press and first after the paint, which keeps the
    // reading of the CPU clocks out of the measured span.
    const Clock::time_point start = Clock::now();
    QCoreApplication::sendEvent(searchBox_, &press);
    // Every posted event, the window's update request among them, in Qt's order.
    QCoreApplication::sendPostedEvents();
    const Clock::time_point painted = Clock::now();
    const double paintedProcessCpu = processCpuMilliseconds();
    if (paints_.count() == 0) {
        fail("no paint event followed the lookup of \"" + text.toStdString() + "\"");
    }
    // A frame is finished when the event loop, run on, paints nothing more.
    const int framePaints = paints_.count();
    // Taken before settle(), which may add later paints to the list.
    lastPainted_ = paints_.paintedWidgets();
    settle();
    // With 3 paints in the frame and 5 after settling, the lookup counts as one unfinished frame;
    // its times stay as measured.
    if (paints_.count() != framePaints) {
        ++unfinishedFrames_;
    }
    // The lookup's CPU time is the thread's and the frame's is the process's, so with several
    // threads at work the latter can exceed the frame's wall time.
    return {milliseconds(lookedUp_ - start), lookedUpCpu_ - startCpu, milliseconds(painted - start),
            paintedProcessCpu - startProcessCpu, framePaints};
}

QString ShownWindow::meaning() const {
    return meaningBox_->toPlainText();
}

QString ShownWindow::searchText() const {
    return searchBox_->text();
}

}  // namespace kelamor::measure
