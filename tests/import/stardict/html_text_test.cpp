// The plain text of HTML fields: blocks and line breaks, spaces, character references,
// comments, scripts, and markup of every shape a dictionary file may hold.
#include "import/stardict/html_text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace kelamor::stardict {
namespace {

using namespace Qt::StringLiterals;

// One HTML text and the exact plain text expected of it, spaces and line breaks included. `name`
// becomes part of the test's name, so it must be unique here and made of letters, digits and
// underscores.
struct Case {
    const char* name;
    QString html;
    QString text;
};

class HtmlText : public ::testing::TestWithParam<Case> {};

// Nothing is trimmed before the comparison, so spaces at the ends count: in "<p> e </p> f" the
// space before the end tag stays, giving "e " and then a new line, while the one that would start
// the next line goes.
TEST_P(HtmlText, IsTheTextABrowserShows) {
    EXPECT_EQ(htmlPlainText(GetParam().html), GetParam().text);
}

// Block edges that meet give one line break, but each <br> gives its own, so "a<br><br>b" has an
// empty line between. A numeric reference is read without its semicolon, as in "&#305 ", while a
// named one such as "&amp " then stays text. Number 150 becomes an en dash, as HTML maps it from
// Windows-1252. Zero, surrogates and numbers past U+10FFFF each give one replacement character,
// and the twenty-digit number would overflow even 64 bits. Spaces from &nbsp; are plain but do not
// collapse.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HtmlText,
    ::testing::Values(
        Case{"BlocksBreakLinesOnceWhereTheyMeet",
             u"a<p>b</p>c<div><div>d</div>e</div><p></p><P>f<h2>g</h2><blockquote>h"_s,
             u"a\nb\nc\nd\ne\nf\ng\nh"_s},
        Case{"ListsTablesAndDefinitions",
             u"<ul><li>a<li>b</ul><table><tr><td>c</td><th>d</th></tr><tr><td>e</table>"
             "<dl><dt>f<dd>g</dl>"_s,
             u"a\nb\nc\nd\ne\nf\ng"_s},
        Case{"LineBreaksAndRulesAreLinesOfTheirOwn",
             u"a<br><br>b<br/>c</br>d<hr>e<p>f<br></p><p>g"_s, u"a\n\nb\nc\nd\n\ne\nf\n\ng"_s},
        Case{"EndTagsOfBlocksThatAreNotOpenAreNone", u"a</p>b</div>c</pre>d"_s, u"abcd"_s},
        Case{"SpacesCollapseAndGoAtTheStartOfALine",
             u"  a \n\t b  <b> c </b> d<p> e </p> f<br> g"_s, u"a b c d\ne \nf\ng"_s},
        Case{"PreformattedTextKeepsItsSpacesAndLines",
             u"x<pre>\n a  b\r\n\r\nc</pre>d <pre>\r\ne</pre>"_s, u"x\n a  b\n\nc\nd \ne"_s},
        Case{"NamedReferences",
             u"&amp;&lt;&gt;&quot;&apos;&nbsp;&eacute;&Eacute;&hellip;&euro;&AMP;&LT;"_s,
             u"&<>\"' éÉ…€&<"_s},
        Case{"NumericReferences", u"&#65;&#x131;&#X130;&#305 &#x1F600;&#150;"_s, u"Aıİı 😀–"_s},
        Case{"NumericReferencesOutOfRangeAreReplacementCharacters",
             u"&#0;&#xD800;&#xDFFF;&#x110000;&#99999999999999999999;"_s,
             QString(5, QChar::ReplacementCharacter)},
        Case{"WhatIsNoReferenceStaysText", u"&amp &ampx &unknown; &Amp; &#; &#x; & x &"_s,
             u"&amp &ampx &unknown; &Amp; &#; &#x; & x &"_s},
        Case{"NoBreakSpacesArePlainSpacesThatStay", u"&nbsp;a&nbsp; &nbsp;b\u00a0"_s, u" a   b "_s},
        Case{"CommentsCdataAndDeclarationsAreLeftOut",
             u"<!DOCTYPE html>a<!-- <p> -- > -->b<![CDATA[<p>x]]>c<?pi x?>d<!-->e<!--->f"_s,
             u"abcdef"_s},
        Case{"AnUnclosedCommentEndsTheText", u"a<!-- <p>b"_s, u"a"_s},
        Case{"ScriptStyleAndTitleAreLeftOutWithTheMarkupInThem",
             u"<head><title>t<p></title><style>p{}</STYLE ></head><script>if (a<b) "
             "x('</scriptx>')</script>y<script>z"_s,
             u"y"_s},
        Case{"UnclosedAndMisnestedTagsGiveTheirText",
             u"<b>a<i>b</b>c</i>d <u>e <font color=red>f"_s, u"abcd e f"_s},
        Case{"QuotedAttributesMayHoldAngleBrackets",
             u"<a href=\"x>y\" title = '<p>' data-x=a\"b>l</a><img src=x alt=y>m"_s, u"lm"_s},
        Case{"ATagTheTextEndsInIsNone", u"a<b c=\"d>e"_s, u"a"_s},
        Case{"ALessThanSignThatBeginsNoTagIsText", u"a < b <3 c </ d>e f<"_s, u"a < b <3 c e f<"_s},
        Case{"ControlCharactersStayForTheImportToCount", u"a\u0001b&#1;c&#x7f;"_s,
             u"a\u0001b\u0001c\u007f"_s},
        Case{"UnicodeLineAndParagraphSeparatorsBreakLines", u"a\u2028b\u2029c"_s, u"a\nb\nc"_s}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelamor::stardict
