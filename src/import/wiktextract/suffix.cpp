// Comparing the headword with its accusative letter by letter.
#include "import/wiktextract/suffix.h"

namespace kelamor::wiktextract {

namespace {

bool isVowel(QChar c) {
    return QStringView(u"aeıioöuüâîûAEIİOÖUÜÂÎÛ").contains(c);
}

bool isApostrophe(QChar c) {
    return c == u'\'' || c == u'\u2019';
}

// How many letters an ending may change or drop of the headword before it: a softened
// final consonant (tarak, tarağı), a dropped vowel (akıl, aklı).
constexpr qsizetype kMostChanged = 2;

}  // namespace

QString accusativeSuffix(QStringView headword, QStringView accusative) {
    if (headword.isEmpty() || accusative.size() <= headword.size() - kMostChanged ||
        headword.contains(u' ') || accusative.contains(u' ')) {
        return {};
    }
    qsizetype common = 0;
    while (common < headword.size() && common < accusative.size() &&
           headword[common] == accusative[common]) {
        ++common;
    }
    const qsizetype last = headword.size() - 1;
    if (common == accusative.size() || common < last - 1 || common == 0) {
        return {};
    }
    qsizetype start = common;
    if (common == headword.size() && isApostrophe(accusative[common])) {
        // A proper noun keeps its spelling: the note is the ending after the apostrophe.
        start = common + 1;
    } else if (common == headword.size()) {
        // The whole headword is kept: its last letter opens the note after a consonant.
        start = isVowel(headword[last]) ? common : last;
    } else if (common < last) {
        // A vowel dropped before the last letter: the note starts at the letter before it.
        start = common - 1;
    }
    return accusative.sliced(start).toString();
}

}  // namespace kelamor::wiktextract
