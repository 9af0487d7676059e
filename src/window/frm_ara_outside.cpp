// Words that come from outside the search box: a request of another program or of the
// desktop (a word, the selection, the clipboard), and the meaning box's middle click on
// a word.
#include "window/frm_ara.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTextCursor>

namespace kelamor {

namespace {

// QT_LOGGING_RULES=kelamor.desktop.debug=true tells what each request looked up: for
// automation and tests, which see the window from outside.
Q_LOGGING_CATEGORY(lcDesktop, "kelamor.desktop", QtWarningMsg)

}  // namespace

void frmAra::lookUpWord(const QString& word) {
    closeRootChoices();
    txtAranacak.setText(word);
    // 1. As Enter does: a headword is shown without the root finder being made.
    RefreshLookup();
    // 2. A text the lookup found to be no headword goes through its root.
    if (!unknownText_.isEmpty()) {
        LookUpRoot(word);
    }
}

void frmAra::answerRequest(const DesktopRequest& request) {
    bringToFront();
    QString word;
    switch (request.kind) {
        case DesktopRequest::Kind::Show:
            return;
        case DesktopRequest::Kind::LookUp:
            word = request.word;
            break;
        case DesktopRequest::Kind::LookUpSelection:
            word = selectedWord(false);
            break;
        case DesktopRequest::Kind::LookUpClipboard:
            word = selectedWord(true);
            break;
    }
    // Nothing selected: the window comes up as it was, ready to be typed into.
    if (!word.isEmpty()) {
        lookUpWord(word);
    }
    qCDebug(lcDesktop, "asked for \"%s\", shows \"%s\"", qUtf8Printable(word),
            qUtf8Printable(txtAranacak.text()));
    // The keyboard is in the search box; its text is not selected, which on X11 would
    // take the selection from the program the word came from.
    txtAranacak.setFocus(Qt::OtherFocusReason);
}

void frmAra::bringToFront() {
    if (isMinimized()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    show();
    raise();
    // The window manager may refuse the focus to a program the user is not using; the
    // window then asks for attention instead.
    activateWindow();
}

bool frmAra::txtAnlam_MiddleClick(const QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::MiddleButton) {
        return false;
    }
    // The press is taken too: the editor would paste the selection there.
    if (event.type() == QEvent::MouseButtonRelease) {
        QTextCursor cursor = txtAnlam.cursorForPosition(mouse.position().toPoint());
        cursor.select(QTextCursor::WordUnderCursor);
        const QString word = firstWordOf(cursor.selectedText());
        if (!word.isEmpty()) {
            lookUpWord(word);
            txtAranacak.setFocus(Qt::OtherFocusReason);
        }
    }
    return true;
}

}  // namespace kelamor
