// The clean-up of a typed word before the root finder reads it.
#include "roots/typed_form.h"

#include "roots/letters.h"

#include <QRegularExpression>

#include <algorithm>

namespace kelamor::roots {

namespace {

bool isApostrophe(QChar c) {
    return c == u'\'' || c == u'\u2019' || c == u'\u02BC' || c == u'\u2018' || c == u'`';
}

// The typed text without what surrounds the word: spaces, quotes, brackets, the
// punctuation of a sentence.
QStringView trimmedWord(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && !text[first].isLetter()) {
        ++first;
    }
    while (last > first && !text[last - 1].isLetter()) {
        --last;
    }
    return text.sliced(first, last - first);
}

// "geldi mi", "geliyor musun": the question particle written apart, as it should be,
// joined to its word as the finder reads it.
QString withParticleJoined(QStringView word) {
    const qsizetype space = word.lastIndexOf(u' ');
    if (space <= 0) {
        return word.toString();
    }
    const QStringView particle = word.sliced(space + 1);
    static const QRegularExpression kParticle(
        QStringLiteral("^[mM][ıiuüIİUÜ](y[ıiuü][mz]|s[ıiuü]n([ıiuü]z)?|yd[ıiuü]|ym[ıiuü]ş)?$"));
    if (!kParticle.match(particle).hasMatch() || word.left(space).contains(u' ')) {
        return word.toString();
    }
    return word.left(space).toString() + particle.toString();
}

}  // namespace

std::optional<TypedForm> typedFormOf(const QString& typed) {
    // A quick bound before any work that grows with the text.
    if (typed.size() > 4 * kLongestWord) {
        const QStringView trimmed = QStringView(typed).trimmed();
        if (trimmed.size() > 4 * kLongestWord) {
            return std::nullopt;
        }
    }
    const QString nfc = typed.normalized(QString::NormalizationForm_C);
    const QStringView word = trimmedWord(nfc);
    if (word.isEmpty() || word.size() > kLongestWord) {
        return std::nullopt;
    }
    // A number with its suffixes (1990'da, 3'üncü) is no form of a headword.
    const QStringView before = QStringView(nfc).left(word.data() - nfc.constData());
    const auto isDigit = [](QChar c) { return c.isDigit(); };
    if (std::any_of(before.begin(), before.end(), isDigit) ||
        std::any_of(word.begin(), word.end(), isDigit)) {
        return std::nullopt;
    }
    TypedForm form;
    form.text = word.toString().simplified();
    QString joined = withParticleJoined(form.text);
    const qsizetype apostrophe = [&] {
        for (qsizetype i = 0; i < joined.size(); ++i) {
            if (isApostrophe(joined[i])) {
                return i;
            }
        }
        return qsizetype{-1};
    }();
    if (apostrophe > 0) {
        joined.remove(apostrophe, 1);
        form.word.apostrophe = static_cast<std::size_t>(apostrophe);
    }
    std::optional<std::string> letters = lettersOf(joined);
    if (!letters) {
        return std::nullopt;
    }
    form.word.letters = std::move(*letters);
    if (form.word.apostrophe != std::string::npos) {
        // The letters count as the text did, but for the dot that İ may leave.
        form.word.apostrophe = std::min(form.word.apostrophe, form.word.letters.size());
    }
    // Typed without Turkish letters: none but the ı that Turkish lower case makes of I.
    form.word.plain = std::none_of(joined.begin(), joined.end(), [](QChar c) {
        return QStringView(u"çğıöşüÇĞİÖŞÜ").contains(c);
    });
    return form;
}

}  // namespace kelamor::roots
