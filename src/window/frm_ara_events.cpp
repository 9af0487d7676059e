// The window's events: the load and unload, the lookup pipeline and the handlers that
// run it.
#include "platform/steps.h"
#include "window/frm_ara.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLoggingCategory>

namespace kelamor {

namespace {

// One line for each lookup the window finishes, for a program that drives the window
// from outside and checks that its keys brought lookups (QT_LOGGING_RULES=
// "kelamor.lookups.debug=true"); silent by default.
Q_LOGGING_CATEGORY(lcLookups, "kelamor.lookups", QtWarningMsg)

// A key that types text into a line edit: a character key (below Escape) on its own or
// with Shift or as a key of the keypad.
bool typesText(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return key.key() < Qt::Key_Escape &&
           (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
            modifiers == Qt::KeypadModifier);
}

}  // namespace

std::optional<QString> frmAra::Form_Load() {
    const auto failure = failureOf([&] { OpenDictionary(); });
    if (failure) {
        return QString::fromUtf8(failure->what());
    }
    return std::nullopt;
}

void frmAra::OpenDictionary() {
    // Nothing else is done at load: no lookup runs until the first event asks for one.
    handles_.database = Dictionary::open(dictionaryPath_);
    updateCaption();
}

void frmAra::CloseDictionary() {
    // Every close that fails (a set already closed, or never filled) is passed over.
    step([&] { handles_.headwordSet.close(); });
    step([&] { handles_.entrySet.close(); });
    step([&] { handles_.senseSet.close(); });
    step([&] { handles_.database.close(); });
}

void frmAra::closeEvent(QCloseEvent* event) {
    CloseDictionary();
    // The program ends with its last window: nothing is saved.
    event->accept();
}

void frmAra::RefreshLookup() {
    {
        // 1. Lock the window's redrawing. The requests for the controls after it are
        // refused, since the window holds the lock already.
        const RedrawLocker locked(redrawLock_, *this, ListView1, ListView2, txtAnlam);
        // 2 to 5. The three views.
        views_.lookUp();
        // 6. The lists lay out their new rows; the lock ends with this scope, and the
        // frame that follows paints them once.
        layOutPendingLists();
    }
    // 7. The search box says whether its text is a headword.
    showLookupVerdict();
    Q_EMIT lookupRefreshed();
}

void frmAra::layOutPendingLists() {
    // The lists lay out their new rows before the lock's release, so that the frame that
    // follows paints them once.
    ListView1.layOutPendingRows();
    ListView2.layOutPendingRows();
}

void frmAra::connectEvents() {
    txtAranacak.installEventFilter(this);
    txtAnlam.viewport()->installEventFilter(this);
    connect(&txtAranacak, &QLineEdit::textChanged, this, [this] { txtAranacak_Change(); });
    connect(&lblAra2, &QPushButton::clicked, this, [this] { lblAra2_Click(); });
    connect(&chkAra, &QCheckBox::clicked, this, [this] { chkAra_Click(); });
    connect(&ListView1, &ListView::itemClick, this, [this] { ListView1_ItemClick(); });
    connect(&ListView2, &ListView::itemClick, this, [this] { ListView2_ItemClick(); });
    connect(&ListView1, &ListView::listDoubleClick, this, [this] { ListView1_DblClick(); });
    // The list under the mouse takes the keyboard focus, at every move; not while the
    // list of other roots waits for a choice.
    connect(&ListView1, &ListView::mouseMoved, this, [this] {
        if (!lstKokler.isVisible()) {
            ListView1.setFocus();
        }
    });
    connect(&ListView2, &ListView::mouseMoved, this, [this] {
        if (!lstKokler.isVisible()) {
            ListView2.setFocus();
        }
    });
    connectRootEvents();
    if (lcLookups().isDebugEnabled()) {
        connect(this, &frmAra::lookupRefreshed, this, [this] {
            qCDebug(lcLookups, "lookup: %lld headwords",
                    static_cast<long long>(ListView1.rowCount()));
        });
    }
}

bool frmAra::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse event asks for the meaning box's viewport, which is gone while the
    // window's controls are destroyed.
    const bool mouseButton =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (mouseButton && watched == txtAnlam.viewport() && txtAnlam_MiddleClick(*event)) {
        return true;
    }
    if (watched == &txtAranacak && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent&>(*event).key() != Qt::Key_Menu) {
        // The box would restart its cursor's blinking on the release and repaint the
        // cursor, which its press has just painted: a second frame for every key. The
        // press restarts the blinking already; the menu key's release may open the
        // context menu, so that one goes on.
        return true;
    }
    if (watched == &txtAranacak && event->type() == QEvent::ShortcutOverride &&
        typesText(static_cast<const QKeyEvent&>(*event))) {
        // The box takes the override of a key that types text, as it would itself once it
        // had compared the key with some twenty standard key sequences, each a lookup of
        // the platform's bindings: time on the way to the key's frame.
        event->accept();
        return true;
    }
    if (watched == &txtAranacak && event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (txtAranacak_MoveKey(key)) {
            return true;  // taken: the box never sees it
        }
        txtAranacak_KeyPress(key);
    }
    return QWidget::eventFilter(watched, event);  // the key goes on to the box
}

void frmAra::txtAranacak_KeyPress(QKeyEvent& event) {
    if (event.text() == u"\r") {
        RefreshLookup();
    }
}

void frmAra::txtAranacak_Change() {
    // While chkArama is checked, its design-time state, lookups wait for Enter or ARA.
    if (!chkArama.isChecked()) {
        RefreshLookup();
    }
}

void frmAra::lblAra2_Click() {
    RefreshLookup();
}

void frmAra::chkAra_Click() {
    SwitchDisplayMode();
    RefreshLookup();
}

void frmAra::ListView1_ItemClick() {
    // A row that the headword fill left without its word id has nothing to look up.
    const std::optional<QString> wordId =
        attempt([&] { return ListView1.subItemText(ListView1.selectedRow(), 1); });
    if (!wordId || wordId->isEmpty()) {
        return;
    }
    const RedrawLocker locked(redrawLock_, ListView1);
    views_.showEntriesOf(*wordId);
    layOutPendingLists();
}

void frmAra::ListView2_ItemClick() {
    const std::optional<QString> entryNumber =
        attempt([&] { return ListView2.subItemText(ListView2.selectedRow(), 2); });
    if (!entryNumber) {
        return;
    }
    const RedrawLocker locked(redrawLock_, ListView2);
    views_.showMeaningOf(*entryNumber);
    layOutPendingLists();
}

void frmAra::ListView1_DblClick() {
    const std::optional<QString> headword =
        attempt([&] { return ListView1.rowText(ListView1.selectedRow()); });
    if (!headword) {
        return;  // no selected headword: nothing to look up
    }
    // Setting the text raises the change event at once, which runs a lookup of its own
    // while chkArama is cleared.
    txtAranacak.setText(*headword);
    RefreshLookup();
}

}  // namespace kelamor
