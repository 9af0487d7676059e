// The application's names, desktop file, fonts and Qt's translations, shared by the
// program's entry and the start-up probe, which must start as the program does.
#include "window/application_setup.h"

#include "window/window_fonts.h"

#include <QApplication>
#include <QLibraryInfo>

namespace kelamor {

QtTranslations::QtTranslations(const QLocale& locale) {
    // qtbase holds the texts of the widgets the window uses; Qt looks for the locale's
    // languages in turn (tr_TR, then tr).
    if (translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
}

QtTranslations::~QtTranslations() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

QtTranslations setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Kelamor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Türkçe Kelamor"));
    QApplication::setApplicationVersion(QStringLiteral(KELAMOR_VERSION));
    // The desktop entry's name, so that shells match the window to its menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KELAMOR_APP_ID));
    installFontSubstitutions();
    return QtTranslations(QLocale());
}

}  // namespace kelamor
