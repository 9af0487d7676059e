// A one-pass scanner over the text: markup starts with one of a few characters, so most
// texts take the quick way and are only decoded and collapsed. Markup is read without
// recursion and every search only moves forward, so that nested or unclosed markup
// costs no more than plain text of its length.
#include "import/wiktextract/plain_text.h"

#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace kelamor::wiktextract {

namespace {

constexpr QStringView kDroppedNamespaces[] = {u"kategori", u"category", u"dosya",
                                              u"file",     u"image",    u"resim"};

// A namespace prefix is a short word; a longer text before a colon is none.
constexpr qsizetype kMaxNamespacePrefix = 64;

// Positions are kept in 32 bits, so that the table of pairs stays small beside the
// text; a longer text is not read for markup.
using Position = std::uint32_t;
constexpr qsizetype kMaxMarkupText = std::numeric_limits<Position>::max() - 2;

// Where each opening pair of a bracket ("{{" or "[[") is closed, found in one pass with
// a stack: a pair closes the innermost open one of its kind, and an opening pair that
// nothing closes has no end. For links, also the last '|' of each pair's own level,
// not of a link inside it ("[[a|[[b|c]]]]" shows "c").
//
// Pairs are kept as runs: openings written one after another ("[[[[[["), and the pairs
// that such a run closes with closings one after another ("]]]]]]"), are one record
// each, so that markup nested or left open to any depth takes a few records, not one
// for each of its millions of brackets.
class BracketPairs {
  public:
    BracketPairs(QStringView text, QChar open, QChar close) {
        std::vector<OpenRun> unclosed;
        for (qsizetype i = 0; i < text.size();) {
            const bool pair = i + 1 < text.size() && text[i + 1] == text[i];
            const auto at = static_cast<Position>(i);
            if (pair && text[i] == open) {
                if (unclosed.empty() || !unclosed.back().continuedBy(at)) {
                    unclosed.push_back({at, 0, kNone});
                }
                ++unclosed.back().count;
                i += 2;
            } else if (pair && text[i] == close) {
                if (!unclosed.empty()) {
                    addClosed(unclosed.back().innermost(), at + 2, unclosed.back().lastBar);
                    unclosed.back().lastBar = kNone;
                    if (--unclosed.back().count == 0) {
                        unclosed.pop_back();
                    }
                }
                i += 2;
            } else {
                if (text[i] == u'|' && !unclosed.empty()) {
                    // The bar is the innermost opening's alone: it leaves the run.
                    OpenRun& run = unclosed.back();
                    if (run.count > 1) {
                        --run.count;
                        unclosed.push_back({run.innermost() + 2, 1, kNone});
                    }
                    unclosed.back().lastBar = at;
                }
                ++i;
            }
        }
        std::sort(closed_.begin(), closed_.end(), [](const ClosedRun& a, const ClosedRun& b) {
            return a.firstOpening() < b.firstOpening();
        });
    }

    // The index past the pair that closes the one opened at `at`, and the last '|'
    // between them (-1 for none); an end of -1 when nothing closes it. Asked for
    // openings in the order of the text.
    std::pair<qsizetype, qsizetype> endOf(qsizetype at) {
        while (next_ < closed_.size() && closed_[next_].at < at) {
            ++next_;
        }
        if (next_ == closed_.size()) {
            return {-1, -1};
        }
        const ClosedRun& run = closed_[next_];
        const qsizetype outward = run.at - at;  // pairs outward from the run's innermost
        if (at < run.firstOpening() || outward % 2 != 0) {
            return {-1, -1};
        }
        const qsizetype end = run.end + outward;
        return {end, outward == 0 && run.lastBar != kNone ? static_cast<qsizetype>(run.lastBar)
                                                          : qsizetype{-1}};
    }

  private:
    static constexpr Position kNone = std::numeric_limits<Position>::max();

    // Openings at `at`, at + 2, ..., `count` of them; the bar is the innermost's.
    struct OpenRun {
        Position at;
        Position count;
        Position lastBar;
        Position innermost() const { return at + 2 * (count - 1); }
        bool continuedBy(Position opening) const {
            return lastBar == kNone && innermost() + 2 == opening;
        }
    };
    // The pair opened at `at` closes at `end`, the one opened two before it two after,
    // and so on outward, `count` pairs; the bar is the innermost pair's (`at`).
    struct ClosedRun {
        Position at;
        Position end;
        Position count;
        Position lastBar;
        Position firstOpening() const { return at - 2 * (count - 1); }
    };

    void addClosed(Position at, Position end, Position lastBar) {
        if (!closed_.empty()) {
            ClosedRun& run = closed_.back();
            if (lastBar == kNone && run.firstOpening() == at + 2 &&
                run.end + 2 * run.count == end) {
                ++run.count;
                return;
            }
        }
        closed_.push_back({at, end, 1, lastBar});
    }

    std::vector<ClosedRun> closed_;
    std::size_t next_ = 0;
};

// The next place of a needle at or after a position, for positions asked in the order
// of the text: each part of the text is searched once.
class ForwardSearch {
  public:
    ForwardSearch(QStringView text, QStringView needle, Qt::CaseSensitivity cs = Qt::CaseSensitive)
        : text_(text), needle_(needle), cs_(cs) {}

    qsizetype from(qsizetype at) {
        if (at < searchedFrom_ || (found_ >= 0 && found_ < at)) {
            searchedFrom_ = at;
            found_ = text_.indexOf(needle_, at, cs_);
        }
        return found_;
    }

  private:
    QStringView text_;
    QStringView needle_;
    Qt::CaseSensitivity cs_;
    qsizetype searchedFrom_ = std::numeric_limits<qsizetype>::max();
    qsizetype found_ = -1;
};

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

// The markup remover over one text. The text is read in spans: the whole text, and
// the shown part of each wiki link inside it, each span read to its end before the
// rest of the span around it; a stack of spans takes the place of recursion.
class PlainTextReader {
  public:
    explicit PlainTextReader(QStringView text)
        : text_(text),
          templates_(text, u'{', u'}'),
          links_(text, u'[', u']'),
          tagEnds_(text, u">"),
          commentEnds_(text, u"-->"),
          refEnds_(text, u"</ref>", Qt::CaseInsensitive),
          colons_(text, u":") {}

    QString read() {
        QString out;
        out.reserve(text_.size());
        std::vector<Span> spans{{0, text_.size()}};
        while (!spans.empty()) {
            Span& span = spans.back();
            if (span.at >= span.end) {
                spans.pop_back();
                continue;
            }
            if (const std::optional<Span> inner = step(span, out)) {
                // A link that ends its span takes the span's place: links nested to
                // any depth keep the stack short.
                if (span.at >= span.end) {
                    span = *inner;
                } else {
                    spans.push_back(*inner);  // `span` is not used past this point
                }
            }
        }
        return out;
    }

  private:
    struct Span {
        qsizetype at;
        qsizetype end;
    };

    // Reads what starts at `span.at` and moves past it; gives the shown part of a wiki
    // link, to be read before the rest of the span.
    std::optional<Span> step(Span& span, QString& out) {
        const qsizetype i = span.at;
        const QStringView rest = text_.sliced(i, span.end - i);
        const QChar c = rest.front();
        if (rest.startsWith(u"{{")) {
            const qsizetype end = templates_.endOf(i).first;
            span.at = end < 0 || end > span.end ? i + 2 : end;
        } else if (rest.startsWith(u"[[")) {
            const auto [end, lastBar] = links_.endOf(i);
            if (end < 0 || end > span.end) {
                span.at = i + 2;
            } else {
                span.at = end;
                return shownPartOfLink({i + 2, end - 2}, lastBar);
            }
        } else if (rest.startsWith(u"''")) {
            qsizetype past = i;
            while (past < span.end && text_[past] == u'\'') {
                ++past;
            }
            span.at = past;
        } else if (c == u'<') {
            const qsizetype past = skipTag(i, span.end);
            if (past == i) {
                out += c;
                span.at = i + 1;
            } else {
                // A line break parts words; other tags sit inside them ("<b>k</b>alem").
                if (rest.startsWith(u"<br", Qt::CaseInsensitive)) {
                    out += u' ';
                }
                span.at = past;
            }
        } else if (c == u'&') {
            const auto [character, length] = characterReference(rest);
            if (length == 0) {
                out += c;
                span.at = i + 1;
            } else {
                out += character;
                span.at = i + length;
            }
        } else {
            out += c;
            span.at = i + 1;
        }
        return std::nullopt;
    }

    // A wiki link's text: its label, or its target; nothing for a category or a file.
    std::optional<Span> shownPartOfLink(Span inner, qsizetype lastBar) {
        const qsizetype colon = colons_.from(inner.at);
        if (colon > inner.at && colon < inner.end && (lastBar < 0 || colon < lastBar) &&
            colon - inner.at <= kMaxNamespacePrefix) {
            const QStringView space = text_.sliced(inner.at, colon - inner.at).trimmed();
            for (const QStringView dropped : kDroppedNamespaces) {
                if (space.compare(dropped, Qt::CaseInsensitive) == 0) {
                    return std::nullopt;
                }
            }
        }
        return Span{lastBar >= 0 ? lastBar + 1 : inner.at, inner.end};
    }

    // Skips an HTML tag or comment at `i` (text[i] is '<') that ends before `end`;
    // returns the index past it, or `i` when this '<' starts no tag.
    qsizetype skipTag(qsizetype i, qsizetype end) {
        const QStringView rest = text_.sliced(i, end - i);
        if (rest.startsWith(u"<!--")) {
            const qsizetype close = commentEnds_.from(i);
            return close < 0 || close + 3 > end ? end : close + 3;
        }
        if (rest.size() < 2 || !(rest[1].isLetter() || rest[1] == u'/')) {
            return i;
        }
        const qsizetype close = tagEnds_.from(i + 1);
        if (close < 0 || close >= end) {
            return i;
        }
        const QStringView tag = text_.sliced(i, close + 1 - i);
        const bool isRef = tag.startsWith(u"<ref", Qt::CaseInsensitive) &&
                           (tag.size() == 5 || !tag[4].isLetter()) && !tag.endsWith(u"/>");
        if (isRef) {
            const qsizetype refEnd = refEnds_.from(i);
            return refEnd < 0 || refEnd + 6 > end ? end : refEnd + 6;
        }
        return close + 1;
    }

    QStringView text_;
    BracketPairs templates_;
    BracketPairs links_;
    ForwardSearch tagEnds_;
    ForwardSearch commentEnds_;
    ForwardSearch refEnds_;
    ForwardSearch colons_;
};

bool mayHoldMarkup(std::string_view utf8) {
    return utf8.find_first_of("{[<&'") != std::string_view::npos;
}

}  // namespace

QString plainText(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (!mayHoldMarkup(utf8) || text.size() > kMaxMarkupText) {
        return text.simplified();
    }
    return PlainTextReader(text).read().simplified();
}

}  // namespace kelamor::wiktextract
