// Header, sense and label rules for dictd entry texts.
#include "import/dictd/entry_text.h"

#include "platform/turkish_order.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace kelamor::dictd {

namespace {

// A label longer than this is a remark in brackets, not a label, and stays in the
// meaning: "(tıb.)" and "(k. dili)" are labels, "(in the plural, when ...)" is not.
constexpr qsizetype kMaxLabelWords = 3;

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

// A label stands apart from what follows it: "(kıs.)a gezi" is a word that a label's
// abbreviation was spliced into, not a label.
bool endsLabel(const QString& text, qsizetype after) {
    return after == text.size() || text[after].isSpace() || text[after] == u',' ||
           text[after] == u';';
}

// Runs of spaces and tabs as one space; with TextShape::Lines each line so, without the
// blank lines, the lines joined by line breaks. One pass with no text per line: a
// text of millions of short lines (an HTML field of many paragraphs) stays quick.
QString collapsed(QStringView raw, TextShape shape) {
    if (shape == TextShape::Wrapped) {
        return raw.toString().simplified();
    }
    // Every character written stands for one of the raw text or more: the text fits.
    QString text(raw.size(), Qt::Uninitialized);
    QChar* const begin = text.data();
    QChar* out = begin;
    const auto lineStarted = [&] { return out != begin && out[-1] != u'\n'; };
    bool space = false;  // spaces since the line's last other character
    for (const QChar c : raw) {
        if (c == u'\n') {
            if (lineStarted()) {
                *out++ = u'\n';
            }
            space = false;
        } else if (c.isSpace()) {
            space = true;
        } else {
            if (space && lineStarted()) {
                *out++ = u' ';
            }
            space = false;
            *out++ = c;
        }
    }
    if (out != begin && out[-1] == u'\n') {
        --out;
    }
    text.truncate(out - begin);
    return text;
}

// The header line without its tag: a trailing "<...>" after a space, holding no
// brackets or slashes (a pronunciation may hold markup such as "<sup>").
QStringView withoutTag(QStringView line, QString& tag) {
    if (!line.endsWith(u'>')) {
        return line;
    }
    const qsizetype open = line.lastIndexOf(u'<');
    if (open <= 0 || !line[open - 1].isSpace()) {
        return line;
    }
    const QStringView inside = line.sliced(open + 1, line.size() - open - 2);
    if (inside.contains(u'/') || inside.contains(u'<')) {
        return line;
    }
    tag = inside.trimmed().toString();
    return line.first(open).trimmed();
}

// A sense number in the text: "n." after whitespace or at the start, before whitespace
// or at the end.
struct Marker {
    qsizetype at;         // where its digits begin
    qsizetype textStart;  // just after its dot
    int number;
    bool startsLine;  // nothing but spaces and tabs before it on its line
    bool endsLine;    // nothing but spaces and tabs after it on its line
    bool afterWord;   // a letter before it, across spaces: "ivme 2.", not "IV, 2."
};

// Longer numbers are years and amounts, never a sense count.
constexpr qsizetype kMaxMarkerDigits = 3;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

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

bool isAfterWord(QStringView text, qsizetype at) {
    qsizetype i = at - 1;
    while (i >= 0 && (text[i] == u' ' || text[i] == u'\t')) {
        --i;
    }
    return i >= 0 && text[i].isLetter();
}

bool isLineEnd(QStringView text, qsizetype at) {
    for (qsizetype i = at; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            return true;
        }
        if (text[i] != u' ' && text[i] != u'\t' && text[i] != u'\r') {
            return false;
        }
    }
    return true;
}

// Numbers end in a dot ("2.") as a rule; long articles number their senses "2°" at the
// starts of lines.
std::vector<Marker> markersOf(QStringView text, QChar endMark = u'.') {
    std::vector<Marker> markers;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]) || (i > 0 && !text[i - 1].isSpace())) {
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        const qsizetype after = end + 1;
        if (end - i <= kMaxMarkerDigits && end < text.size() && text[end] == endMark &&
            (after == text.size() || text[after].isSpace()) &&
            (endMark == u'.' || isLineStart(text, i))) {
            markers.push_back({i, after, text.sliced(i, end - i).toInt(), isLineStart(text, i),
                               isLineEnd(text, after), isAfterWord(text, i)});
        }
        i = end;  // the character at `end` is no digit
    }
    return markers;
}

// The end of the line after the one that holds `at`: the text a number at a line's end
// stands for.
qsizetype endOfNextLine(QStringView text, qsizetype at) {
    const qsizetype lineBreak = text.indexOf(u'\n', at);
    if (lineBreak < 0) {
        return text.size();
    }
    const qsizetype next = text.indexOf(u'\n', lineBreak + 1);
    return next < 0 ? text.size() : next;
}

// Where the text of each sense lies in the body.
struct Part {
    qsizetype textStart;
    qsizetype end;
};

std::vector<Part> partsOf(QStringView body, QChar endMark) {
    const std::vector<Marker> markers = markersOf(body, endMark);
    const bool numbered =
        !markers.empty() && markers.front().at == 0 && markers.front().number == 1;
    // Senses on lines of their own are split at line starts only, so that a number
    // inside a sense ("7., 8. ve 9. sınıflar") is not taken for the next sense.
    const bool onOwnLines =
        numbered && std::any_of(markers.begin(), markers.end(), [](const Marker& m) {
            return m.number == 2 && m.startsLine && !m.endsLine;
        });
    std::vector<Part> parts{{numbered ? markers.front().textStart : 0, body.size()}};
    int senses = 1;      // the count of line-start numbers, or of all on run-together senses
    int within = 1;      // the count of line-end numbers within the current sense
    qsizetype text = 0;  // before this, the line after a line-end number: text
    for (const Marker& m : markers) {
        if (m.at < parts.back().textStart || m.at < text) {
            continue;
        }
        if (numbered && !onOwnLines) {
            if (m.number != senses + 1) {
                continue;
            }
            ++senses;
        } else if (m.endsLine && m.number == within + 1 && (m.startsLine || m.afterWord)) {
            // A number after a comma ends a reference ("Vencesl. IV, 2."), not a sense.
            ++within;
        } else if (onOwnLines && m.startsLine &&
                   (m.number == senses + 1 || (endMark == u'°' && m.number == 1 && senses > 1))) {
            // A long article may number its senses twice over: a summary, then the
            // senses themselves, each from 1°.
            senses = m.number == 1 ? 1 : senses + 1;
            within = 1;
        } else {
            continue;
        }
        parts.back().end = m.at;
        parts.push_back({m.textStart, body.size()});
        if (m.endsLine) {
            text = endOfNextLine(body, m.textStart);
        }
    }
    // A number that would begin an empty sense stays in the text of the sense before.
    std::vector<Part> kept;
    for (const Part& part : parts) {
        if (!body.sliced(part.textStart, part.end - part.textStart).trimmed().isEmpty()) {
            kept.push_back(part);
        } else if (!kept.empty()) {
            kept.back().end = part.end;
        }
    }
    return kept;
}

// Where senses numbered "1°", "2°" begin, when the text is numbered so: the first
// such line (before it, the preamble).
std::optional<qsizetype> degreeNumbering(QStringView body) {
    const std::vector<Marker> markers = markersOf(body, u'°');
    const auto first =
        std::find_if(markers.begin(), markers.end(), [](const Marker& m) { return m.number == 1; });
    if (first == markers.end() ||
        std::none_of(first, markers.end(), [](const Marker& m) { return m.number == 2; })) {
        return std::nullopt;
    }
    return first->at;
}

std::vector<Sense> splitSenses(QStringView body, TextShape shape, QString* preamble) {
    body = body.trimmed();
    QChar endMark = u'.';
    QString before;  // the preamble, when it does not go apart
    if (shape == TextShape::Lines) {
        if (const std::optional<qsizetype> start = degreeNumbering(body)) {
            endMark = u'°';
            before = collapsed(body.first(*start), shape);
            body = body.sliced(*start);
            if (preamble != nullptr && !before.contains(u'\n')) {
                *preamble = std::exchange(before, QString());
            }
        }
    }
    std::vector<Sense> senses;
    int number = 0;
    for (const Part& part : partsOf(body, endMark)) {
        QString text = body.sliced(part.textStart, part.end - part.textStart).toString();
        if (number == 0 && !before.isEmpty()) {
            text = before + u'\n' + text;
        }
        senses.push_back(senseOf(++number, text, shape));
    }
    return senses;
}

// The header's spelling in a line without its tag: the line itself, or what stands
// before its pronunciations. Pronunciations begin at a slash after a space ("/.../",
// "//...//", several in a row, or one that holds a stray slash) and end the line with a
// slash; the older form is a trailing "[...]" or "/.../" right after the word.
std::optional<QStringView> spellingOf(QStringView line, const QString& headword) {
    if (spellsHeadword(line, headword)) {
        return line;
    }
    const QChar last = line.isEmpty() ? QChar() : line.back();
    if (last == u'/') {
        // The key of the text before each slash grows by the key of the piece since the
        // slash before, so that a line of many slashes is folded once, not once a slash;
        // once it is no longer the start of the headword's key, no later slash can do.
        const QString wanted = looseKey(headword);
        QString keyBefore;
        qsizetype keyed = 0;
        for (qsizetype at = line.indexOf(u'/'); at > 0 && at < line.size() - 1;
             at = line.indexOf(u'/', at + 1)) {
            keyBefore += looseKey(line.sliced(keyed, at - keyed));
            keyed = at;
            if (!line[at - 1].isSpace()) {
                continue;
            }
            const QStringView before = line.first(at).trimmed();
            if (before == headword || (!wanted.isEmpty() && keyBefore == wanted)) {
                return before;
            }
            if (!wanted.startsWith(keyBefore)) {
                break;
            }
        }
    }
    if (last == u'/' || last == u']') {
        const qsizetype open = line.lastIndexOf(last == u'/' ? u'/' : u'[', line.size() - 2);
        const QStringView before = open < 0 ? QStringView() : line.first(open).trimmed();
        if (open >= 0 && spellsHeadword(before, headword)) {
            return before;
        }
    }
    return std::nullopt;
}

struct Header {
    QString spelling;
    QString tag;
    qsizetype bodyStart = 0;  // where the text after the header begins
};

std::optional<Header> headerOf(QStringView line, const QString& headword) {
    QString tag;
    const std::optional<QStringView> spelling =
        spellingOf(withoutTag(line.trimmed(), tag), headword);
    if (!spelling) {
        return std::nullopt;
    }
    return Header{spelling->toString(), tag};
}

std::optional<Header> readHeader(QStringView text, const QString& headword) {
    const qsizetype firstBreak = text.indexOf(u'\n');
    const QStringView firstLine = firstBreak < 0 ? text : text.first(firstBreak);
    if (std::optional<Header> header = headerOf(firstLine, headword)) {
        header->bodyStart = firstBreak < 0 ? text.size() : firstBreak + 1;
        return header;
    }
    // A pronunciation that a line break cuts in two ("kalem //kaˈl" / "em// <n>").
    const QStringView trimmed = firstLine.trimmed();
    if (firstBreak < 0 || trimmed.endsWith(u'/') || trimmed.endsWith(u'>') ||
        !(trimmed.contains(u" /") || trimmed.contains(u"\t/"))) {
        return std::nullopt;
    }
    const qsizetype secondBreak = text.indexOf(u'\n', firstBreak + 1);
    const qsizetype secondEnd = secondBreak < 0 ? text.size() : secondBreak;
    const QString joined =
        firstLine.toString() + text.sliced(firstBreak + 1, secondEnd - firstBreak - 1).toString();
    std::optional<Header> header = headerOf(joined, headword);
    if (header) {
        header->bodyStart = secondBreak < 0 ? text.size() : secondBreak + 1;
    }
    return header;
}

}  // namespace

Sense senseOf(int number, QStringView raw, TextShape shape) {
    const QString text = collapsed(raw, shape);
    QStringList labels;
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u'(') {
        const qsizetype close = text.indexOf(u')', pos);
        if (close < 0 || !endsLabel(text, close + 1)) {
            break;
        }
        const QString label = text.sliced(pos + 1, close - pos - 1).simplified();
        if (label.isEmpty() || label.contains(u'(') || label.count(u' ') + 1 > kMaxLabelWords) {
            break;
        }
        labels << label;
        pos = close + 1;
        while (pos < text.size() &&
               (text[pos].isSpace() || text[pos] == u',' || text[pos] == u';')) {
            ++pos;
        }
    }
    if (labels.isEmpty() || pos == text.size()) {
        return Sense{number, QString(), text, {}};
    }
    return Sense{number, labels.join(QStringLiteral(", ")), text.sliced(pos), labels};
}

bool isMetadataHeadword(QStringView headword) {
    return headword.startsWith(u"00-database-") || headword.startsWith(u"00database");
}

Entry mapEntry(const QString& headword, QStringView text, TextShape shape, QString* preamble) {
    Entry entry{headword, {}, {}};
    QStringView body = text;
    if (const std::optional<Header> header = readHeader(text, headword)) {
        body = text.sliced(header->bodyStart);
        entry.tag = header->tag;
        if (header->spelling != headword && differsOnlyByCase(header->spelling, headword)) {
            entry.headword = header->spelling;
        }
    }
    entry.senses = splitSenses(body, shape, preamble);
    return entry;
}

}  // namespace kelamor::dictd
