// The headword list: the limit, the two modes, the search text, and what a failure
// leaves behind.
#include "lookup_fixture.h"

#include "lists/busy_pointer.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>

#include <utility>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Thirty words a01 .. a30 (word ids 1..30) with one multi-word entry each.
QString thirtyWords() {
    QString sql;
    for (int i = 1; i <= 30; ++i) {
        // The number is padded to two digits so that text order is also number order: 2 gives a02,
        // which sorts before a10, where a bare a2 would sort after it. The tests below count on
        // row n being word n.
        const QString head = u"a%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        sql += wordRow(head, QString::number(i), u"0"_s);
        // The entry shares its word's id and differs in the third value, 1 instead of 0. With a
        // trailing " b" it sorts directly after its own headword.
        sql += wordRow(head + u" b"_s, QString::number(i), u"1"_s);
    }
    return sql;
}

using HeadwordList = LookupFixture;

TEST_F(HeadwordList, TheLimitEndsTheListing) {
    open(thirtyWords());
    struct Case {
        const char* limit;
        int rows;
    };
    // A limit that never equals the count of rows lists every matching row; one that
    // does not read as a number ends the listing after the first row.
    for (const Case& c :
         {Case{"20", 20}, Case{"1", 1}, Case{"0", 30}, Case{"-3", 30}, Case{"2.5", 30},
          Case{"31", 30}, Case{" 5 ", 5}, Case{"abc", 1}, Case{"", 1}}) {
        txtSay.setText(QString::fromUtf8(c.limit));
        // Cleared for each case, so that the id 1 expected below must come from this fill and not
        // from the one before.
        state.currentWordId.clear();
        views.FillHeadwordList();
        EXPECT_EQ(ListView1.rowCount(), c.rows) << "limit '" << c.limit << "'";
        EXPECT_EQ(selectedRow(ListView1), 1) << c.limit;
        EXPECT_EQ(state.currentWordId, u"1"_s) << c.limit;
        EXPECT_FALSE(handles.headwordSet.isOpen()) << c.limit;
    }
}

TEST_F(HeadwordList, AFillOfMoreRowsThanAFrameTakesShowsTheBusyPointer) {
    // Five padded digits keep the 6,000 heads in number order, and entry number 0 makes each of
    // them a headword.
    open(
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
        "INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO) "
        "SELECT printf('s%05d', i), printf('%d', i), '0' FROM n;"_s);
    // Every row of the 6,000 shows it from the start; the twenty only once their fill has
    // taken a frame, which a loaded machine may make it take.
    for (const auto& [limit, busy] : {std::pair{"0", true}, std::pair{"20", false}}) {
        txtSay.setText(QString::fromUtf8(limit));
        bool busyWhileFilling = false;
        // The pointer is gone again once the fill returns, so it has to be sampled from inside, as
        // rows go into the model.
        const QMetaObject::Connection watch =
            QObject::connect(ListView1.model(), &QAbstractItemModel::rowsInserted, [&] {
                const QCursor* const pointer = QApplication::overrideCursor();
                // One insertion that sees the wait pointer is enough. The null test comes first
                // because there is no override cursor while none is set.
                busyWhileFilling |= pointer != nullptr && pointer->shape() == Qt::WaitCursor;
            });
        QElapsedTimer filling;
        filling.start();
        views.FillHeadwordList();
        const bool tookAFrame = filling.elapsed() >= BusyPointer::kFrameMs;
        // The lambda holds a reference to this pass's flag; left connected, it would write to a
        // dead variable during the next pass.
        QObject::disconnect(watch);
        if (busy) {
            EXPECT_TRUE(busyWhileFilling) << "limit " << limit;
        } else {
            // Read as an implication: if the pointer showed, the fill must have lasted at least a
            // frame. A slow fill without the pointer passes too.
            EXPECT_TRUE(!busyWhileFilling || tookAFrame) << "limit " << limit;
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "limit " << limit;
        EXPECT_EQ(ListView1.rowCount(), busy ? 6000 : 20);
    }
}

TEST_F(HeadwordList, TheUnboundedQueryGivesTheSameList) {
    open(thirtyWords());
    for (const char* limit : {"20", "1", "0", "abc"}) {
        txtSay.setText(QString::fromUtf8(limit));
        views.setHeadwordQuery(LookupViews::HeadwordQuery::Bounded);
        views.FillHeadwordList();
        // Copied before the second fill replaces the rows. Only the row texts are compared, not
        // the word ids.
        const QStringList bounded = rowTexts(ListView1);
        views.setHeadwordQuery(LookupViews::HeadwordQuery::Unbounded);
        views.FillHeadwordList();
        EXPECT_EQ(rowTexts(ListView1), bounded) << limit;
    }
}

TEST_F(HeadwordList, ListsHeadwordsOrAllEntriesFromTheSearchText) {
    open(thirtyWords());
    txtSay.setText(u"4"_s);
    // The search text is a starting point, not a filter: from a05 a limit of 4 runs on to a08.
    txtAranacak.setText(u"a05"_s);
    views.FillHeadwordList();
    EXPECT_EQ(rowTexts(ListView1), QStringList({u"a05"_s, u"a06"_s, u"a07"_s, u"a08"_s}));
    EXPECT_EQ(ListView1.subItemText(2, 1), u"6"_s);
    EXPECT_EQ(state.currentWordId, u"5"_s);

    // The limit now counts entries as well, so the same 4 rows reach only two words, a05 and a06.
    chkAra.setChecked(true);
    views.FillHeadwordList();
    EXPECT_EQ(rowTexts(ListView1), QStringList({u"a05"_s, u"a05 b"_s, u"a06"_s, u"a06 b"_s}));
    EXPECT_EQ(ListView1.subItemText(2, 1), u"5"_s);  // an entry carries its word's id
}

TEST_F(HeadwordList, ListsInTurkishOrderAndNeverANullHeadword) {
    // Inserted out of order, so the sorting has to come from the fill. By plain character codes ç,
    // ı and ö would all land after zeytin. Eight rows go in and seven are expected, as the one
    // with a Null headword drops out.
    open(wordRow(u"zeytin"_s, u"1"_s, u"0"_s) + wordRow(u"çay"_s, u"2"_s, u"0"_s) +
         wordRow(u"cam"_s, u"3"_s, u"0"_s) + wordRow(u"ılık"_s, u"4"_s, u"0"_s) +
         wordRow(u"iğne"_s, u"5"_s, u"0"_s) + wordRow({}, u"6"_s, u"0"_s) +
         wordRow(u"O'nun"_s, u"7"_s, u"0"_s) + wordRow(u"ödev"_s, u"8"_s, u"0"_s));
    views.FillHeadwordList();  // the empty search text: every headword
    EXPECT_EQ(rowTexts(ListView1), QStringList({u"cam"_s, u"çay"_s, u"ılık"_s, u"iğne"_s,
                                                u"O'nun"_s, u"ödev"_s, u"zeytin"_s}));
    txtAranacak.setText(u"ı"_s);
    views.FillHeadwordList();
    EXPECT_EQ(ListView1.rowText(1), u"ılık"_s);
    // The lower-case o also has to find the capital O: by character codes O'nun would sort before
    // this text and be passed over.
    txtAranacak.setText(u"o'n"_s);  // an apostrophe is a character like any other
    views.FillHeadwordList();
    EXPECT_EQ(ListView1.rowText(1), u"O'nun"_s);
}

TEST_F(HeadwordList, SearchBeyondEveryHeadwordKeepsTheCurrentWord) {
    open(thirtyWords());
    // This first fill makes word 7 current, which gives the empty listing below something to
    // preserve.
    txtAranacak.setText(u"a07"_s);
    views.FillHeadwordList();
    txtAranacak.setText(u"zzz"_s);
    views.FillHeadwordList();
    EXPECT_EQ(ListView1.rowCount(), 0);
    EXPECT_FALSE(selectedRow(ListView1).has_value());
    EXPECT_EQ(state.currentWordId, u"7"_s);
    EXPECT_FALSE(handles.headwordSet.isOpen());
}

TEST_F(HeadwordList, ANullWordIdEndsTheFillAndClosesTheSet) {
    open(wordRow(u"bir"_s, u"1"_s, u"0"_s) + wordRow(u"iki"_s, {}, u"0"_s) +
         wordRow(u"üç"_s, u"3"_s, u"0"_s));
    // A marker no row holds. The first row has a valid id, 1, yet the marker survives, so a fill
    // that breaks off part way does not change the current word.
    state.currentWordId = u"earlier"_s;
    views.FillHeadwordList();
    // The text of iki goes in before its word id is read, so the row stays with an empty id cell,
    // and üç is never reached.
    EXPECT_EQ(rowTexts(ListView1), QStringList({u"bir"_s, u"iki"_s}));
    EXPECT_EQ(ListView1.subItemText(2, 1), QString());
    EXPECT_EQ(state.currentWordId, u"earlier"_s);
    EXPECT_FALSE(handles.headwordSet.isOpen());
}

}  // namespace
}  // namespace kelamor::testing
