// How one field's markup becomes senses: XDXF structure, Pango, HTML, MediaWiki and XML
// text, and markup that is not well formed.
#include "import/stardict/field_text.h"
#include "support/printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kelamor::stardict {
namespace {

using namespace Qt::StringLiterals;

// A sense as "WORD_TYPE1|CONTEXT1|MEANING|CÜMLE".
QStringList sensesOf(const FieldMeaning& meaning) {
    // The bars stay when a column is empty, so "||yazı aracı|" is a sense with a meaning only. A
    // label that lands in the wrong column therefore fails a case, even when the words are all
    // there.
    QStringList texts;
    for (const SenseRecord& sense : meaning.senses) {
        texts << QStringList{sense.wordType1, sense.context1, sense.meaning, sense.example}.join(
            u'|');
    }
    return texts;
}

// One field and the senses expected of it, in order. GoogleTest builds the test's name from
// `name`, so it must be unique in the table and hold only letters, digits and underscores.
struct Case {
    const char* name;
    Markup markup;
    QString text;
    QStringList senses;
    // The expected `readLeniently`: true where the markup is not well formed and the HTML reader
    // took over. Cases that leave it out expect a strict reading.
    bool lenient = false;
};

class FieldText : public ::testing::TestWithParam<Case> {};

// The headword is "kalem" in every case, so the cases whose text repeats it, in <k>, in a wiki
// heading or on a first line, also check that it is left out of the meaning.
TEST_P(FieldText, BecomesSenses) {
    const Case& c = GetParam();
    const FieldMeaning meaning = meaningOf(c.markup, u"kalem"_s, c.text);
    EXPECT_EQ(sensesOf(meaning), c.senses);
    // Checked for every case, because a strict field that fell back to the HTML reader could still
    // give the right text. A field needs no single root element to count as well formed: several
    // cases hold loose text between elements and expect false.
    EXPECT_EQ(meaning.readLeniently, c.lenient);
}

// Labels outside <def> hold for the blocks after them until another takes their place: isim covers
// the first two blocks of the second case, then fiil the third, whose two examples are joined by "
// / ". Labels inside a block add to those around it, so huk. outside and tic. inside give "huk.,
// tic.". Known grammatical labels are turned into Turkish, n. and fem into "isim, dişil", while
// "pl. tantum" stays as it is. In the degree case, numbering that starts again at 1° goes on as
// further senses, four in all. The lambda names each test by its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Markups, FieldText,
    ::testing::Values(
        Case{"XdxfLabelsExampleAndHeadwordLeftOut",
             Markup::Xdxf,
             u"<k>kalem</k> <tr>ka'lem</tr> <gr>isim</gr> <abr>esk.</abr> yazı aracı "
             "<ex>Kalemi masada kaldı.</ex>"_s,
             {u"isim|esk.|yazı aracı|Kalemi masada kaldı."_s}},
        Case{"XdxfDefBlocksAreSensesWithTheLabelsAroundThem",
             Markup::Xdxf,
             u"<k>kalem</k><gr>isim</gr>"
             "<def><abr>mec.</abr> bir iş kolu <ex>Bu kalemde ustadır.</ex></def>"
             "<def>yazı aracı</def>"
             "<gr>fiil</gr><def>çizmek <ex>Bir çizgi kalemledi.</ex><ex>Kalemle çizdi.</ex>"
             "</def>"_s,
             {u"isim|mec.|bir iş kolu|Bu kalemde ustadır."_s, u"isim||yazı aracı|"_s,
              u"fiil||çizmek|Bir çizgi kalemledi. / Kalemle çizdi."_s}},
        Case{"XdxfGrammaticalLabelsInTurkishWhicheverElementHoldsThem",
             Markup::Xdxf,
             u"<def><abr>isim</abr> <abr>mec.</abr> bir iş kolu</def>"
             "<def><gr>n.</gr> <gr>fem</gr> yazı aracı</def>"
             "<def><gr>pl. tantum</gr> kalemler</def>"_s,
             {u"isim|mec.|bir iş kolu|"_s, u"isim, dişil||yazı aracı|"_s,
              u"pl. tantum||kalemler|"_s}},
        Case{"ArticleWithDegreeSensesKeepsItsLines",
             Markup::Pango,
             u"<i>(ka-lem)</i> s. m.\n\n<b>1°</b> Yazı aracı.\n<i>Bir  örnek</i>, bir "
             "yazar.\n   Mec. Bir iş kolu.\n\n<b>2°</b> Bir hesap kalemi, 3 kalem mal.\n"
             "<b>1°</b> Özet bitti.\n<b>2°</b> Son."_s,
             {u"||Yazı aracı.\nBir örnek, bir yazar.\nMec. Bir iş kolu.|"_s,
              u"||Bir hesap kalemi, 3 kalem mal.|"_s, u"||Özet bitti.|"_s, u"||Son.|"_s}},
        Case{"XdxfNestedBlocksInheritTheirParentsLabels",
             Markup::Xdxf,
             u"<def><abr>huk.</abr><def>bir hesap kalemi</def><def><abr>tic.</abr>"
             "bir mal türü</def></def>"_s,
             {u"|huk.|bir hesap kalemi|"_s, u"|huk., tic.|bir mal türü|"_s}},
        Case{"XdxfNumberedLinesAreSensesAndExamplesFollowThem",
             Markup::Xdxf,
             u"<gr>isim</gr>\n1. yazı aracı <ex>Kalemi kırıldı.</ex>\n2. bir iş kolu\n"_s,
             {u"isim||yazı aracı|Kalemi kırıldı."_s, u"isim||bir iş kolu|"_s}},
        Case{"XdxfLabelAfterTheTextStaysInTheText",
             Markup::Xdxf,
             u"yazı aracı, <abr>bkz.</abr> kalemtıraş"_s,
             {u"||yazı aracı, bkz. kalemtıraş|"_s}},
        Case{"XdxfEntitiesAndLineBreaks",
             Markup::Xdxf,
             u"a &lt; b &amp; c<br/>ikinci satır"_s,
             {u"||a < b & c ikinci satır|"_s}},
        Case{"PangoMarkupBecomesItsText",
             Markup::Pango,
             u"<b>1.</b> <span foreground=\"blue\">yazı</span> aracı\n<b>2.</b> <i>(mec.)</i> "
             "bir iş kolu"_s,
             {u"||yazı aracı|"_s, u"|mec.|bir iş kolu|"_s}},
        Case{"HtmlBecomesItsText",
             Markup::Html,
             u"<p>1. yazı&nbsp;aracı</p><p>2. bir <b>iş</b> kolu<br>ve daha</p>"_s,
             {u"||yazı aracı|"_s, u"||bir iş kolu\nve daha|"_s}},
        Case{"MediaWikiLinksQuotesAndNumberedItems",
             Markup::MediaWiki,
             u"== kalem ==\n# '''yazı''' [[araç|aracı]]\n# bir [[iş]] kolu"_s,
             {u"||yazı aracı|"_s, u"||bir iş kolu|"_s}},
        Case{"XmlTextOfADocument",
             Markup::XmlText,
             u"<?xml version=\"1.0\"?><sözlük><anlam>yazı aracı</anlam></sözlük>"_s,
             {u"||yazı aracı|"_s}},
        Case{"PlainTextHeaderLineLeftOut",
             Markup::Plain,
             u"kalem\nyazı aracı"_s,
             {u"||yazı aracı|"_s}},
        Case{"MalformedMarkupIsReadAsHtml",
             Markup::Pango,
             u"<b>yazı</i> aracı &nbsp; < 3"_s,
             {u"||yazı aracı < 3|"_s},
             true},
        Case{"EmptyFieldHasNoSense", Markup::Xdxf, u"<k>kalem</k>"_s, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// TEST makes a plain test that does not derive from the FieldText class above, so it has no
// GetParam. The suites do not clash, because the table's tests are registered under the prefix
// "Markups/".
TEST(FieldText, OneLinePreambleOfAnArticleIsItsHeaderNote) {
    EXPECT_EQ(meaningOf(Markup::Pango, u"KALEM"_s, u"(ka-lem) s. m.\n1° Yazı aracı.\n2° İş."_s)
                  .headerNote,
              u"(ka-lem) s. m."_s);
    // A longer preamble is the first sense's beginning (its leading brackets a label).
    const FieldMeaning longer =
        meaningOf(Markup::Plain, u"KALEM"_s, u"(ka-lem) s. m.\nEski.\n1° Yazı aracı.\n2° İş."_s);
    // Qt compares a null and an empty QString as equal, so either one passes as no note.
    EXPECT_EQ(longer.headerNote, QString());
    // The two lines before 1° join the first sense, one line each, ahead of "Yazı aracı.", and
    // only the bracket that opens them moves to the context. The marks 1° and 2° are dropped from
    // the meanings.
    EXPECT_EQ(sensesOf(longer),
              (QStringList{u"|ka-lem|s. m.\nEski.\nYazı aracı.|"_s, u"||İş.|"_s}));
}

// A field far longer than the pieces that Qt's XML reader is given at a time: surrogate
// pairs, references and elements fall across the pieces' edges and are read whole.
TEST(FieldText, LongXmlIsReadWholeAcrossItsPieces) {
    // The unit is 27 UTF-16 code units long, with the emoji counting as two, so the field has
    // 1,080,000. Because 27 is odd, edges spaced by a power of two fall on a different place in
    // the unit from one edge to the next. A much smaller count could fit into one piece and test
    // nothing.
    constexpr int kUnits = 40'000;
    const QString unit = u"<b>\U0001F600 a&amp;b</b> <i>\u00e7</i>\n"_s;
    const FieldMeaning pango = meaningOf(Markup::Pango, u"kalem"_s, unit.repeated(kUnits));
    // This has to be checked beside the text: a pair or a reference torn at an edge could send the
    // field to the HTML reader, which might still give the same text.
    EXPECT_FALSE(pango.readLeniently);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(pango.senses.size(), 1u);
    // Each unit gives 9 code units of text, and trimming takes off only the last line break.
    // EXPECT_TRUE on the comparison keeps a failure short, where EXPECT_EQ would print both texts
    // of 359,999 code units.
    EXPECT_TRUE(pango.senses.front().meaning ==
                u"\U0001F600 a&b \u00e7\n"_s.repeated(kUnits).trimmed());
    // The same input read as XDXF, where a line break in the source is only a space. The expected
    // text differs from the Pango one in that alone.
    const FieldMeaning xdxf = meaningOf(Markup::Xdxf, u"kalem"_s, unit.repeated(kUnits));
    EXPECT_FALSE(xdxf.readLeniently);
    ASSERT_EQ(xdxf.senses.size(), 1u);
    EXPECT_TRUE(xdxf.senses.front().meaning ==
                u"\U0001F600 a&b \u00e7 "_s.repeated(kUnits).trimmed());
}

// A field that declares entities by the hundred is read as not well formed, by the HTML
// reader, never by Qt's XML reader; one that declares a few is read as XML.
TEST(FieldText, ManyEntityDeclarationsAreNotReadAsXml) {
    // Builds a well-formed document that declares e0, e1 and so on but refers only to e0, so it
    // needs at least one declaration. The text is the same for any number of them, which leaves
    // the count as the only difference between the two readings below.
    const auto document = [](int declarations) {
        QString doctype;
        for (int i = 0; i < declarations; ++i) {
            doctype += u"<!ENTITY e%1 \"yazı\">"_s.arg(i);
        }
        return u"<?xml version=\"1.0\"?><!DOCTYPE k [%1]><k>kalem &e0; aracı</k>"_s.arg(doctype);
    };
    const FieldMeaning few = meaningOf(Markup::Pango, u"kalem"_s, document(3));
    EXPECT_FALSE(few.readLeniently);
    // The reference is replaced by its declared text. The word kalem stays although it stands in
    // <k>, because that element marks a headword in XDXF and this field is read as Pango.
    EXPECT_EQ(sensesOf(few), QStringList{u"||kalem yazı aracı|"_s});
    const FieldMeaning many = meaningOf(Markup::Pango, u"kalem"_s, document(1000));
    // Only the choice of reader is checked here, not the senses it gives. The limit lies somewhere
    // from 4 to 1000 declarations, and the test does not fix where.
    EXPECT_TRUE(many.readLeniently);
}

}  // namespace
}  // namespace kelamor::stardict
