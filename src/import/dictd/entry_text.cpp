// Header, sense and label rules for dictd entry texts.
#include "import/dictd/entry_text.h"

#include "platform/turkish_order.h"

#include <QStringList>

#include <optional>

namespace kelamor::dictd {

namespace {

// A label longer than this is a remark in brackets, not a label, and stays in the
// meaning: "(tıb.)" and "(k. dili)" are labels, "(in the plural, when ...)" is not.
constexpr qsizetype kMaxLabelWords = 3;

// The line without a pronunciation at its end, "/.../" or "[...]".
QStringView withoutPronunciation(QStringView line) {
    line = line.trimmed();
    if (line.size() < 2) {
        return line;
    }
    const QChar last = line.back();
    const QChar open = last == u'/' ? u'/' : last == u']' ? u'[' : QChar();
    if (open.isNull()) {
        return line;
    }
    const qsizetype start = line.lastIndexOf(open, line.size() - 2);
    return start < 0 ? line : line.first(start).trimmed();
}

// The letters and digits of a text, case folded with the Turkish dotted and dotless i
// taken as one letter: index headwords are often written in a simplified form
// ("coition coitus" for "coition, coitus", "ingiltere" for "İngiltere").
QString looseKey(QStringView text) {
    const QString folded = TurkishOrder::lowerCase(text).toCaseFolded();
    QString key;
    key.reserve(folded.size());
    for (const QChar c : folded) {
        if (c == u'ı') {
            key += u'i';
        } else if (c.isLetterOrNumber()) {
            key += c;
        }
    }
    return key;
}

bool spellsHeadword(QStringView line, const QString& headword) {
    if (line == headword) {
        return true;
    }
    const QString key = looseKey(headword);
    return !key.isEmpty() && key == looseKey(line);
}

// Turkish rules first (İ with i, I with ı), then the default ones for the English
// dictionaries, where "I" is the capital of "i".
bool differsOnlyByCase(QStringView a, QStringView b) {
    return TurkishOrder::lowerCase(a) == TurkishOrder::lowerCase(b) ||
           a.toString().toLower() == b.toString().toLower();
}

// Where sense `number`'s marker ("n." and a space) stands at or after `from`, and where
// its text begins. A marker follows whitespace; `atLineStart` asks for one that begins
// a line, after nothing but spaces and tabs.
struct Marker {
    qsizetype at;
    qsizetype textStart;
};

bool isLineStart(QStringView text, qsizetype at) {
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (text[i] == u'\n') {
            return true;
        }
        if (text[i] != u' ' && text[i] != u'\t') {
            return false;
        }
    }
    return true;
}

std::optional<Marker> findMarker(QStringView text, qsizetype from, int number, bool atLineStart) {
    const QString digits = QString::number(number) + u'.';
    for (qsizetype at = text.indexOf(digits, from); at >= 0; at = text.indexOf(digits, at + 1)) {
        const qsizetype after = at + digits.size();
        const bool spaceBefore = at == 0 || text[at - 1].isSpace();
        const bool spaceAfter = after == text.size() || text[after].isSpace();
        if (spaceBefore && spaceAfter && (!atLineStart || isLineStart(text, at))) {
            return Marker{at, after};
        }
    }
    return std::nullopt;
}

Sense makeSense(int number, QStringView raw) {
    const QString text = raw.toString().simplified();
    QStringList labels;
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u'(') {
        const qsizetype close = text.indexOf(u')', pos);
        if (close < 0) {
            break;
        }
        const QString label = text.sliced(pos + 1, close - pos - 1).trimmed();
        if (label.isEmpty() || label.contains(u'(') || label.count(u' ') + 1 > kMaxLabelWords) {
            break;
        }
        labels << label;
        pos = close + 1;
        while (pos < text.size() && (text[pos] == u' ' || text[pos] == u',' || text[pos] == u';')) {
            ++pos;
        }
    }
    if (labels.isEmpty() || pos == text.size()) {
        return Sense{number, QString(), text};
    }
    return Sense{number, labels.join(QStringLiteral(", ")), text.sliced(pos)};
}

std::vector<Sense> splitSenses(QStringView body) {
    body = body.trimmed();
    if (body.isEmpty()) {
        return {};
    }
    const std::optional<Marker> first = findMarker(body, 0, 1, true);
    if (!first || first->at != 0) {
        return {makeSense(1, body)};
    }
    // Senses on lines of their own are split at line starts only, so that a number
    // inside a sense ("7., 8. ve 9. sınıflar") is not taken for the next sense.
    const bool onOwnLines = findMarker(body, 0, 2, true).has_value();
    std::vector<Sense> senses;
    int number = 1;
    qsizetype start = first->textStart;
    for (;;) {
        const std::optional<Marker> next = findMarker(body, start, number + 1, onOwnLines);
        const qsizetype end = next ? next->at : body.size();
        senses.push_back(makeSense(number, body.sliced(start, end - start)));
        if (!next) {
            return senses;
        }
        ++number;
        start = next->textStart;
    }
}

}  // namespace

bool isMetadataHeadword(QStringView headword) {
    return headword.startsWith(u"00-database-") || headword.startsWith(u"00database");
}

Entry mapEntry(const QString& headword, QStringView text) {
    Entry entry{headword, {}};
    const qsizetype firstBreak = text.indexOf(u'\n');
    const QStringView firstLine = firstBreak < 0 ? text : text.first(firstBreak);
    const QStringView spelling = withoutPronunciation(firstLine);
    QStringView body = text;
    if (spellsHeadword(spelling, headword)) {
        body = firstBreak < 0 ? QStringView() : text.sliced(firstBreak + 1);
        if (spelling != headword && differsOnlyByCase(spelling, headword)) {
            entry.headword = spelling.toString();
        }
    }
    entry.senses = splitSenses(body);
    return entry;
}

}  // namespace kelamor::dictd
