// The two text rules of the JSON Lines import: the suffix note from the accusative, and
// the plain text of a gloss.
#include "import/wiktextract/plain_text.h"
#include "import/wiktextract/suffix.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace kelamor::wiktextract {
namespace {

using namespace Qt::StringLiterals;

TEST(AccusativeSuffix, FollowsHowTurkishDictionariesWriteIt) {
    const struct {
        QString headword;
        QString accusative;
        QString note;
    } cases[] = {
        {u"tarak"_s, u"tarağı"_s, u"ğı"_s},  // softened final consonant
        {u"kitap"_s, u"kitabı"_s, u"bı"_s},
        {u"renk"_s, u"rengi"_s, u"gi"_s},
        {u"kalem"_s, u"kalemi"_s, u"mi"_s},  // the last letter kept
        {u"göz"_s, u"gözü"_s, u"zü"_s},
        {u"akıl"_s, u"aklı"_s, u"klı"_s},  // a dropped vowel
        {u"oğul"_s, u"oğlu"_s, u"ğlu"_s},
        {u"hak"_s, u"hakkı"_s, u"kkı"_s},          // a doubled consonant
        {u"kapı"_s, u"kapıyı"_s, u"yı"_s},         // after a vowel, the ending alone
        {u"İstanbul"_s, u"İstanbul'u"_s, u"u"_s},  // the apostrophe left out
        {u"Ankara"_s, u"Ankara'yı"_s, u"yı"_s},
        {u"kalem"_s, u"kalem"_s, QString()},    // no ending
        {u"kalem"_s, QString(), QString()},     // no form
        {u"kalem"_s, u"defteri"_s, QString()},  // another word
        {u"kırmızı"_s, u"kırı"_s, QString()},   // more changed than an ending does
        {u"göz atmak"_s, u"göz atmağı"_s, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(accusativeSuffix(c.headword, c.accusative), c.note)
            << c.headword.toStdString() << " / " << c.accusative.toStdString();
    }
}

TEST(PlainText, LeavesNoMarkupAndCollapsesWhitespace) {
    const struct {
        const char* raw;
        QString plain;
    } cases[] = {
        {"  bir   ağaç\tcinsi \n", u"bir ağaç cinsi"_s},
        {"[[ağaç]] cinsi", u"ağaç cinsi"_s},
        {"[[ağaç|ağaçların]] bir cinsi", u"ağaçların bir cinsi"_s},
        {"bir [[Kategori:Bitkiler]]ağaç", u"bir ağaç"_s},
        {"{{lb|tr|mecaz}} güç {{q|{{iç}}}}veren", u"güç veren"_s},
        {"'''kalın''' ve ''eğik''", u"kalın ve eğik"_s},
        {"Ankara'nın kalesi", u"Ankara'nın kalesi"_s},
        {"<b>kal</b>em<br/>kutusu", u"kalem kutusu"_s},
        {"kalem<ref name=\"a\">bir kaynak</ref> ucu<ref name=\"a\"/>", u"kalem ucu"_s},
        {"bir <!-- not --> not", u"bir not"_s},
        {"a &lt; b &amp;&amp; c&#252;&#x131; &nbsp;d", u"a < b && cüı d"_s},
        {"5 < 6 & [[ açık", u"5 < 6 & açık"_s},
        {"{{rfdef|tr}}", QString()},
        {"", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainText(c.raw), c.plain) << c.raw;
    }
}

}  // namespace
}  // namespace kelamor::wiktextract
