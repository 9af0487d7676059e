// startup_probe DICTIONARY: starts the way the program does (the application, the font
// substitutions, the window on the given dictionary, the load, show) and, once the
// window is exposed and painted, prints the monotonic clock in nanoseconds and ends.
// The launcher reads the same clock just before it starts the process, so the
// difference is the start-up a user waits through, the loading of the program included.
#include "window/application_setup.h"
#include "window/frm_ara.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

constexpr qint64 kExposureTimeoutMs = 10'000;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: startup_probe DICTIONARY\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const kelamor::QtTranslations translations = kelamor::setUpApplication();

    kelamor::frmAra window(QString::fromLocal8Bit(argv[1]));
    if (const auto failure = window.Form_Load()) {
        std::fprintf(stderr, "startup_probe: %s\n", qPrintable(*failure));
        return 1;
    }
    window.show();

    // The window is on screen once it is exposed; the events still queued then carry its
    // first paint.
    QElapsedTimer waited;
    waited.start();
    const auto exposed = [&] {
        const QWindow* const handle = window.windowHandle();
        return handle != nullptr && handle->isExposed();
    };
    while (!exposed()) {
        if (waited.hasExpired(kExposureTimeoutMs)) {
            std::fputs("startup_probe: the window was never exposed\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();

    std::printf("%lld\n", monotonicNanoseconds());
    return 0;
}
