// The soak run's user: each action is a few real key or mouse events on the window.
#include "user_actions.h"

#include "lists/list_view.h"
#include "support/controls.h"
#include "support/typing.h"
#include "window/frm_ara.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace kelamor::testing {

namespace {

using namespace Qt::StringLiterals;

// Letters as a Turkish user types them, weighted by repetition: mostly lower case, now
// and then a capital (İ and I among them), a long vowel or a space.
const QString kLowerLetters = u"aaaabcçdeeeefgğhıııiiijkkllmmnnoöprrssştuuüvyz"_s;
const QString kUpperLetters = u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"_s;
const QString kOtherLetters = u"âîû "_s;

// Longer search texts find nothing new; past this length a letter gives way to a
// Backspace, so that the text keeps coming back to short prefixes.
constexpr int kLongestSearchText = 12;

// The limits the user types into the small box. Each of the bounded ones lists at most
// one row ("", "abc": not numbers) or the number given; the others (0, a negative
// number, a fraction) list every row at or after the search text.
const std::array<QString, 5> kBoundedLimits{u""_s, u"abc"_s, u"1"_s, u"20"_s, u"200"_s};
const std::array<QString, 3> kUnboundedLimits{u"0"_s, u"-5"_s, u"2.5"_s};

constexpr std::array kListKeys{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                               Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
constexpr std::array kCursorKeys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};

QString keyName(int key) {
    return QKeySequence(key).toString();
}

}  // namespace

// How often each action comes, in parts of the whole.
const UserActions::Action UserActions::kActions[] = {
    {280, &UserActions::typeLetter},         {30, &UserActions::typeWord},
    {20, &UserActions::clearSearch},         {100, &UserActions::pressBackspace},
    {30, &UserActions::pressDelete},         {30, &UserActions::moveCursor},
    {80, &UserActions::pressEnter},          {40, &UserActions::clickButton},
    {20, &UserActions::clickAllEntries},     {20, &UserActions::clickEnterToSearch},
    {90, &UserActions::clickHeadword},       {60, &UserActions::clickEntry},
    {30, &UserActions::doubleClickHeadword}, {20, &UserActions::doubleClickEntry},
    {70, &UserActions::keyInHeadwords},      {50, &UserActions::keyInEntries},
    {40, &UserActions::moveMouse},           {20, &UserActions::typeBoundedLimit},
};

// A limit that lists every row at or after the search text makes lookups of up to every
// entry of the dictionary, some seconds each: about once in this many actions.
constexpr quint64 kActionsPerUnboundedLimit = 5000;

UserActions::UserActions(frmAra& window, QStringList words, quint64 seed)
    : window_(window),
      search_(control<QLineEdit>(window, "txtAranacak")),
      limit_(control<QLineEdit>(window, "txtSay")),
      allEntries_(control<QCheckBox>(window, "chkAra")),
      enterToSearch_(control<QCheckBox>(window, "chkArama")),
      button_(control<QPushButton>(window, "lblAra2")),
      headwords_(control<ListView>(window, "ListView1")),
      entries_(control<ListView>(window, "ListView2")),
      words_(std::move(words)),
      random_(seed) {}

QString UserActions::playOne() {
    // A user who has asked for every row of the dictionary soon asks for fewer again; a
    // run that kept such a limit would spend its time listing, not using the window.
    if (limitTurnsLeft_ == 0) {
        limitTurnsLeft_ = -1;
        return typeLimit(random_.pick(kBoundedLimits));
    }
    if (limitTurnsLeft_ > 0) {
        --limitTurnsLeft_;
    } else if (random_.chance(1, kActionsPerUnboundedLimit)) {
        return typeUnboundedLimit();
    }
    int totalWeight = 0;
    for (const Action& action : kActions) {
        totalWeight += action.weight;
    }
    for (;;) {
        int draw = random_.between(0, totalWeight - 1);
        for (const Action& action : kActions) {
            if (draw < action.weight) {
                // An action the window cannot take now (a row click on an empty or
                // hidden list) gives nothing, and another is drawn.
                const QString played = (this->*action.play)();
                if (!played.isEmpty()) {
                    return played;
                }
                break;
            }
            draw -= action.weight;
        }
    }
}

void UserActions::focusSearch() {
    if (QApplication::focusWidget() == &search_) {
        return;
    }
    // Where the click lands is where the cursor goes, so later keys work mid-text too.
    const QPoint at(random_.between(3, search_.width() - 3), search_.height() / 2);
    QTest::mouseClick(&search_, Qt::LeftButton, {}, at);
}

QString UserActions::typeLetter() {
    if (search_.text().size() >= kLongestSearchText) {
        return pressBackspace();
    }
    const int kind = random_.between(0, 19);
    const QString& letters = kind < 17 ? kLowerLetters : kind < 19 ? kUpperLetters : kOtherLetters;
    const QString letter(random_.pick(letters));
    focusSearch();
    typeText(search_, letter);
    return u"type '%1'"_s.arg(letter);
}

QString UserActions::typeWord() {
    const QString& word = random_.pick(words_);
    const QString typed = word.left(random_.between(1, static_cast<int>(word.size())));
    focusSearch();
    // The typing replaces the whole text, as after a select-all.
    QTest::keyClick(&search_, Qt::Key_A, Qt::ControlModifier);
    typeText(search_, typed);
    return u"type over the search text '%1'"_s.arg(typed);
}

QString UserActions::clearSearch() {
    focusSearch();
    QTest::keyClick(&search_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&search_, Qt::Key_Backspace);
    return u"clear the search text"_s;
}

QString UserActions::pressBackspace() {
    focusSearch();
    QTest::keyClick(&search_, Qt::Key_Backspace);
    return u"Backspace in the search text"_s;
}

QString UserActions::pressDelete() {
    focusSearch();
    QTest::keyClick(&search_, Qt::Key_Delete);
    return u"Delete in the search text"_s;
}

QString UserActions::moveCursor() {
    const Qt::Key key = random_.pick(kCursorKeys);
    focusSearch();
    QTest::keyClick(&search_, key);
    return u"%1 in the search text"_s.arg(keyName(key));
}

QString UserActions::pressEnter() {
    focusSearch();
    QTest::keyClick(&search_, Qt::Key_Return);
    return u"Enter in the search text"_s;
}

QString UserActions::clickButton() {
    QTest::mouseClick(&button_, Qt::LeftButton);
    return u"click ARA"_s;
}

QString UserActions::clickAllEntries() {
    clickIndicator(allEntries_);
    return u"click chkAra (now %1)"_s.arg(allEntries_.isChecked() ? u"checked" : u"cleared");
}

QString UserActions::clickEnterToSearch() {
    clickIndicator(enterToSearch_);
    return u"click chkArama (now %1)"_s.arg(enterToSearch_.isChecked() ? u"checked" : u"cleared");
}

bool UserActions::pickPoint(ListView& list, QPoint& point, int& row) {
    if (!list.isVisible() || list.rowCount() == 0) {
        return false;
    }
    const QWidget& viewport = *list.viewport();
    const QModelIndex top = list.indexAt(QPoint(2, 1));
    const QModelIndex bottom = list.indexAt(QPoint(2, viewport.height() - 2));
    const int first = top.isValid() ? top.row() : 0;
    const int last = bottom.isValid() ? bottom.row() : list.rowCount() - 1;
    const QRect lastCell = list.visualRect(list.model()->index(last, 0));
    // Below a short list's last row, now and then: a click that hits no row.
    if (lastCell.bottom() < viewport.height() - 4 && random_.chance(1, 10)) {
        point = QPoint(random_.between(2, viewport.width() - 3),
                       random_.between(lastCell.bottom() + 2, viewport.height() - 2));
        row = 0;
        return true;
    }
    row = random_.between(first, last);
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    // A row cut off at the bottom is clicked on the part that shows.
    const int y = std::min(cell.center().y(), viewport.height() - 2);
    point = QPoint(random_.between(2, std::min(cell.right(), viewport.width() - 3)), y);
    row = list.indexAt(point).row() + 1;
    return true;
}

QString UserActions::clickRow(ListView& list, bool twice) {
    QPoint point;
    int row = 0;
    if (!pickPoint(list, point, row)) {
        return {};
    }
    if (twice) {
        // A double click goes to the window, as from the system: press, release, press,
        // release, which the list hears as a click and a double click.
        const QPoint at = list.viewport()->mapTo(&window_, point);
        QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    }
    const QString where = row > 0 ? u"row %1 of %2"_s.arg(row).arg(list.rowCount())
                                  : u"below the last of %1 rows"_s.arg(list.rowCount());
    return u"%1 %2 of %3"_s.arg(twice ? u"double click" : u"click", where, list.objectName());
}

QString UserActions::clickHeadword() {
    return clickRow(headwords_, false);
}
QString UserActions::clickEntry() {
    return clickRow(entries_, false);
}
QString UserActions::doubleClickHeadword() {
    return clickRow(headwords_, true);
}
QString UserActions::doubleClickEntry() {
    return clickRow(entries_, true);
}

void UserActions::moveOnto(ListView& list) {
    QWidget& viewport = *list.viewport();
    const QPoint point(random_.between(1, viewport.width() - 2),
                       random_.between(1, viewport.height() - 2));
    QCursor::setPos(viewport.mapToGlobal(point));
    QTest::mouseMove(&viewport, point);
}

QString UserActions::keyIn(ListView& list) {
    if (!list.isVisible()) {
        return {};
    }
    if (QApplication::focusWidget() != &list) {
        moveOnto(list);
    }
    const Qt::Key key = random_.pick(kListKeys);
    QTest::keyClick(&list, key);
    return u"%1 in %2 (row %3 of %4)"_s.arg(keyName(key), list.objectName())
        .arg(list.currentIndex().row() + 1)
        .arg(list.rowCount());
}

QString UserActions::keyInHeadwords() {
    return keyIn(headwords_);
}
QString UserActions::keyInEntries() {
    return keyIn(entries_);
}

QString UserActions::moveMouse() {
    ListView& list = entries_.isVisible() && random_.chance(1, 2) ? entries_ : headwords_;
    moveOnto(list);
    return u"mouse over %1"_s.arg(list.objectName());
}

QString UserActions::typeBoundedLimit() {
    return typeLimit(random_.pick(kBoundedLimits));
}

QString UserActions::listEverything() {
    QString played;
    if (!allEntries_.isChecked()) {
        played = clickAllEntries() + u", "_s;
    }
    search_.clear();
    return played + u"empty search text, "_s + typeUnboundedLimit();
}

QString UserActions::typeUnboundedLimit() {
    // The user looks up with it at once, browses the long list a little, then types
    // another limit.
    limitTurnsLeft_ = random_.between(0, 3);
    const QString typed = typeLimit(random_.pick(kUnboundedLimits));
    return typed + u", then "_s + pressEnter();
}

QString UserActions::typeLimit(const QString& limit) {
    QTest::mouseClick(&limit_, Qt::LeftButton);
    QTest::keyClick(&limit_, Qt::Key_A, Qt::ControlModifier);
    if (limit.isEmpty()) {
        QTest::keyClick(&limit_, Qt::Key_Backspace);
    } else {
        typeText(limit_, limit);
    }
    return u"limit '%1'"_s.arg(limit);
}

}  // namespace kelamor::testing
