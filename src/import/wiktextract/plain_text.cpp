// A one-pass scanner over the text: markup starts with one of a few characters, so most
// texts take the quick way and are only decoded and collapsed.
#include "import/wiktextract/plain_text.h"

#include <QStringView>

namespace kelamor::wiktextract {

namespace {

constexpr QStringView kDroppedNamespaces[] = {u"kategori", u"category", u"dosya",
                                              u"file",     u"image",    u"resim"};

// The index just past the `close` that matches the `open` at `from`, nested pairs
// counted; -1 when there is none.
qsizetype matchingEnd(QStringView text, qsizetype from, QStringView open, QStringView close) {
    int depth = 0;
    qsizetype i = from;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        if (rest.startsWith(open)) {
            ++depth;
            i += open.size();
        } else if (rest.startsWith(close)) {
            --depth;
            i += close.size();
            if (depth == 0) {
                return i;
            }
        } else {
            ++i;
        }
    }
    return -1;
}

// The character an HTML character reference stands for (`text` starts at its '&'),
// and the length of the reference; a length of 0 when it is none.
std::pair<QString, qsizetype> characterReference(QStringView text) {
    const qsizetype semicolon = text.left(12).indexOf(u';');
    if (semicolon < 2) {
        return {{}, 0};
    }
    const QStringView name = text.sliced(1, semicolon - 1);
    const qsizetype length = semicolon + 1;
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return {{}, 0};
        }
        const char32_t character = code;
        return {QString::fromUcs4(&character, 1), length};
    }
    static constexpr std::pair<QStringView, QStringView> kNamed[] = {
        {u"amp", u"&"},   {u"lt", u"<"},   {u"gt", u">"},
        {u"quot", u"\""}, {u"apos", u"'"}, {u"nbsp", u" "},
    };
    for (const auto& [entity, character] : kNamed) {
        if (name == entity) {
            return {character.toString(), length};
        }
    }
    return {{}, 0};
}

void appendPlain(QStringView text, QString& out);

// A wiki link's text: its label, or its target; nothing for a category or a file.
void appendLink(QStringView inner, QString& out) {
    const qsizetype bar = inner.lastIndexOf(u'|');
    const qsizetype colon = inner.indexOf(u':');
    if (colon > 0 && (bar < 0 || colon < bar)) {
        const QStringView space = inner.left(colon).trimmed();
        for (const QStringView dropped : kDroppedNamespaces) {
            if (space.compare(dropped, Qt::CaseInsensitive) == 0) {
                return;
            }
        }
    }
    appendPlain(bar >= 0 ? inner.sliced(bar + 1) : inner, out);
}

// Skips an HTML tag or comment at `i` (text[i] is '<'); returns the index past it, or
// `i` when this '<' starts no tag.
qsizetype skipTag(QStringView text, qsizetype i) {
    const QStringView rest = text.sliced(i);
    if (rest.startsWith(u"<!--")) {
        const qsizetype end = rest.indexOf(u"-->");
        return end < 0 ? text.size() : i + end + 3;
    }
    if (rest.size() < 2 || !(rest[1].isLetter() || rest[1] == u'/')) {
        return i;
    }
    const qsizetype close = rest.indexOf(u'>');
    if (close < 0) {
        return i;
    }
    const QStringView tag = rest.left(close + 1);
    const bool isRef = tag.startsWith(u"<ref", Qt::CaseInsensitive) &&
                       (tag.size() == 5 || !tag[4].isLetter()) && !tag.endsWith(u"/>");
    if (isRef) {
        const qsizetype end = rest.indexOf(u"</ref>", 0, Qt::CaseInsensitive);
        return end < 0 ? text.size() : i + end + 6;
    }
    return i + close + 1;
}

void appendPlain(QStringView text, QString& out) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        const QStringView rest = text.sliced(i);
        if (rest.startsWith(u"{{")) {
            const qsizetype end = matchingEnd(text, i, u"{{", u"}}");
            i = end < 0 ? i + 2 : end;
        } else if (rest.startsWith(u"[[")) {
            const qsizetype end = matchingEnd(text, i, u"[[", u"]]");
            if (end < 0) {
                i += 2;
            } else {
                appendLink(text.sliced(i + 2, end - i - 4), out);
                i = end;
            }
        } else if (rest.startsWith(u"''")) {
            while (i < text.size() && text[i] == u'\'') {
                ++i;
            }
        } else if (c == u'<') {
            const qsizetype past = skipTag(text, i);
            if (past == i) {
                out += c;
                ++i;
            } else {
                // A line break parts words; other tags sit inside them ("<b>k</b>alem").
                if (rest.startsWith(u"<br", Qt::CaseInsensitive)) {
                    out += u' ';
                }
                i = past;
            }
        } else if (c == u'&') {
            const auto [character, length] = characterReference(rest);
            if (length == 0) {
                out += c;
                ++i;
            } else {
                out += character;
                i += length;
            }
        } else {
            out += c;
            ++i;
        }
    }
}

bool mayHoldMarkup(std::string_view utf8) {
    return utf8.find_first_of("{[<&'") != std::string_view::npos;
}

}  // namespace

QString plainText(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (!mayHoldMarkup(utf8)) {
        return text.simplified();
    }
    QString out;
    out.reserve(text.size());
    appendPlain(text, out);
    return out.simplified();
}

}  // namespace kelamor::wiktextract
