// Inputs built to crash, hang or fool the importer: deep and unclosed markup, headers
// of many slashes, a word of many etymologies, valid JSON beyond the parser's range,
// header numbers with trailing bytes, control characters. Each input is small enough
// to build here and large enough that a reading in quadratic time or by recursion would
// not finish within the test's time limit or would overflow the stack.
#include "dictd_fixture.h"
#include "import/dictd/entry_text.h"
#include "import/stardict/field_text.h"
#include "import/stardict/stardict_files.h"
#include "import/wiktextract/json_repair.h"
#include "import/wiktextract/plain_text.h"
#include "platform/steps.h"
#include "stardict/stardict_fixture.h"
#include "stardict/stardict_test_support.h"
#include "support/printers.h"
#include "wiktextract/jsonl_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using testing::runTool;
using testing::ToolRun;
using testing::wordsOf;

// Reserving the whole size first keeps texts of hundreds of kilobytes from being moved again and
// again as they grow. The count must not be negative: the cast would turn it into a huge size, and
// reserve would throw. A count of 0 gives an empty text.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The rows fix what each kind of markup leaves behind. A closed link leaves its label, a closed
// template nothing at all. Brackets and braces that never close are dropped and the text after
// them is kept, whereas an unclosed "<a " stays as text, and unclosed comments and references
// leave nothing.
TEST(HostileMarkup, WikiTextOfAnyDepthOrUnclosedPairsIsReadInOnePass) {
    // One stack frame for each of 100,000 levels would be too much for recursion, and a search to
    // the end of the text from each opener would take billions of steps.
    constexpr int kDeep = 100'000;
    const struct {
        const char* name;
        std::string raw;
        std::string plain;
    } cases[] = {
        {"nested links", repeated("[[", kDeep) + "iç" + repeated("]]", kDeep), "iç"},
        {"nested labelled links", repeated("[[a|", kDeep) + "iç" + repeated("]]", kDeep), "iç"},
        {"nested templates", "ön " + repeated("{{", kDeep) + "x" + repeated("}}", kDeep) + " son",
         "ön son"},
        {"links in templates in links",
         repeated("[[{{", kDeep / 2) + "x" + repeated("}}]]", kDeep / 2) + "son", "son"},
        {"unclosed links", repeated("[[", 4 * kDeep) + "son", "son"},
        {"unclosed templates", repeated("{{", 4 * kDeep) + "son", "son"},
        {"unclosed links before closed ones", repeated("[[", kDeep) + "[[a]]", "a"},
        {"links, then unclosed ones", repeated("[[a]]", kDeep) + repeated("[[", kDeep),
         repeated("a", kDeep)},
        // Each search for a tag's end is quick: only a long text shows them repeated.
        {"unclosed tags", repeated("<a ", 20 * kDeep), repeated("<a ", 20 * kDeep)},
        {"unclosed comments", "ön " + repeated("<!--", kDeep), "ön"},
        {"unclosed references", "ön " + repeated("<ref>", kDeep), "ön"},
        {"namespace-like colons", repeated("[[a", kDeep) + ":b" + repeated("]]", kDeep),
         repeated("a", kDeep) + ":b"},
        {"a category inside links", repeated("[[", 1000) + "Kategori:x" + repeated("]]", 1000), ""},
    };
    for (const auto& c : cases) {
        // Compared whole, printed short: the texts run to hundreds of kilobytes.
        const QString plain = wiktextract::plainText(c.raw);
        // The expected text is simplified because plainText trims its result: the row of unclosed
        // tags is built with a space at its end, which the result does not have.
        EXPECT_TRUE(plain == QString::fromStdString(c.plain).simplified())
            << c.name << ": " << plain.left(80).toStdString() << "...";
    }
}

// Brackets written one after another are read as runs: a run that a bar, a space or a
// closing breaks apart still pairs each bracket as the text does.
TEST(HostileMarkup, RunsOfBracketsPairAsTheirBracketsDo) {
    // Traced by hand, "[[[[a|b]]|c]]" first gives b for the inner link, then c for the outer one,
    // whose target was b. In "{{{{x}}}}}}y{{" the first four closing braces end the two templates,
    // the next two have no opener and stay, and the last opener is dropped, which leaves "}}y".
    const struct {
        const char* raw;
        const char* plain;
    } cases[] = {
        {"[[[[a]] b]]", "a b"},
        {"[[[[[[a]]]] b]]", "a b"},
        {"[[x|[[[[a]]]]]]", "a"},
        {"[[[[a|b]]|c]]", "c"},
        {"[[[[[[a|b]]|c]]|d]] e", "d e"},
        {"[[[[[[a]] ]]]]", "a"},
        {"[[ [[a]]]]", "a"},
        {"[[[[[[a]]", "a"},
        {"[[a]][[b]] [[[[c]]]][[d]]", "ab cd"},
        {"[[[[a]]]]]] b", "a]] b"},
        {"{{{{{{x}}}} y}}z", "z"},
        {"{{{{x}}}}}}y{{", "}}y"},
        {"[[{{[[{{x}}]]}}|a]] [[b|{{c}}d]]", "a d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiktextract::plainText(c.raw), QString::fromUtf8(c.plain)) << c.raw;
    }
}

TEST(HostileMarkup, StardictFieldsOfDeepOrUnclosedMarkupAreReadInOnePass) {
    constexpr int kDeep = 100'000;
    // Gives the meaning of the first sense, or a null string if nothing was read, so that a field
    // without senses fails the comparison instead of reading the front of an empty list.
    const auto meaning = [](stardict::Markup markup, const std::string& text) {
        const stardict::FieldMeaning read =
            stardict::meaningOf(markup, u"kalem"_s, QString::fromStdString(text));
        return read.senses.empty() ? QString() : read.senses.front().meaning;
    };
    // Unclosed links stay as they are written.
    const std::string unclosed = repeated("[[", 4 * kDeep) + "son";
    // Here plainText would give "son" alone; a StarDict field keeps all 800,003 characters.
    // EXPECT_TRUE keeps a failure from printing both texts.
    EXPECT_TRUE(meaning(stardict::Markup::MediaWiki, unclosed) == QString::fromStdString(unclosed));
    // Where two copies meet, four opening brackets stand in a row: "[[a]] [[[[a]] [[". The inner
    // two pair with the closing ones and give a, the outer two stay, so each copy contributes "a
    // [[".
    EXPECT_TRUE(meaning(stardict::Markup::MediaWiki, repeated("[[a]] [[", kDeep)) ==
                QString::fromStdString(repeated("a [[", kDeep)).trimmed());
    // Deep HTML keeps its text; so do XML fields too deep for the XML reader.
    EXPECT_EQ(
        meaning(stardict::Markup::Html, repeated("<b>", kDeep) + "derin" + repeated("</b>", kDeep)),
        u"derin"_s);
    // None of these 100,000 elements is closed, so the text has to be given out at the end of the
    // input and not at a closing tag.
    EXPECT_EQ(meaning(stardict::Markup::Html, repeated("<div><span>", kDeep / 2) + "açık"),
              u"açık"_s);
    EXPECT_EQ(meaning(stardict::Markup::Html, repeated("<table><tr><td>", 2000) + "hücre" +
                                                  repeated("</td></tr></table>", 2000)),
              u"hücre"_s);
    struct Deep {
        stardict::Markup markup;
        const char* open;
        const char* close;
    };
    for (const Deep& deep : {Deep{stardict::Markup::Xdxf, "<def>", "</def>"},
                             Deep{stardict::Markup::Pango, "<b>", "</b>"}}) {
        const stardict::FieldMeaning read =
            stardict::meaningOf(deep.markup, u"kalem"_s,
                                QString::fromStdString(repeated(deep.open, kDeep) + "yazı aracı" +
                                                       repeated(deep.close, kDeep)));
        // An assertion that ends the test, since the next line reads the front of the list.
        ASSERT_EQ(read.senses.size(), 1u) << deep.open;
        EXPECT_EQ(read.senses.front().meaning, u"yazı aracı"_s) << deep.open;
        // The right text is not enough: the flag has to tell that the field was not read by the
        // strict XML reader.
        EXPECT_TRUE(read.readLeniently) << deep.open;
    }
}

TEST(HostileMarkup, LongHtmlKeepsItsLinesAndSpaces) {
    const auto senses = [](const QString& html) {
        QStringList texts;
        for (const SenseRecord& sense :
             stardict::meaningOf(stardict::Markup::Html, u"x"_s, html).senses) {
            texts << sense.meaning;
        }
        return texts;
    };
    // Long enough to be read in pieces: senses on lines of their own, by line breaks,
    // paragraphs or tables, stay apart, and words stay words.
    // (Sense numbers have at most three digits.)
    constexpr int kSenses = 999;
    // 18 characters eight times over, so a sense takes about 160 characters and the 999 of them
    // about 160,000.
    const QString padding = u" uzun bir açıklama"_s.repeated(8);
    for (const QString& form :
         {u"%1. anlam %1<br>"_s, u"<p>%1. anlam %1</p>\n"_s, u"<p>%1. anlam %1"_s,
          u"<div>%1. anlam %1</div>"_s, u"<table><tr><td>%1. anlam %1</td></tr></table>"_s}) {
        QString html;
        QStringList expected;
        for (int i = 1; i <= kSenses; ++i) {
            // For i = 7 the first form becomes "7. anlam uzun bir açıklama ... 7<br>". The
            // expected sense loses the "7. " in front but keeps the 7 at its end, so two senses
            // run together, or one lost between pieces, show up in the comparison.
            html += form.arg(i).replace(u"anlam"_s, u"anlam"_s + padding);
            expected << (u"anlam"_s + padding + u" %1"_s.arg(i));
        }
        EXPECT_TRUE(senses(html) == expected) << form.toStdString();
    }
    // Tags inside a word must not split it, and the double space and the line feed each count as
    // one space. All 60,000 words belong to a single sense, so a cut between pieces may neither
    // add nor swallow a space.
    const QStringList words = senses(u"<b>kal</b>em  yazı <i>aracı</i>\n"_s.repeated(20'000));
    ASSERT_EQ(words.size(), 1);
    EXPECT_TRUE(words.front() == u"kalem yazı aracı "_s.repeated(20'000).trimmed());
    // A text without spaces, and one of character references, stay as they are.
    EXPECT_TRUE(senses(u"ab"_s.repeated(100'000)) == QStringList{u"ab"_s.repeated(100'000)});
    // Each copy holds two references in 13 characters. A piece that ended within one of them would
    // leave its halves undecoded in the text.
    EXPECT_TRUE(senses(u"a&amp;&#x131;"_s.repeated(30'000)) ==
                QStringList{u"a&ı"_s.repeated(30'000)});
}

TEST(HostileHeader, ADictdHeaderOfManySlashesIsFoldedOnce) {
    // Each slash could be the one that ends the headword's spelling. Folding the text before each
    // of them anew would go over about 40 billion characters, as the prefixes grow to 400,000
    // characters.
    constexpr int kSlashes = 200'000;
    const QString slashes = u" /"_s.repeated(kSlashes);
    // No spelling before any slash: the header is text of the first sense.
    const dictd::Entry text = dictd::mapEntry(u"kalem"_s, u"yazı"_s + slashes + u"\naracı"_s);
    ASSERT_EQ(text.senses.size(), 1u);
    EXPECT_TRUE(text.senses.front().meaning.startsWith(u"yazı / /"_s));
    // The line feed between the header and the next line has become a space, so both lines form
    // one meaning.
    EXPECT_TRUE(text.senses.front().meaning.endsWith(u"/ aracı"_s));
    // The headword's spelling before its pronunciations, whatever follows them.
    const dictd::Entry header =
        dictd::mapEntry(u"ingiltere"_s, u"İngiltere /iŋ/"_s + slashes + u"\nbir ülke"_s);
    // The index gives "ingiltere"; the text before the first slash is the same word once folded,
    // so its capital İ is taken over. The rest of the header, slashes included, must not reach the
    // sense.
    EXPECT_EQ(header.headword, u"İngiltere"_s);
    ASSERT_EQ(header.senses.size(), 1u);
    EXPECT_EQ(header.senses.front().meaning, u"bir ülke"_s);
}

TEST(HostileJsonLines, AWordOfManyEtymologiesIsLookedUpInConstantTime) {
    // All lines share word, language and part of speech and differ only in the etymology number.
    // Comparing each with the ones before it would take about 20 billion comparisons.
    constexpr int kEtymologies = 200'000;
    QByteArray lines;
    for (int i = 1; i <= kEtymologies; ++i) {
        lines += R"({"word": "kök", "lang_code": "tr", "pos": "noun", "etymology_number": )" +
                 QByteArray::number(i) + R"(, "senses": [{"glosses": ["anlam )" +
                 QByteArray::number(i) + "\"]}]}\n";
    }
    const testing::JsonLinesFolder folder;
    const QString output = folder.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({folder.write(u"in.jsonl"_s, lines), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One arg call fills both places of %1: each etymology counts as a word of its own with one
    // sense.
    EXPECT_TRUE(run.out.contains(u"%1 words, 0 multi-word entries, %1 senses"_s.arg(kEtymologies)))
        << run.out.toStdString();
    // Words are numbered from 1 in the order of the lines, so the last etymology is word 200000.
    // Its own gloss there shows that no line was merged into another.
    EXPECT_EQ(testing::rowsOf(Dictionary::open(output).sensesOf(u"%1"_s.arg(kEtymologies), u"0"_s),
                              {"MEANING"}),
              QStringList{u"anlam %1"_s.arg(kEtymologies)});
}

TEST(HostileJsonLines, ValidJsonBeyondTheParsersRangeIsRead) {
    // 1e999 and -1e400 lie beyond a double, whose largest value is about 1.8e308, and
    // 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit integer
    // holds. The third line puts such a number into a field that the importer itself reads. The
    // last one mixes lone surrogates with a proper pair.
    const QByteArray lines =
        R"({"word": "bir", "lang_code": "tr", "pos": "num", "n": 1e999, "senses": [{"glosses": ["sayı"]}]})"
        "\n"
        R"({"word": "iki", "lang_code": "tr", "pos": "num", "n": [18446744073709551616, -1e400, 123456789012345678901234567890.5], "senses": [{"glosses": ["sayı"]}]})"
        "\n"
        R"({"word": "üç", "lang_code": "tr", "pos": "num", "etymology_number": 18446744073709551616, "senses": [{"glosses": ["sayı"]}]})"
        "\n"
        R"({"word": "dört", "lang_code": "tr", "pos": "num", "x": "\udc00 \ud83d\ude00", "senses": [{"glosses": ["a\ud800b \ud83d\ude00"]}]})"
        "\n";
    const testing::JsonLinesFolder folder;
    const QString output = folder.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({folder.write(u"in.jsonl"_s, lines), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"4 words"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"2 escapes of a lone UTF-16 surrogate read as U+FFFD"_s))
        << run.out.toStdString();
    EXPECT_EQ(testing::rowsOf(Dictionary::open(output).sensesOf(u"4"_s, u"0"_s), {"MEANING"}),
              QStringList{u"a\uFFFDb 😀"_s});
}

TEST(HostileJsonLines, WhatIsNotJsonStaysAnErrorWithItsPlace) {
    // Repair must not turn these into valid lines. They hold an exponent without digits, a leading
    // zero, a minus alone, an unknown escape and an escape of three digits. The last two also hold
    // something that repair does replace, next to an error that it must leave.
    const char* const broken[] = {
        R"({"word": "bir", "n": 1e})",    R"({"word": "bir", "n": 01})",
        R"({"word": "bir", "n": -})",     R"({"word": "bir\x"})",
        R"({"word": "bir\ud80"})",        R"({"word": "bir", "n": 1e999)",
        R"({"word": "\udc00", "n": 1e})",
    };
    const QByteArray good =
        R"({"word": "kalem", "lang_code": "tr", "senses": [{"glosses": ["yazı aracı"]}]})"
        "\n";
    for (const char* line : broken) {
        const testing::JsonLinesFolder folder;
        const ToolRun run = runTool(
            {folder.write(u"in.jsonl"_s, good + line + "\n"), folder.filePath(u"out.mdb"_s)});
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_TRUE(run.err.contains(u"in.jsonl:2: not valid JSON"_s))
            << line << ": " << run.err.toStdString();
        // Neither an output nor a temporary file may be left beside the input.
        EXPECT_EQ(folder.files(), QStringList{u"in.jsonl"_s}) << line;
    }
}

TEST(HostileJsonLines, RepairKeepsTheLineByteForByteButWhatItReplaces) {
    const std::string line = R"({"a": "1e999 \ud800", "b": 1e999, "c": -12, "d": "\\udc00"})";
    const wiktextract::RepairedLine repaired = wiktextract::repairedJson(line);
    EXPECT_EQ(repaired.text, R"({"a": "1e999 \ufffd", "b": 0.0  , "c": -12, "d": "\\udc00"})");
    EXPECT_EQ(repaired.surrogates, 1);
    EXPECT_EQ(repaired.bigNumbers, 1);
}

TEST(HostileJsonLines, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const QByteArray lines =
        "\xef\xbb\xbf"
        R"({"word": "kalem", "lang_code": "tr", "senses": [{"glosses": ["yazı aracı"]}]})"
        "\n";
    const testing::JsonLinesFolder folder;
    const QString output = folder.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({folder.write(u"in.jsonl"_s, lines), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(testing::rowsOf(Dictionary::open(output).sensesOf(u"1"_s, u"0"_s), {"MEANING"}),
              QStringList{u"yazı aracı"_s});
}

TEST(HostileStardictHeader, NumbersAreDigitsAndNothingElse) {
    // These are four lines, so wordcount stands on the fifth, which the expected "w.ifo:5: " below
    // relies on.
    const QByteArray start =
        "StarDict's dict ifo file\nversion=2.4.2\nbookname=b\nidxfilesize=10\n";
    const struct {
        // The first value gives its length of 6, because a plain literal would end at the zero
        // byte and leave "10", which is valid. The value of twenty nines is all digits but does
        // not fit into 64 bits, and is refused with the same words.
        QByteArray value;
        const char* message;  // empty: read
    } cases[] = {
        {QByteArray("10\0xyz", 6), "wordcount \"10\\x00xyz\" is not a whole number"},
        {"10 xyz", "wordcount \"10 xyz\" is not a whole number"},
        {"+10", "wordcount \"+10\" is not a whole number"},
        {"0x10", "wordcount \"0x10\" is not a whole number"},
        {"99999999999999999999", "is not a whole number"},
        {"", "wordcount \"\" is not a whole number"},
        {"10", ""},
    };
    for (const auto& c : cases) {
        const QByteArray header = start + "wordcount=" + c.value + "\n";
        const auto failure = failureOf([&] { stardict::parseHeader(header, u"w.ifo"_s); });
        if (*c.message == '\0') {
            EXPECT_FALSE(failure) << failure->what();
        } else {
            ASSERT_TRUE(failure) << c.message;
            // what() is a C string, which a raw zero byte would end early. The first row therefore
            // expects that byte spelled out as \x00, with the xyz behind it still visible.
            EXPECT_TRUE(std::string_view(failure->what()).find(c.message) != std::string::npos)
                << failure->what();
            EXPECT_TRUE(std::string_view(failure->what()).starts_with("w.ifo:5: "))
                << failure->what();
        }
    }
}

// Control characters but tab and line feed: an entry whose headword holds one is left
// out, and they are removed from the senses (with the spaces that would stand doubled or
// at an end), in every format; the summary counts both.
const QString kControlNote =
    u"control characters: 1 entries left out for their headword, 3 removed from senses"_s;

TEST(HostileControlCharacters, DictdLeavesOutTheHeadwordAndCleansTheSense) {
    // The second sense holds the three that the note counts: U+0000, U+007F and U+0001. Without
    // them "yazı" is followed by two spaces, which become one, "def" and "teri" close up, and the
    // space at the end goes.
    const testing::DictdFixture fixture({{u"ka\u0001lem"_s, u"yazı aracı"_s},
                                         {u"defter"_s, u"yazı \u0000 def\u007fteri \u0001"_s}});
    const QString output = fixture.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({fixture.indexPath(), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(kControlNote)) << run.out.toStdString();
    EXPECT_EQ(wordsOf(output), (QStringList{u"defter"_s, u"1|||yazı defteri|"_s}));
}

TEST(HostileControlCharacters, StardictLeavesOutTheHeadwordAndCleansTheSense) {
    using testing::field;
    // A hex escape takes in every hex digit that follows it, so each one here stands before a
    // letter beyond f, a space or the end of the literal.
    const testing::StardictFixture fixture({{"ka\x01lem", field('m', "yazı aracı")},
                                            {"defter", field('m', "yazı \x01 def\x7fteri \x1b")}});
    const QString output = fixture.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({fixture.headerPath(), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(kControlNote)) << run.out.toStdString();
    EXPECT_EQ(wordsOf(output), (QStringList{u"defter"_s, u"1|||yazı defteri|"_s}));
}

TEST(HostileControlCharacters, JsonLinesLeavesOutTheWordAndCleansTheSense) {
    // In a raw string the escapes reach the importer as written, and the control characters arise
    // only when the JSON is parsed. Two are in the gloss and one is in the example, so the count
    // of 3 covers both fields.
    const QByteArray lines =
        R"({"word": "ka\u0001lem", "lang_code": "tr", "senses": [{"glosses": ["yazı aracı"]}]})"
        "\n"
        R"({"word": "defter", "lang_code": "tr", "senses": [{"glosses": ["yazı \u0000 def\u007fteri"], "examples": [{"text": "bir defter \u0007"}]}]})"
        "\n";
    const testing::JsonLinesFolder folder;
    const QString output = folder.filePath(u"out.mdb"_s);
    const ToolRun run = runTool({folder.write(u"in.jsonl"_s, lines), output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(kControlNote)) << run.out.toStdString();
    // The word left out takes no number: defter, from the second line, is word 1.
    EXPECT_EQ(
        testing::rowsOf(Dictionary::open(output).sensesOf(u"1"_s, u"0"_s), {"MEANING", "CÜMLE"}),
        QStringList{u"yazı defteri|bir defter"_s});
}

}  // namespace
}  // namespace kelamor
