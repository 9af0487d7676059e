// The root finder over a few hundred inflected and derived forms of ordinary Turkish:
// the right headword must come first for nearly all of them, with and without the
// dictionary's parts of speech, and among the candidates when typed without Turkish
// letters.
#include "roots/root_finder.h"
#include "roots_fixture.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kelamor {
namespace {

using roots::RootFinder;
using testing::headwordsOf;

QString plainTyped(QString text) {
    const std::pair<char16_t, char16_t> marks[] = {{u'ç', u'c'}, {u'ğ', u'g'}, {u'ı', u'i'},
                                                   {u'ö', u'o'}, {u'ş', u's'}, {u'ü', u'u'}};
    for (const auto& [turkish, plain] : marks) {
        text.replace(QChar(turkish), QChar(plain));
    }
    return text;
}

enum class Needed { First, AmongCandidates };

// The share of the table's forms whose headword the finder gives as asked; the misses
// are printed.
double shareFound(const Dictionary& dictionary, bool typedPlain, Needed needed) {
    const RootFinder finder(dictionary);
    const auto lines = testing::tableLines(QStringLiteral("inflected_forms.tsv"));
    int found = 0;
    for (const QStringList& fields : lines) {
        const QString form = typedPlain ? plainTyped(fields.value(0)) : fields.value(0);
        const QStringList headwords = headwordsOf(finder.find(form));
        const bool ok = needed == Needed::First ? headwords.value(0) == fields.value(1)
                                                : headwords.contains(fields.value(1));
        if (ok) {
            ++found;
        } else {
            std::cout << "  missed: " << form.toStdString() << " -> "
                      << fields.value(1).toStdString() << ", got "
                      << headwords.join(u", ").toStdString() << '\n';
        }
    }
    return static_cast<double>(found) / static_cast<double>(lines.size());
}

TEST(RootCoverage, TheRightHeadwordComesFirstForNearlyEveryForm) {
    EXPECT_GE(shareFound(testing::sharedRootsDictionary(), false, Needed::First), 0.95);
}

TEST(RootCoverage, ADictionaryWithoutPartsOfSpeechStillFindsNearlyEveryRootFirst) {
    const auto fixture = testing::rootsDictionary(testing::WithClasses::No);
    const Dictionary dictionary = Dictionary::open(fixture.path());
    EXPECT_GE(shareFound(dictionary, false, Needed::First), 0.90);
}

TEST(RootCoverage, TypedWithoutTurkishLettersTheRootIsAmongTheCandidates) {
    EXPECT_GE(shareFound(testing::sharedRootsDictionary(), true, Needed::AmongCandidates), 0.95);
}

}  // namespace
}  // namespace kelamor
