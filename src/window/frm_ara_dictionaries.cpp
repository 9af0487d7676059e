// The window's dictionaries: the chooser right of the button, the keys that switch, the
// switch itself and the caption that names the open dictionary.
#include "platform/steps.h"
#include "window/frm_ara.h"
#include "window/last_dictionary.h"

#include <QApplication>
#include <QShortcut>
#include <QToolTip>

#include <cstdio>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

const QString kProgramName = u"Türkçe Kelamor"_s;

// How a dictionary reads in the chooser: its name, and a mark when it does not open.
QString chooserText(const FoundDictionary& dictionary) {
    return dictionary.error.isEmpty() ? dictionary.name : dictionary.name + u" (açılamıyor)"_s;
}

}  // namespace

void frmAra::placeChooser() {
    // In the free band right of the button, level with it; hidden until there is a choice.
    cboSozluk.setObjectName(u"cboSozluk"_s);
    cboSozluk.setGeometry(416, 16, 332, 23);
    cboSozluk.setVisible(false);
    // Out of the Tab order of the design: the mouse or the keys below reach it.
    cboSozluk.setFocusPolicy(Qt::ClickFocus);
    cboSozluk.setAccessibleName(u"Sözlük"_s);
    cboSozluk.setToolTip(
        u"Açık sözlük; Ctrl+Page Down ve Ctrl+Page Up sonrakine ve öncekine geçer, Alt+S "
        "listeyi açar"_s);
}

void frmAra::connectDictionaryKeys() {
    // Window-wide shortcuts, so they switch from any control.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* const key = new QShortcut(keys, this);  // owned by the window
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { switchBy(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { switchBy(-1); });
    shortcut(QKeySequence(Qt::ALT | Qt::Key_S), [this] {
        if (cboSozluk.isVisible()) {
            cboSozluk.setFocus(Qt::ShortcutFocusReason);
            cboSozluk.showPopup();
        }
    });
    connect(&cboSozluk, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) {
            switchDictionary(static_cast<std::size_t>(index));
        }
    });
}

void frmAra::setDictionaries(std::vector<FoundDictionary> found, std::size_t open) {
    dictionaries_ = std::move(found);
    openDictionary_ = open;
    const QSignalBlocker quiet(cboSozluk);
    cboSozluk.clear();
    for (const FoundDictionary& dictionary : dictionaries_) {
        cboSozluk.addItem(chooserText(dictionary));
        cboSozluk.setItemData(cboSozluk.count() - 1,
                              dictionary.error.isEmpty()
                                  ? dictionary.path
                                  : dictionary.path + u"\n"_s + dictionary.error,
                              Qt::ToolTipRole);
    }
    cboSozluk.setCurrentIndex(static_cast<int>(open));
    // With one dictionary the window is the window of the design.
    cboSozluk.setVisible(dictionaries_.size() > 1);
    updateCaption();
}

void frmAra::switchBy(int step) {
    if (dictionaries_.size() < 2) {
        return;
    }
    const auto count = static_cast<qsizetype>(dictionaries_.size());
    const qsizetype next = (static_cast<qsizetype>(openDictionary_) + step + count) % count;
    switchDictionary(static_cast<std::size_t>(next));
}

std::optional<QString> frmAra::switchDictionary(std::size_t index) {
    if (index >= dictionaries_.size() || index == openDictionary_) {
        cboSozluk.setCurrentIndex(static_cast<int>(openDictionary_));
        return std::nullopt;
    }
    FoundDictionary& wanted = dictionaries_[index];
    // 1. The other dictionary opens before the open one closes: if it fails, the window
    // goes on with the one it had.
    std::optional<Dictionary> opened;
    const auto failure = failureOf([&] { opened = Dictionary::open(wanted.path); });
    if (failure) {
        const QString reason = QString::fromUtf8(failure->what());
        wanted.error = reason;
        cboSozluk.setItemText(static_cast<int>(index), chooserText(wanted));
        cboSozluk.setItemData(static_cast<int>(index), wanted.path + u"\n"_s + reason,
                              Qt::ToolTipRole);
        cboSozluk.setCurrentIndex(static_cast<int>(openDictionary_));
        const QString message = u"%1 açılamadı:\n%2\n%3"_s.arg(wanted.name, wanted.path, reason);
        std::fprintf(stderr, "kelamor: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
        QToolTip::showText(cboSozluk.mapToGlobal(QPoint(0, cboSozluk.height())), message,
                           &cboSozluk);
        return reason;
    }
    // 2. The open one closes as at the end, and the other takes its place.
    closeRootChoices();
    CloseDictionary();
    handles_.database = std::move(*opened);
    handles_.database.countListedRowsAhead();
    // The root finder's lexicon is the other dictionary's headwords.
    rootFinder_.reset();
    dictionaryPath_ = wanted.path;
    openDictionary_ = index;
    wanted.error.clear();
    cboSozluk.setItemText(static_cast<int>(index), chooserText(wanted));
    cboSozluk.setCurrentIndex(static_cast<int>(index));
    updateCaption();
    // 3. Kept for the next start; a state file that cannot be written costs only that.
    if (!writeLastDictionary(wanted.path)) {
        std::fprintf(stderr, "kelamor: cannot write %s\n", qPrintable(lastDictionaryStatePath()));
    }
    // 4. The search text stays; the lookup runs on the other dictionary.
    RefreshLookup();
    return std::nullopt;
}

void frmAra::lookUpAtStart(const QString& word) {
    lookUpWord(word);
}

void frmAra::updateCaption() {
    QString name = handles_.database.isOpen() ? handles_.database.info().name : QString();
    if (openDictionary_ < dictionaries_.size() && dictionaries_.size() > 1) {
        name = dictionaries_[openDictionary_].name;
    }
    const QString caption = name.isEmpty() ? kProgramName : kProgramName + u" — "_s + name;
    // Qt adds the application's display name after a window's title unless the title
    // ends with it; this caption begins with the program's name, so the display name
    // follows the caption.
    QApplication::setApplicationDisplayName(caption);
    setWindowTitle(caption);
}

}  // namespace kelamor
