// A user at the window, played from a seed: typing (Turkish letters too), deleting,
// Enter, the button, both check boxes, clicks and double clicks on rows, keyboard moves
// in the lists, mouse moves and headword limits good and bad, all as real key and mouse
// events.
#pragma once

#include "tools/seeded_random.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPoint;
class QPushButton;

namespace kelamor {
class frmAra;
class ListView;
}  // namespace kelamor

namespace kelamor::testing {

class UserActions {
  public:
    // `words`: headwords of the dictionary, for the actions that type a whole word.
    UserActions(frmAra& window, QStringList words, quint64 seed);

    // Plays one action and says what it did, for the report of a failed check.
    QString playOne();
    // Lists every entry of the dictionary: the all-entries mode, an empty search text and
    // a limit that lists every row.
    QString listEverything();

  private:
    QString typeLetter();
    QString typeWord();
    QString clearSearch();
    QString pressBackspace();
    QString pressDelete();
    QString moveCursor();
    QString pressEnter();
    QString clickButton();
    QString clickAllEntries();
    QString clickEnterToSearch();
    QString clickHeadword();
    QString clickEntry();
    QString doubleClickHeadword();
    QString doubleClickEntry();
    QString keyInHeadwords();
    QString keyInEntries();
    QString moveMouse();
    QString typeBoundedLimit();
    QString typeUnboundedLimit();
    QString typeLimit(const QString& limit);

    struct Action {
        int weight;
        QString (UserActions::*play)();
    };
    static const Action kActions[];

    // A click into the search box, where the user would type, unless it has the focus.
    void focusSearch();
    // The user moves the mouse onto the list, which takes the focus.
    void moveOnto(ListView& list);
    QString clickRow(ListView& list, bool twice);
    QString keyIn(ListView& list);
    // A point inside a row that shows in the list (or below the last row, now and
    // then), in the viewport's coordinates; none when the list shows no rows.
    bool pickPoint(ListView& list, QPoint& point, int& row);

    frmAra& window_;
    QLineEdit& search_;
    QLineEdit& limit_;
    QCheckBox& allEntries_;
    QCheckBox& enterToSearch_;
    QPushButton& button_;
    ListView& headwords_;
    ListView& entries_;
    const QStringList words_;
    SeededRandom random_;
    int limitTurnsLeft_ = -1;  // actions before a limit that lists everything is put right
};

}  // namespace kelamor::testing
