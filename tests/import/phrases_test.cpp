// Phrases and forms inside a FreeDict entry's senses, and the case rules of headwords,
// as tables of cases in our own words.
#include "import/dictd/phrases.h"
#include "import/dictd/entry_text.h"
#include "import/headword_case.h"
#include "support/printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

const QString kHeadwords[] = {u"walk"_s, u"a"_s,    u"the"_s, u"on"_s,     u"out"_s, u"in"_s,
                              u"air"_s,  u"long"_s, u"of"_s,  u"we"_s,     u"are"_s, u"time"_s,
                              u"it"_s,   u"rock"_s, u"up"_s,  u"slowly"_s, u"off"_s};

// The headword's senses, then each phrase with its senses, as "number|context|meaning".
QStringList phrased(const QString& text, dictd::PhraseStarts starts) {
    const dictd::Vocabulary vocabulary(kHeadwords);
    const dictd::Entry entry = dictd::mapEntry(u"walk"_s, text);
    const dictd::PhrasedSenses split =
        dictd::splitPhrases(u"walk"_s, entry.senses, vocabulary, starts);
    QStringList rows;
    const auto add = [&](const std::vector<dictd::Sense>& senses) {
        for (const dictd::Sense& sense : senses) {
            rows << QString::number(sense.number) + u'|' + sense.context + u'|' + sense.meaning;
        }
    };
    add(split.own);
    for (const dictd::Phrase& phrase : split.phrases) {
        rows << u"= "_s + phrase.text;
        add(phrase.senses);
    }
    return rows;
}

TEST(Phrases, TakenOutOfSensesByTheDictionarysOwnWords) {
    struct Case {
        QString text;
        dictd::PhraseStarts starts;
        QStringList rows;
    };
    using enum dictd::PhraseStarts;
    const Case cases[] = {
        // Each phrase with its translation; the numbered senses after one are its own.
        {u"1. yürümek\n2. (asker.) yürüyüş yapmak. walk out çıkıp gitmek. walk on air "
         "havalara uçmak\n3. sevinmek"_s,
         AfterFullStops,
         {u"1||yürümek"_s, u"2|asker.|yürüyüş yapmak"_s, u"= walk out"_s, u"1||çıkıp gitmek"_s,
          u"= walk on air"_s, u"1||havalara uçmak"_s, u"2||sevinmek"_s}},
        // Labels before a translation are its own; a form with -s is the word's.
        {u"yürüyüş. a long walk (k. dili) uzun yol. walks of rocks taşlı yol"_s,
         AfterFullStops,
         {u"1||yürüyüş"_s, u"= a long walk"_s, u"1|k. dili|uzun yol"_s, u"= walks of rocks"_s,
          u"1||taşlı yol"_s}},
        // A sentence of the dictionary's words is an example, not a phrase; so is a run
        // without the headword, and one with nothing after it.
        {u"yürümek. We are walking out of time. Vaktimiz daralıyor. on the air yayında. "
         "walk out"_s,
         AfterFullStops,
         {u"1||yürümek. We are walking out of time. Vaktimiz daralıyor. on the air yayında. "
          "walk out"_s}},
        // After a bracket, or at the headword itself, only where the dictionary lists
        // phrases; a run ending in a comma or before a reference is no phrase.
        {u"yürümek (yavaş) walk slowly ağır ağır yürümek walk it off yürüyerek geçirmek"_s,
         Anywhere,
         {u"1||yürümek (yavaş)"_s, u"= walk slowly"_s, u"1||ağır ağır yürümek"_s,
          u"= walk it off"_s, u"1||yürüyerek geçirmek"_s}},
        {u"yürümek (yavaş) walk slowly ağır ağır yürümek"_s,
         AfterFullStops,
         {u"1||yürümek (yavaş) walk slowly ağır ağır yürümek"_s}},
        {u"yürümek (not) walk in, the air (1.1)"_s,
         Anywhere,
         {u"1||yürümek (not) walk in, the air (1.1)"_s}},
        // A phrase listed twice is one entry.
        {u"1. yürümek. walk out çıkmak. walk on air uçmak\n2. sevinmek. walk out terk etmek"_s,
         AfterFullStops,
         {u"1||yürümek"_s, u"= walk out"_s, u"1||çıkmak"_s, u"2||terk etmek"_s, u"= walk on air"_s,
          u"1||uçmak"_s, u"2||sevinmek"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(phrased(c.text, c.starts), c.rows) << c.text.toStdString();
    }
}

TEST(Phrases, FormsNotesAreToldFromLabels) {
    const dictd::Vocabulary vocabulary(kHeadwords);
    const importer::TextSet labels{u"mat."_s, u"rock"_s};
    struct Case {
        QString group;
        bool forms;
    };
    const Case cases[] = {
        {u"walk, walk'ing"_s, true}, {u"-ed, -ing veya -led"_s, true},
        {u"ter, time"_s, true},      {u"walked"_s, false},
        {u"mat."_s, false},          {u"rock"_s, false},
        {u"bir yerde"_s, false},     {u"ter"_s, false},
        {u"Out"_s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dictd::isFormsNote(c.group, vocabulary, labels), c.forms)
            << c.group.toStdString();
    }
}

TEST(EntryText, ALabelSplicedIntoAWordIsText) {
    EXPECT_EQ(dictd::senseOf(1, u"(kıs.)a gezi"_s).meaning, u"(kıs.)a gezi"_s);
    EXPECT_EQ(dictd::senseOf(1, u"(müz.), nağme"_s).context, u"müz."_s);
}

TEST(HeadwordCase, CapitalsOfAnotherLanguageAreStoredInLowerCase) {
    struct Case {
        std::vector<QString> headwords;
        std::optional<CaseRules> given;
        QString headword;
        QString stored;
    };
    const Case cases[] = {
        {{u"MAISON"_s, u"FAIRE"_s, u"Paris"_s}, std::nullopt, u"FAIRE"_s, u"faire"_s},
        {{u"MAISON"_s, u"FAIRE"_s, u"Paris"_s}, std::nullopt, u"Paris"_s, u"Paris"_s},
        // A Turkish letter anywhere keeps Turkish rules, and the spelling as it is.
        {{u"KIŞ"_s, u"BİR"_s, u"IRMAK"_s}, std::nullopt, u"IRMAK"_s, u"IRMAK"_s},
        {{u"MAISON"_s, u"FAIRE"_s}, CaseRules::Turkish, u"FAIRE"_s, u"FAIRE"_s},
        {{u"IRMAK"_s, u"DERE"_s}, CaseRules::Other, u"IRMAK"_s, u"irmak"_s},
        // Mostly lower case: nothing changes.
        {{u"maison"_s, u"faire"_s, u"TGV"_s}, std::nullopt, u"TGV"_s, u"TGV"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeadwordCase(c.headwords, c.given).stored(c.headword), c.stored)
            << c.headword.toStdString();
    }
    EXPECT_EQ(caseRulesOf(u"tr"_s), CaseRules::Turkish);
    EXPECT_EQ(caseRulesOf(u"fr"_s), CaseRules::Other);
    EXPECT_EQ(caseRulesOf(u""_s), std::nullopt);
}

}  // namespace
}  // namespace kelamor
