// The one application object that the widget-based fuzz targets need, on Qt's offscreen
// platform. libFuzzer calls the target many times in one process, so it lives for the
// whole run.
#pragma once

#include <QApplication>

#include <memory>

namespace kelamor::fuzz {

inline void ensureApplication() {
    static const std::unique_ptr<QApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc; it must outlive the application.
        static int argc = 1;
        static char name[] = "kelamor-fuzz";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

}  // namespace kelamor::fuzz
