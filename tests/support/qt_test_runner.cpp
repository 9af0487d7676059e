// The test programs' common start: the offscreen platform, the pinned locale, a
// QApplication, then GoogleTest.
#include "support/qt_test_runner.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace kelamor::testing {

int runQtTests(int argc, char* argv[], const char* locale) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LC_ALL", locale);
    const QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace kelamor::testing
