// The entry list: numeric entry order, the entry texts, the selection in both modes, and
// what a word without rows leaves.
#include "lookup_fixture.h"

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// Word 7 "kalem" with entries numbered 0, 2, 10 and 1, stored in that order, so that
// the engine gives them in text order 0, 1, 10, 2.
QString kalem() {
    return wordRow(u"kalem"_s, u"7"_s, u"0"_s, u"mi"_s, u"Arapça"_s, u"çoğulu: kalemler"_s,
                   u"özel"_s) +
           wordRow(u"kalem açmak"_s, u"7"_s, u"2"_s) +
           wordRow(u"kalem kulak"_s, u"7"_s, u"10"_s, {}, {}, u"son satırın notu"_s) +
           wordRow(u"kalem efendisi"_s, u"7"_s, u"1"_s, u""_s) + wordRow(u"kale"_s, u"8"_s, u"0"_s);
}

using EntryList = LookupFixture;

TEST_F(EntryList, ListsEntriesInNumericOrderAndSelectsTheHeadword) {
    open(kalem());
    txtAranacak.setText(u"kalem"_s);
    views.FillHeadwordList();
    views.FillEntryList();
    EXPECT_EQ(rowTexts(ListView2), QStringList({u"kalem, -mi"_s, u"kalem efendisi"_s,
                                                u"kalem açmak"_s, u"kalem kulak"_s}));
    QStringList numbers;
    for (int i = 1; i <= ListView2.rowCount(); ++i) {
        numbers << ListView2.subItemText(i, 2);
    }
    EXPECT_EQ(numbers, QStringList({u"0"_s, u"1"_s, u"2"_s, u"10"_s}));
    EXPECT_EQ(ListView2.subItemText(1, 1), u"7"_s);
    EXPECT_EQ(ListView2.subItemText(1, 3), u"Arapça"_s);
    EXPECT_EQ(selectedRow(ListView2), 1);
    EXPECT_EQ(state.currentEntryNumber, u"0"_s);
    // The entry fields hold the last row in the query's order ("2"), whatever is selected.
    EXPECT_EQ(state.entry.MULT_NO.joined(), u"2"_s);
    // The headword's own notes are kept for its first sense.
    EXPECT_EQ(state.headwordNotes.PLURAL.joined(), u"çoğulu: kalemler"_s);
    EXPECT_FALSE(handles.entrySet.isOpen());
}

TEST_F(EntryList, JoinsTheSuffixOnlyWhenThereIsOne) {
    open(wordRow(u"kalem"_s, u"1"_s, u"0"_s, u"mi"_s) + wordRow(u"kalem"_s, u"1"_s, u"1"_s, u""_s) +
         wordRow(u"kalem"_s, u"1"_s, u"2"_s) + wordRow({}, u"1"_s, u"3"_s, u"mi"_s) +
         wordRow({}, u"1"_s, u"4"_s));
    state.currentWordId = u"1"_s;
    views.FillEntryList();
    EXPECT_EQ(rowTexts(ListView2),
              QStringList({u"kalem, -mi"_s, u"kalem"_s, u"kalem"_s, u", -mi"_s, u""_s}));
}

TEST_F(EntryList, AllEntriesModeLandsOnTheEntrySelectedInTheHeadwordList) {
    // Word 9 has the entries 10 and 9, which the engine gives in text order, 10 first;
    // "kitapçı" comes without a word id.
    open(kalem() + wordRow(u"kitap kurdu"_s, u"9"_s, u"10"_s) +
         wordRow(u"kitap evi"_s, u"9"_s, u"9"_s) + wordRow(u"kitapçı"_s, {}, u"0"_s));
    chkAra.setChecked(true);
    // Two rows, so that a fill from "kalem k" or "kitap e" ends before "kitapçı".
    txtSay.setText(u"2"_s);
    txtAranacak.setText(u"kalem k"_s);
    views.FillHeadwordList();
    ASSERT_EQ(ListView1.rowText(1), u"kalem kulak"_s);
    views.FillEntryList();
    EXPECT_EQ(Text1.text(), u"kalem kulak"_s);
    EXPECT_EQ(ListView2.rowText(*selectedRow(ListView2)), u"kalem kulak"_s);
    EXPECT_EQ(state.currentEntryNumber, u"10"_s);

    txtAranacak.setText(u"kitap e"_s);
    views.FillHeadwordList();
    views.FillEntryList();
    EXPECT_EQ(ListView2.rowText(*selectedRow(ListView2)), u"kitap evi"_s);
    EXPECT_EQ(state.currentEntryNumber, u"9"_s);

    // The headword fill stops at the row without a word id, which it has selected, so the
    // entry list is word 9's again and no row of it begins with "kitapçı": the selection
    // stays on the first row added, which the sort has moved below the other.
    txtAranacak.setText(u"kitapç"_s);
    views.FillHeadwordList();
    ASSERT_EQ(ListView1.rowText(*selectedRow(ListView1)), u"kitapçı"_s);
    views.FillEntryList();
    EXPECT_EQ(Text1.text(), u"kitapçı"_s);
    EXPECT_EQ(rowTexts(ListView2), QStringList({u"kitap evi"_s, u"kitap kurdu"_s}));
    EXPECT_EQ(selectedRow(ListView2), 2);
    EXPECT_EQ(state.currentEntryNumber, u"10"_s);
}

TEST_F(EntryList, AWordWithoutRowsKeepsEverythingAsItWas) {
    open(kalem());
    state.currentWordId = u"7"_s;
    views.FillEntryList();
    const QString entryNumber = state.currentEntryNumber;
    state.currentWordId = u"404"_s;
    views.FillEntryList();
    EXPECT_EQ(ListView2.rowCount(), 0);
    EXPECT_EQ(state.currentEntryNumber, entryNumber);
    EXPECT_EQ(state.entry.HEAD_MULT.joined(), u"kalem açmak"_s);
    EXPECT_FALSE(handles.entrySet.isOpen());
}

TEST_F(EntryList, NullSubItemsStayEmpty) {
    open(wordRow(u"ev"_s, u"1"_s, u"0"_s) + wordRow(u"ev eşyası"_s, u"1"_s, {}));
    state.currentWordId = u"1"_s;
    views.FillEntryList();
    ASSERT_EQ(ListView2.rowCount(), 2);
    // A row without an entry number sorts before every number.
    EXPECT_EQ(rowTexts(ListView2), QStringList({u"ev eşyası"_s, u"ev"_s}));
    EXPECT_EQ(ListView2.subItemText(1, 2), QString());
    EXPECT_EQ(ListView2.subItemText(2, 3), QString());  // Null LANGUAGE1
    // The engine gives the Null entry number first, so that row was added first and
    // ends selected.
    EXPECT_EQ(ListView2.rowText(*selectedRow(ListView2)), u"ev eşyası"_s);
    EXPECT_EQ(state.currentEntryNumber, QString());
}

}  // namespace
}  // namespace kelamor::testing
