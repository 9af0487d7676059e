// The program's one window: the search box, the headword limit, the two check boxes,
// the button, the headword and entry lists and the meaning box, the two display modes,
// the events that run lookups, and the root lookup with its list of other roots.
#pragma once

#include "lists/list_view.h"
#include "lists/redraw_lock.h"
#include "lookup/lookup_views.h"
#include "store/dictionary_catalog.h"
#include "store/dictionary_handles.h"
#include "window/desktop_request.h"
#include "window/root_choices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace kelamor {

class frmAra : public QWidget {
    Q_OBJECT

  public:
    // Builds the window in its design-time state; `dictionaryPath` is where the load
    // looks for the dictionary.
    explicit frmAra(QString dictionaryPath);
    ~frmAra() override;

    // The load: opens the dictionary. Gives the engine's message when that fails, in
    // which case the window must not be shown.
    std::optional<QString> Form_Load();

    // Rebuilds the three views under the redraw lock: headwords, entries, meaning.
    void RefreshLookup();

    // The dictionaries found, `open` the one the load opened. With more than one, the
    // chooser shows them and the keys switch between them; the caption names the open one.
    void setDictionaries(std::vector<FoundDictionary> found, std::size_t open);
    // Closes the open dictionary and opens `index` instead, keeping the search text, and
    // runs the lookup. When it does not open, says why beside the chooser (no dialog),
    // keeps the one it had and gives the reason.
    std::optional<QString> switchDictionary(std::size_t index);
    // The lookup of a word given on the command line, as Enter would run it.
    void lookUpAtStart(const QString& word);
    // The root lookup of `text` (Ctrl+Enter on the search text, the meaning box's menu):
    // the best root found replaces the search text and the lookup runs as after Enter;
    // the other roots are offered under the search box.
    void LookUpRoot(const QString& text);
    // A word from outside the window (the command line, another program, the meaning
    // box's middle click): looked up as Enter does, and through its root when it is no
    // headword.
    void lookUpWord(const QString& word);
    // What another program or the desktop asks (frm_ara_outside.cpp): the window comes to
    // the front as far as the desktop lets it, and looks up the word asked for.
    void answerRequest(const DesktopRequest& request);

    // How the headword query is asked; the benchmarks time the unbounded way against
    // the bounded one, the default.
    void setHeadwordQuery(LookupViews::HeadwordQuery query) { views_.setHeadwordQuery(query); }

    const LookupState& lookupState() const { return state_; }
    const DictionaryHandles& dictionaryHandles() const { return handles_; }
    const QString& dictionaryPath() const { return dictionaryPath_; }
    // The window the redraw lock holds, or none; for tests.
    const QWidget* redrawLockedWindow() const { return redrawLock_.lockedWindow(); }

  Q_SIGNALS:
    // A lookup has rebuilt the three views; for automation and tests.
    void lookupRefreshed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeControls();
    // The lists', check boxes' and button's colours by the desktop's palette, light or dark.
    void followDesktopPalette();
    void setUpFocusOrder();
    void describeControls();
    void connectEvents();

    // Shows or hides the entry list and moves the meaning box, by the value of chkAra.
    void SwitchDisplayMode();
    void OpenDictionary();
    void CloseDictionary();
    // Lays out the lists' new rows while the redraw lock holds, for the frame that follows.
    void layOutPendingLists();

    void placeChooser();
    void connectDictionaryKeys();
    void updateCaption();
    // The next or previous dictionary, by the keys.
    void switchBy(int step);

    void txtAranacak_KeyPress(QKeyEvent& event);
    void txtAranacak_Change();
    void lblAra2_Click();
    void chkAra_Click();
    void ListView1_ItemClick();
    void ListView2_ItemClick();
    void ListView1_DblClick();

    // The root lookup's parts (frm_ara_roots.cpp).
    void connectRootEvents();
    const roots::RootFinder& rootFinder();
    std::vector<roots::RootCandidate> rootsOf(const QString& text);
    // Keys of the search box that move the keyboard or look up roots; true when taken.
    bool txtAranacak_MoveKey(const QKeyEvent& event);
    void lstKokler_Chosen(const QString& headword);
    void closeRootChoices();
    // Replaces the search text as an edit that Ctrl+Z takes back, without the change
    // event: the caller runs the lookup.
    void replaceSearchText(const QString& text);
    // After a lookup: the search box's look and tooltip say whether its text is a headword.
    void showLookupVerdict();
    void showRootHint();
    void txtAnlam_ContextMenu(const QPoint& position);
    // The meaning box's middle click looks the word under the pointer up; true when taken.
    bool txtAnlam_MiddleClick(const QEvent& event);
    void bringToFront();
    static QString searchBoxTip();

    QString dictionaryPath_;
    const QPixmap background_;
    bool iconSet_ = false;
    RedrawLock redrawLock_;
    // The check boxes' style under a dark palette; before the controls, which use it.
    const std::unique_ptr<QStyle> darkCheckBoxStyle_;
    DictionaryHandles handles_;
    LookupState state_;

    QLineEdit txtSay;
    QCheckBox chkAra;
    QLineEdit txtAranacak;
    QCheckBox chkArama;
    QPushButton lblAra2;
    QLineEdit Text1;
    ListView ListView1;
    ListView ListView2;
    QPlainTextEdit txtAnlam;
    QComboBox cboSozluk;  // the dictionary chooser, shown when more than one is found
    std::vector<FoundDictionary> dictionaries_;
    std::size_t openDictionary_ = 0;

    LookupViews views_;

    RootChoices lstKokler;
    // Made at the first root lookup, never at start-up.
    std::unique_ptr<roots::RootFinder> rootFinder_;
    // The search text found to be no headword, whose root the hint names once the frame
    // of its lookup is out.
    QString unknownText_;
    QTimer rootHint_;
};

}  // namespace kelamor
