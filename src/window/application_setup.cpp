// The application's names, desktop file and fonts, shared by the program's entry and the
// start-up probe, which must start as the program does.
#include "window/application_setup.h"

#include "window/window_fonts.h"

#include <QApplication>

namespace kelamor {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Kelamor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Türkçe Kelamor"));
    QApplication::setApplicationVersion(QStringLiteral(KELAMOR_VERSION));
    // The desktop entry's name, so that shells match the window to its menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KELAMOR_APP_ID));
    installFontSubstitutions();
}

}  // namespace kelamor
