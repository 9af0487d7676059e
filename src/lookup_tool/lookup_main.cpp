// kelamor-lookup [--dictionary FILE] [--roots [--explain]] [WORD...]: the meaning text the
// window shows after Enter on each word, or the roots of each word; see --help.
#include "lookup_tool/lookup_command.h"

#include <QApplication>
#include <QCoreApplication>

#include <unistd.h>

#include <memory>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<kelamor::LookupOptions> options =
        kelamor::parseLookupOptions(arguments, err);
    if (!options) {
        return 2;
    }
    // The views are the window's own widgets, never shown: they need no display.
    std::unique_ptr<QCoreApplication> application;
    if (kelamor::needsWidgets(*options)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    return kelamor::runLookup(*options, STDIN_FILENO, out, err);
}
