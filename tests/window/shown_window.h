// The window as the user finds it at start, for the window tests: loaded from a fixture
// dictionary, shown and, where a test needs the keyboard, active.
#pragma once

#include "window/frm_ara.h"
#include "window/window_fonts.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kelamor::testing {

enum class Activation { Wait, DontWait };

// Opens the window on `path` into `window`; a window that does not load or show fails
// the test (the caller's SetUp ends with it).
inline void openShownWindow(std::unique_ptr<frmAra>& window, const QString& path,
                            Activation activation = Activation::Wait) {
    installFontSubstitutions();
    window = std::make_unique<frmAra>(path);
    ASSERT_FALSE(window->Form_Load().has_value());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    if (activation == Activation::Wait) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
}

}  // namespace kelamor::testing
