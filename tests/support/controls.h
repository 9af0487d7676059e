// Reaching and reading the window's controls in tests: a control by its objectName, a
// click where the user clicks a check box, and the rows of a list as texts.
#pragma once

#include "lists/list_view.h"
#include "platform/steps.h"

#include <QCheckBox>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelamor::testing {

// The child control of that name; a test that asks for a control the window lacks is
// wrong, and says so.
template <class T>
T& control(const QObject& window, const char* name) {
    T* const found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::logic_error(std::string("the window has no control ") + name);
    }
    return *found;
}

// A click on the middle of a check box, as the user clicks it.
inline void clickIndicator(QCheckBox& box) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
}

// The texts of a list's rows, top down.
inline QStringList rowTexts(const ListView& list) {
    QStringList texts;
    for (int i = 1; i <= list.rowCount(); ++i) {
        texts << list.rowText(i);
    }
    return texts;
}

// The same as plain strings, for gmock's matchers.
inline std::vector<std::string> rowStrings(const ListView& list) {
    std::vector<std::string> texts;
    for (int i = 1; i <= list.rowCount(); ++i) {
        texts.push_back(list.rowText(i).toStdString());
    }
    return texts;
}

// The list's selected row, or none.
inline std::optional<int> selectedRow(const ListView& list) {
    return attempt([&] { return list.selectedRow(); });
}

}  // namespace kelamor::testing
