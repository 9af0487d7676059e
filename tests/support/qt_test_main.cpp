// The test programs' entry: a QApplication on the offscreen platform, then GoogleTest.
//
// The programs run under the C locale, as ctest runs them, whatever the locale of the
// shell they are started from: numbers and dates are read by the locale, so a program run
// by hand under a Turkish locale would otherwise read "1.5" apart from ctest. The tests
// that are about locales pin their own (PinnedLocale).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Before the application reads the locale; the processes a test starts inherit it.
    qputenv("LC_ALL", "C.UTF-8");
    const QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
