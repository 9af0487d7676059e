// The meaning text: the worked example byte for byte, the label carry-over and clean-up,
// the first-sense tests, and the lines a Null leaves.
#include "lookup_fixture.h"

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

// SQL for a SENSES row: word id, entry number and sense number as SQL literals, the
// seven labels, the meaning and the sentence (each an SQL literal: 'text' or NULL).
QString senseRow(const char* wordId, const char* multNo, const char* senseNo, const char* labels,
                 const char* meaning, const char* sentence) {
    return u"INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, "
           "USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, \"CÜMLE\") VALUES "
           "(%1, %2, %3, %4, %5, %6);"_s.arg(
               QString::fromUtf8(wordId), QString::fromUtf8(multNo), QString::fromUtf8(senseNo),
               QString::fromUtf8(labels), QString::fromUtf8(meaning), QString::fromUtf8(sentence));
}

constexpr const char* kNoLabels = "NULL, NULL, NULL, NULL, NULL, NULL, NULL";
constexpr const char* kEmptyLabels = "'', '', '', '', '', '', ''";

QString lines(std::initializer_list<const char*> texts) {
    QString joined;
    for (const char* text : texts) {
        joined += QString::fromUtf8(text) + u"\r\n"_s;
    }
    return joined;
}

using MeaningText = LookupFixture;

TEST_F(MeaningText, WorkedExampleGivesItsSevenLines) {
    open(
        u"INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PLURAL, SPECIAL)"
        " VALUES ('tarak', '501', '0', 'ğı', 'Farsça', '', NULL);"_s +
        senseRow("'501'", "'0'", "1", "'isim', '', NULL, '', '', '', ''",
                 "'a toothed tool for the hair'", "'He lost his comb.'") +
        senseRow("'501'", "'0'", "2", kNoLabels, "'a rake for soil'", "NULL") +
        senseRow("'501'", "'0'", "3", "'isim', '', '', '', '', 'eski', ''", "'the comb of a bird'",
                 "''"));
    const QString expected =
        lines({"tarak, -ğı :", "  isim", "  Farsça", "  1 )  a toothed tool for the hair",
               "He lost his comb.", "  2 )  ( isim ) a rake for soil",
               "  3 )  ( isim  eski ) the comb of a bird"});
    EXPECT_EQ(lookUp(u"tarak"_s), expected);
    EXPECT_EQ(lookUp(u"tarak"_s), expected);  // a composition never carries labels over
    EXPECT_EQ(txtAnlam.toPlainText(), QString(expected).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_FALSE(handles.senseSet.isOpen());
}

struct Composition {
    const char* name;
    QString senses;      // SENSES rows of word 1
    const char* search;  // the search text; the all-entries mode lists entries too
    QString expected;
};

class Compositions : public MeaningText {
  protected:
    void compose(const Composition& c) {
        // Word 1: "ev" (notes on its own row) and its entry "ev sahibi" (entry 1), which
        // the entry list reads last.
        open(wordRow(u"ev"_s, u"1"_s, u"0"_s, {}, {}, u"çoğ."_s, u"özel"_s) +
             wordRow(u"ev sahibi"_s, u"1"_s, u"1"_s, {}, {}, u"başka"_s, u"not"_s) + c.senses);
        chkAra.setChecked(true);
        EXPECT_EQ(lookUp(QString::fromUtf8(c.search)), c.expected) << c.name;
    }
};

TEST_F(Compositions, LabelsHeaderLinesAndNulls) {
    const Composition cases[] = {
        {"no senses: the title line alone", {}, "ev", lines({"ev :"})},
        {"header notes come from the headword's own row",
         senseRow("'1'", "'0'", "1", "'isim', NULL, NULL, NULL, NULL, NULL, NULL", "'konut'",
                  "NULL"),
         "ev", lines({"ev :", "  çoğ. özel isim", "  1 )  konut"})},
        // The clean-up runs again on the carried labels: their two spaces become one.
        {"a multi-word entry has no header line; labels carry over into brackets",
         senseRow("'1'", "'1'", "1", "'isim', '', '', '', '', 'hukuk', ''", "'mal sahibi'",
                  "NULL") +
             senseRow("'1'", "'1'", "2", kEmptyLabels, "'evi olan'", "'Ev sahibi geldi.'"),
         "ev s",
         lines({"ev sahibi :", "  1 )  ( isim  hukuk ) mal sahibi",
                "  2 )  ( isim hukuk ) evi olan", "Ev sahibi geldi."})},
        {"a label-less sense before any labels shows no brackets",
         senseRow("'1'", "'1'", "1", kNoLabels, "'birinci'", "NULL") +
             senseRow("'1'", "'1'", "2", "NULL, 'sıfat', NULL, NULL, NULL, 'eski', NULL",
                      "'ikinci'", "NULL"),
         "ev s", lines({"ev sahibi :", "  1 )  birinci", "  2 )  ( sıfat eski ) ikinci"})},
        {"a label's own spaces join the run",
         senseRow("'1'", "'1'", "1", "'isim  ', 'eski', NULL, NULL, NULL, NULL, NULL", "'x'",
                  "NULL"),
         "ev s", lines({"ev sahibi :", "  1 )  ( isim eski ) x"})},
        {"senses from 2 on have no first-sense row",
         senseRow("'1'", "'0'", "2", "'isim', NULL, NULL, NULL, NULL, NULL, NULL", "'konut'",
                  "NULL"),
         "ev", lines({"ev :", "  2 )  ( isim ) konut"})},
        {"empty labels leave the headword's notes alone on the header; Null sense number "
         "and meaning",
         senseRow("'1'", "'0'", "1", kEmptyLabels, "NULL", "NULL") +
             senseRow("'1'", "'0'", "NULL", kNoLabels, "'numarasız'", "NULL"),
         // A Null sense number sorts first.
         "ev", lines({"ev :", "   )  numarasız", "  çoğ. özel", "  1 )  "})},
    };
    for (const Composition& c : cases) {
        compose(c);
    }
}

// All nine values of the header empty or Null: Null notes with empty labels, empty
// notes with Null labels.
TEST_F(MeaningText, AnAllEmptyHeaderIsTwoSpaces) {
    open(wordRow(u"su"_s, u"1"_s, u"0"_s) +
         wordRow(u"buz"_s, u"2"_s, u"0"_s, {}, {}, u""_s, u""_s) +
         senseRow("'1'", "'0'", "1", kEmptyLabels, "'içilen sıvı'", "''") +
         senseRow("'2'", "'0'", "1", kNoLabels, "'donmuş su'", "NULL"));
    EXPECT_EQ(lookUp(u"su"_s), lines({"su :", "  ", "  1 )  içilen sıvı"}));
    EXPECT_EQ(lookUp(u"buz"_s), lines({"buz :", "  ", "  1 )  donmuş su"}));
}

TEST_F(MeaningText, SenseNumbersThatAreNotNumbersCountAsFirstSenses) {
    open(wordRow(u"su"_s, u"1"_s, u"x"_s, {}, u"Türkçe"_s) +
         senseRow("'1'", "'x'", "'bir'", "'isim', NULL, NULL, NULL, NULL, NULL, NULL", "'sıvı'",
                  "NULL"));
    chkAra.setChecked(true);
    EXPECT_EQ(lookUp(u"su"_s), lines({"su :", "  isim", "  Türkçe", "  bir )  sıvı"}));
}

TEST_F(MeaningText, WithoutASelectedEntryTheSensesStillShow) {
    open(wordRow(u"su"_s, u"1"_s, u"0"_s) + senseRow("'1'", "'0'", "1",
                                                     "'isim', NULL, NULL, NULL, NULL, NULL, NULL",
                                                     "'sıvı'", "NULL"));
    state.entry.WORD_ID = DictionaryValue::text(u"1"_s);
    state.currentEntryNumber = u"0"_s;
    EXPECT_EQ(views.ComposeMeaning(), u"  1 )  sıvı\r\n"_s);
}

}  // namespace
}  // namespace kelamor::testing
