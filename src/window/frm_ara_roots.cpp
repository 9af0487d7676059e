// The window's root lookup: Ctrl+Enter in the search box, the list of other roots under
// it, the search box's look and tooltip when its text is no headword, the meaning box's
// menu item that looks up the word under the pointer, and the keys that take the
// keyboard from the search box into the lists.
#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "window/frm_ara.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextCursor>

namespace kelamor {

namespace {

// A find bar's soft red: the text stays as readable as on white.
constexpr QRgb kUnknownWordBase = 0xfff6d5d5;

// How long the search box waits, after a lookup of a text that is no headword, before
// its tooltip names the root: typing on is not held up by the finder, and on a very
// large dictionary the finder is made when the user pauses, not at a keystroke.
constexpr int kRootHintDelayMs = 250;

// The longest word or selection the meaning box's menu names in full.
constexpr qsizetype kMenuWordLength = 32;

bool isEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The modifiers of the key alone: the keypad's flag says where a key is, not how.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent& event) {
    return event.modifiers() & ~Qt::KeypadModifier;
}

QString quotedWord(const QString& word) {
    const QString shown =
        word.size() > kMenuWordLength ? word.left(kMenuWordLength - 1) + u'…' : word;
    return u'«' + shown + u'»';
}

}  // namespace

QString frmAra::searchBoxTip() {
    return QStringLiteral(
        "Aranacak sözü yazın; Enter ya da ARA ile arayın.\n"
        "Ctrl+Enter sözü kökünden arar (kitaplarımızdan: kitap); başka kökler de "
        "bulunursa kutunun altında listelenir: aşağı okla listeye geçin, Enter ile "
        "seçileni arayın, Esc ile kapatın.\n"
        "Sözlükte olmayan bir söz arandığında kutu kırmızılaşır.\n"
        "Aşağı ok ya da Page Down başsöz listesine geçer.");
}

const roots::RootFinder& frmAra::rootFinder() {
    if (!rootFinder_) {
        rootFinder_ = std::make_unique<roots::RootFinder>(handles_.database);
    }
    return *rootFinder_;
}

std::vector<roots::RootCandidate> frmAra::rootsOf(const QString& text) {
    // A finder that cannot read the file finds nothing; the lookup still runs.
    return attempt([&] { return rootFinder().find(text); })
        .value_or(std::vector<roots::RootCandidate>{});
}

void frmAra::connectRootEvents() {
    rootHint_.setSingleShot(true);
    rootHint_.setInterval(kRootHintDelayMs);
    connect(&rootHint_, &QTimer::timeout, this, [this] { showRootHint(); });
    connect(&lstKokler, &RootChoices::chosen, this,
            [this](const QString& headword) { lstKokler_Chosen(headword); });
    connect(&lstKokler, &RootChoices::closedByKey, this, [this] {
        closeRootChoices();
        txtAranacak.setFocus(Qt::OtherFocusReason);
    });
    connect(&lstKokler, &RootChoices::leftAtTop, this,
            [this] { txtAranacak.setFocus(Qt::OtherFocusReason); });
    // The list is for the text it was found for: a new edit, or the keyboard gone
    // elsewhere, closes it.
    connect(&txtAranacak, &QLineEdit::textEdited, this, [this] { closeRootChoices(); });
    // Tied to the list itself: the window's controls give up the focus as they are
    // destroyed, after the list is gone.
    connect(qApp, &QApplication::focusChanged, &lstKokler, [this](QWidget* /*old*/, QWidget* now) {
        if (now != &txtAranacak && now != &lstKokler) {
            closeRootChoices();
        }
    });
    txtAnlam.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&txtAnlam, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint& position) { txtAnlam_ContextMenu(position); });
}

bool frmAra::txtAranacak_MoveKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = modifiersOf(event);
    if (isEnterKey(event) && modifiers == Qt::ControlModifier) {
        LookUpRoot(txtAranacak.text());
        return true;
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (lstKokler.isVisible()) {
        if (event.key() == Qt::Key_Down) {
            lstKokler.enter();
            return true;
        }
        if (event.key() == Qt::Key_Escape) {
            closeRootChoices();
            return true;
        }
    }
    if (event.key() == Qt::Key_Down || event.key() == Qt::Key_PageDown) {
        // Into the headword list, onto its selected row; an empty list takes nothing.
        if (ListView1.rowCount() == 0) {
            return false;
        }
        ListView1.setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void frmAra::LookUpRoot(const QString& text) {
    closeRootChoices();
    std::vector<roots::RootCandidate> candidates = rootsOf(text);
    if (candidates.empty()) {
        // Nothing found: the text is looked up as it stands, and the look says so.
        if (text != txtAranacak.text()) {
            replaceSearchText(text);
        }
        RefreshLookup();
        return;
    }
    const roots::RootCandidate best = candidates.front();
    if (best.headword != txtAranacak.text()) {
        replaceSearchText(best.headword);
    }
    RefreshLookup();
    // The box tells how the word was taken apart, over its general help.
    if (TurkishOrder::lowerCase(best.analysis) != TurkishOrder::lowerCase(best.headword)) {
        const QString taken =
            QStringLiteral("%1: %2").arg(quotedWord(text.trimmed()), best.analysis);
        txtAranacak.setToolTip(taken + QStringLiteral("\n\n") + searchBoxTip());
        txtAranacak.setAccessibleDescription(taken);
    }
    candidates.erase(candidates.begin());
    lstKokler.offer(candidates, txtAranacak);
}

void frmAra::lstKokler_Chosen(const QString& headword) {
    closeRootChoices();
    txtAranacak.setFocus(Qt::OtherFocusReason);
    replaceSearchText(headword);
    RefreshLookup();
}

void frmAra::closeRootChoices() {
    if (lstKokler.isVisible()) {
        lstKokler.setVisible(false);
        lstKokler.clear();
    }
}

void frmAra::replaceSearchText(const QString& text) {
    const QSignalBlocker quiet(txtAranacak);
    txtAranacak.selectAll();
    txtAranacak.insert(text);
}

void frmAra::showLookupVerdict() {
    const QString typed = txtAranacak.text().trimmed();
    const std::optional<QString> first =
        ListView1.rowCount() > 0 ? attempt([&] { return ListView1.rowText(1); }) : std::nullopt;
    const bool known = typed.isEmpty() ||
                       (first && TurkishOrder::lowerCase(*first) == TurkishOrder::lowerCase(typed));
    // Each change of the words is an event for the box and for a screen reader: words
    // that stay the same from key to key are left as they are.
    const auto describe = [this](const QString& tip, const QString& description) {
        if (txtAranacak.toolTip() != tip) {
            txtAranacak.setToolTip(tip);
        }
        if (txtAranacak.accessibleDescription() != description) {
            txtAranacak.setAccessibleDescription(description);
        }
    };
    if (known) {
        rootHint_.stop();
        unknownText_.clear();
        if (txtAranacak.testAttribute(Qt::WA_SetPalette)) {
            txtAranacak.setPalette(QPalette());
        }
        describe(searchBoxTip(), QString());
        return;
    }
    QPalette look = txtAranacak.palette();
    look.setColor(QPalette::Base, QColor::fromRgba(kUnknownWordBase));
    txtAranacak.setPalette(look);
    unknownText_ = typed;
    const QString verdict = QStringLiteral("%1 sözlükte yok.").arg(quotedWord(typed));
    describe(verdict + QStringLiteral("\n\n") + searchBoxTip(), verdict);
    // The root is named once the frame of the lookup is out and the typing has paused:
    // the lookup itself takes no longer than before.
    rootHint_.start();
}

void frmAra::showRootHint() {
    if (unknownText_.isEmpty() || unknownText_ != txtAranacak.text().trimmed()) {
        return;
    }
    const std::vector<roots::RootCandidate> candidates = rootsOf(unknownText_);
    QString verdict = QStringLiteral("%1 sözlükte yok.").arg(quotedWord(unknownText_));
    if (candidates.empty()) {
        verdict += QStringLiteral(" Kökü de bulunamadı.");
    } else {
        verdict += QStringLiteral(" Kökü: %1 — Ctrl+Enter").arg(candidates.front().headword);
    }
    txtAranacak.setToolTip(verdict + QStringLiteral("\n\n") + searchBoxTip());
    txtAranacak.setAccessibleDescription(verdict);
}

void frmAra::txtAnlam_ContextMenu(const QPoint& position) {
    // The selection, or else the word under the pointer.
    QTextCursor cursor = txtAnlam.textCursor();
    if (!cursor.hasSelection()) {
        cursor = txtAnlam.cursorForPosition(position);
        cursor.select(QTextCursor::WordUnderCursor);
    }
    const QString word =
        cursor.selectedText().replace(QChar::ParagraphSeparator, u' ').simplified();
    QMenu* const menu = txtAnlam.createStandardContextMenu();
    // The editor's menu is Qt's own; it is deleted when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!word.isEmpty()) {
        QAction* const lookUp =
            menu->addAction(QStringLiteral("%1 kelimesini ara").arg(quotedWord(word)));
        lookUp->setObjectName(QStringLiteral("actKelimeyiAra"));
        connect(lookUp, &QAction::triggered, this, [this, word] {
            LookUpRoot(word);
            txtAranacak.setFocus(Qt::OtherFocusReason);
        });
        // First in the menu, above the editor's own items.
        QAction* const first = menu->actions().front();
        menu->insertAction(first, lookUp);
        menu->insertSeparator(first);
    }
    menu->popup(txtAnlam.viewport()->mapToGlobal(position));
}

}  // namespace kelamor
