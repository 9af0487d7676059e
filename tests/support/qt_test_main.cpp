// The test programs' entry: a QApplication on the offscreen platform, then GoogleTest.
//
// The programs run under the C locale, as ctest runs them, whatever the locale of the
// shell they are started from: numbers and dates are read by the locale, so a program run
// by hand under a Turkish locale would otherwise read "1.5" apart from ctest. The tests
// that are about locales pin their own (PinnedLocale); a program that runs whole under
// another locale has its own entry that calls runQtTests.
#include "support/qt_test_runner.h"

int main(int argc, char* argv[]) {
    return kelamor::testing::runQtTests(argc, argv, "C.UTF-8");
}
