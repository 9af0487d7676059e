// A headword list of more rows than a frame lists is read as it shows: the same list,
// side by side with the fill that reads every row first, on real lists driven by real
// keys and clicks, in both modes and on files whose rows cannot be counted on the index.
#include "lists/sort_list_column.h"
#include "lookup/lookup_widgets.h"
#include "lookup/select_by_prefix.h"
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"

#include <QFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWords = 7000;

// Words of mixed first letters and cases (c, ç, ı, C: Turkish order, and rows that the
// order holds equal, told apart by their word ids), each with a multi-word entry and a
// sense, and `extra` rows after them.
QString manyWords(const QString& extra = {}) {
    return u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
           "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) "
           "SELECT printf('%s%04d', substr('cçıC', i % 4 + 1, 1), i / 3), printf('%d', i), '0' "
           "FROM n UNION ALL "
           "SELECT printf('%s%04d b', substr('cçıC', i % 4 + 1, 1), i / 3), printf('%d', i), '1' "
           "FROM n;"
           "INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, MEANING) "
           "SELECT WORD_ID, MULT_NO, 1, 'anlam ' || WORD_ID || '/' || MULT_NO FROM WORDMULT;"_s.arg(
               kWords) +
           extra;
}

// One view of the lookups over the file: its controls shown, its headword clicks
// wired to the entry list as the window wires them.
struct Side : LookupWidgets {
    explicit Side(const QString& path, LookupViews::HeadwordQuery query) {
        handles.database = Dictionary::open(path);
        views.setHeadwordQuery(query);
        txtSay.setText(u"0"_s);
        ListView1.resize(145, 297);
        ListView1.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ListView1));
        QObject::connect(&ListView1, &ListView::itemClick, [this](int index) {
            clicks.push_back(index);
            views.showEntriesOf(ListView1.subItemText(index, 1));
        });
    }
    QString lookUp(const QString& text, bool allEntries) {
        chkAra.setChecked(allEntries);
        txtAranacak.setText(text);
        clicks.clear();
        const QString meaning = views.lookUp();
        ListView1.layOutPendingRows();
        settle();
        return meaning;
    }
    // The frame that follows, and whatever else the event loop has to do, before the
    // user acts again.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    std::vector<int> clicks;
};

// What a user, the views and the tests can see of the two lists.
struct Seen {
    int rows = 0;
    std::optional<int> selected;
    QString selectedText;
    QString currentWordId;
    QString currentEntryNumber;
    int currentListRow = 0;
    int scrollValue = 0;
    int scrollMaximum = 0;
    std::vector<int> clicks;
    QStringList entries;
    std::optional<int> selectedEntry;
    QString meaning;
    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    QString clicks;
    for (const int click : seen.clicks) {
        clicks += QString::number(click) + u' ';
    }
    *out << u"%1 rows, row %2 (%3) selected, word %4, entry %5, last row %6, scrolled %7 of "
            "%8, clicks [%9], entries [%10], entry %11, meaning \"%12\""_s.arg(seen.rows)
                .arg(seen.selected.value_or(-1))
                .arg(seen.selectedText, seen.currentWordId, seen.currentEntryNumber)
                .arg(seen.currentListRow)
                .arg(seen.scrollValue)
                .arg(seen.scrollMaximum)
                .arg(clicks, seen.entries.join(u", "))
                .arg(seen.selectedEntry.value_or(-1))
                .arg(seen.meaning)
                .toStdString();
}

Seen seenOn(const Side& side) {
    const ListView& list = side.ListView1;
    const std::optional<int> selected = selectedRow(list);
    return {list.rowCount(),
            selected,
            selected ? list.rowText(*selected) : QString(),
            side.state.currentWordId,
            side.state.currentEntryNumber,
            side.state.currentListRow,
            list.verticalScrollBar()->value(),
            list.verticalScrollBar()->maximum(),
            side.clicks,
            rowTexts(side.ListView2),
            selectedRow(side.ListView2),
            side.txtAnlam.toPlainText()};
}

// Every row's text and word id, read last, as reading them all is what the lazy list
// would leave for later.
QStringList allCells(const ListView& list) {
    QStringList cells;
    for (int row = 1; row <= list.rowCount(); ++row) {
        cells << list.rowText(row) + u'|' + list.subItemText(row, 1);
    }
    return cells;
}

void clickRowAt(ListView& list, int y) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, y));
}

// Drags the scroll bar's handle with the mouse to below the bar's end.
void dragScrollBarToTheBottom(ListView& list) {
    QScrollBar& bar = *list.verticalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Vertical;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QPoint handle =
        bar.style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
            .center();
    const QPoint below(handle.x(), bar.height() + 40);
    QTest::mousePress(&bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(&bar, below);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, below);
    EXPECT_EQ(bar.value(), bar.maximum());
}

// Types into the list as a user who has paused since the last keys: the view joins keys
// typed within its interval into one search, and the lookups of both sides between two
// runs of an action may take less than that.
void typeAhead(ListView& list, const QString& keys) {
    list.keyboardSearch({});
    QTest::keyClicks(&list, keys);
}

struct Action {
    const char* name;
    std::function<void(Side&)> run;
};

std::vector<Action> actions() {
    return {
        {"none", [](Side&) {}},
        {"End", [](Side& side) { QTest::keyClick(&side.ListView1, Qt::Key_End); }},
        {"Page Down three times",
         [](Side& side) {
             for (int i = 0; i < 3; ++i) {
                 QTest::keyClick(&side.ListView1, Qt::Key_PageDown);
             }
         }},
        {"End, then Up",
         [](Side& side) {
             QTest::keyClick(&side.ListView1, Qt::Key_End);
             QTest::keyClick(&side.ListView1, Qt::Key_Up);
         }},
        {"the scroll bar dragged near the end, then a click on a row",
         [](Side& side) {
             QScrollBar& bar = *side.ListView1.verticalScrollBar();
             bar.setValue(bar.maximum() - 40);
             clickRowAt(side.ListView1, 50);
         }},
        {"a wheel down the list, then a click",
         [](Side& side) {
             for (int i = 0; i < 30; ++i) {
                 QWheelEvent wheel(QPointF(20, 50),
                                   side.ListView1.viewport()->mapToGlobal(QPointF(20, 50)), {},
                                   QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
                 QCoreApplication::sendEvent(side.ListView1.viewport(), &wheel);
             }
             clickRowAt(side.ListView1, 30);
         }},
        {"select by prefix far down the list",
         [](Side& side) {
             side.Text1.setText(u"ı21"_s);
             lookup::SelectByPrefix(side.ListView1, side.Text1);
         }},
        {"type-ahead in the list", [](Side& side) { typeAhead(side.ListView1, u"C19"_s); }},
        // The rows near the end are read from the end back; the rows between, and the
        // reads that meet, as they are asked for.
        {"Ctrl+End, then Page Up twice",
         [](Side& side) {
             QTest::keyClick(&side.ListView1, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(&side.ListView1, Qt::Key_PageUp);
             QTest::keyClick(&side.ListView1, Qt::Key_PageUp);
         }},
        {"End, then Home",
         [](Side& side) {
             QTest::keyClick(&side.ListView1, Qt::Key_End);
             QTest::keyClick(&side.ListView1, Qt::Key_Home);
         }},
        {"the scroll bar dragged to the bottom, then a click on a late row",
         [](Side& side) {
             dragScrollBarToTheBottom(side.ListView1);
             clickRowAt(side.ListView1, 250);
         }},
        {"End, then type-ahead from the top",
         [](Side& side) {
             QTest::keyClick(&side.ListView1, Qt::Key_End);
             typeAhead(side.ListView1, u"c2"_s);
         }},
        {"End, then select by prefix far down",
         [](Side& side) {
             QTest::keyClick(&side.ListView1, Qt::Key_End);
             side.Text1.setText(u"ı22"_s);
             lookup::SelectByPrefix(side.ListView1, side.Text1);
         }},
        {"End, then sorted by word id as numbers",
         [](Side& side) {
             QTest::keyClick(&side.ListView1, Qt::Key_End);
             lists::SortListColumn(side.ListView1, 2, lists::Number, false, lists::ByFlagMode);
         }},
        {"sorted by word id as numbers, descending",
         [](Side& side) {
             lists::SortListColumn(side.ListView1, 2, lists::Number, true, lists::ByFlagMode);
             QTest::keyClick(&side.ListView1, Qt::Key_PageDown);
         }},
    };
}

struct FileCase {
    const char* name;
    QString extra;
    bool headwordIndex = true;
};

// The schema without its index of the headwords in Turkish order.
QString schemaWithoutHeadwordIndex() {
    return schemaSql().replace(u"CREATE INDEX WORDMULT_BY_HEADWORD"_s, u"-- none:"_s);
}

void PrintTo(const FileCase& file, std::ostream* out) {
    *out << file.name;
}

class LazyFill : public ::testing::TestWithParam<FileCase> {};

TEST_P(LazyFill, LeavesWhatTheFillOfEveryRowLeaves) {
    const FileCase& file = GetParam();
    const FixtureDictionary fixture =
        file.headwordIndex
            ? FixtureDictionary::withData(manyWords(file.extra))
            : FixtureDictionary::fromSql(schemaWithoutHeadwordIndex() + manyWords(file.extra));
    Side eager(fixture.path(), LookupViews::HeadwordQuery::Unbounded);
    Side lazy(fixture.path(), LookupViews::HeadwordQuery::Bounded);
    for (const bool allEntries : {false, true}) {
        for (const Action& action : actions()) {
            // Counted as the rows less those before it, and by its own rows.
            for (const QString& text : {u"c"_s, u"ç10"_s, u"ı"_s}) {
                const std::string name = std::string(action.name) +
                                         (allEntries ? ", all entries" : ", headwords") +
                                         ", from " + text.toStdString();
                EXPECT_EQ(lazy.lookUp(text, allEntries), eager.lookUp(text, allEntries)) << name;
                action.run(eager);
                action.run(lazy);
                Side::settle();
                EXPECT_EQ(seenOn(lazy), seenOn(eager)) << name;
                EXPECT_EQ(allCells(lazy.ListView1), allCells(eager.ListView1)) << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LazyFill,
    ::testing::Values(FileCase{"keyed", {}},
                      // Listed once where the index counts two.
                      FileCase{"a repeated row", wordRow(u"c0100"_s, u"300"_s, u"0"_s) +
                                                     wordRow(u"c0100 b"_s, u"300"_s, u"1"_s)},
                      // The fill ends at a row without a word id.
                      FileCase{"a row without a word id", wordRow(u"ç1500"_s, {}, u"0"_s)},
                      // Read from the start only, as backwards every row would be sorted
                      // first.
                      FileCase{"no headword index", {}, false}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The rows read after the lookup come from the file as the lookup read it: a file
// replaced at the path is the same open file still; one written over in place has lost
// that state, and its rows are never listed among the old ones.
TEST(LazyFillOfAChangingFile, ListsOnlyTheRowsOfTheFileAsItWas) {
    const FixtureDictionary after =
        FixtureDictionary::withData(manyWords().replace(u"printf('%s%04d"_s, u"printf('x%s%04d"_s));
    QFile newBytes(after.path());
    ASSERT_TRUE(newBytes.open(QIODevice::ReadOnly));
    const QByteArray bytes = newBytes.readAll();
    for (const bool inPlace : {false, true}) {
        const FixtureDictionary fixture = FixtureDictionary::withData(manyWords());
        Side eager(fixture.path(), LookupViews::HeadwordQuery::Unbounded);
        Side lazy(fixture.path(), LookupViews::HeadwordQuery::Bounded);
        eager.lookUp(u"c"_s, true);
        lazy.lookUp(u"c"_s, true);
        if (inPlace) {
            QFile file(fixture.path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        } else {
            const QString next = fixture.path() + u".new"_s;
            ASSERT_TRUE(QFile::copy(after.path(), next));
            ASSERT_EQ(std::rename(QFile::encodeName(next).constData(),
                                  QFile::encodeName(fixture.path()).constData()),
                      0);
        }
        // A click on a headword looks its entries up in the file as it is now, which
        // opens the new one; then the rest of the list is read.
        clickRowAt(lazy.ListView1, 30);
        ASSERT_EQ(lazy.ListView2.rowText(1).left(1), u"x"_s) << (inPlace ? "in place" : "");
        QTest::keyClick(&lazy.ListView1, Qt::Key_End);
        ASSERT_EQ(lazy.ListView1.rowCount(), eager.ListView1.rowCount());
        const QStringList expected = allCells(eager.ListView1);
        const QStringList read = allCells(lazy.ListView1);
        for (int row = 0; row < read.size(); ++row) {
            if (inPlace && read[row] == u"|"_s) {
                continue;  // not read before the file changed
            }
            ASSERT_EQ(read[row], expected[row])
                << "row " << row + 1 << (inPlace ? ", in place" : "");
        }
        if (!inPlace) {
            EXPECT_EQ(read, expected);
        }
        // The next lookup reads the file as it is now.
        lazy.lookUp(u"c"_s, true);
        EXPECT_EQ(lazy.ListView1.rowText(1).left(1), u"x"_s) << (inPlace ? "in place" : "");
    }
}

}  // namespace
}  // namespace kelamor::testing
