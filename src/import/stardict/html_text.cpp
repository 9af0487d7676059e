// A one-pass reader of HTML's text: a tokenizer after HTML's own rules for tags,
// comments and character references, writing into a plain text that knows only where
// lines and blocks break and where spaces collapse.
#include "import/stardict/html_text.h"

#include "import/stardict/html_references.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace kelamor::stardict {

using namespace Qt::StringLiterals;

namespace {

// What an element does to the text around it.
enum class Role {
    Inline,        // nothing: its text runs on with the text around it
    LineBreak,     // <br>: a line feed
    Rule,          // <hr>: a block of its own, an empty line
    Preformatted,  // <pre>: a block whose spaces and line feeds stay
    Hidden,        // <script>, <style>, <title>: its content is no text
};

bool isOneOf(QStringView name, std::initializer_list<QStringView> names) {
    return std::any_of(names.begin(), names.end(), [&](QStringView known) {
        return name.compare(known, Qt::CaseInsensitive) == 0;
    });
}

// The elements whose start and end break the line.
constexpr QStringView kBlocks[] = {
    u"p",       u"div",     u"li",     u"ul",       u"ol",         u"dl",      u"dt",
    u"dd",      u"dir",     u"menu",   u"table",    u"caption",    u"thead",   u"tbody",
    u"tfoot",   u"tr",      u"td",     u"th",       u"h1",         u"h2",      u"h3",
    u"h4",      u"h5",      u"h6",     u"center",   u"blockquote", u"address", u"article",
    u"aside",   u"details", u"dialog", u"fieldset", u"figcaption", u"figure",  u"footer",
    u"form",    u"header",  u"hgroup", u"legend",   u"main",       u"nav",     u"section",
    u"summary", u"body",    u"html",   u"head"};

constexpr std::size_t kBlockCount = std::size(kBlocks);

std::optional<std::size_t> blockOf(QStringView name) {
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        if (name.compare(kBlocks[i], Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

Role roleOf(QStringView name) {
    if (isOneOf(name, {u"br"})) {
        return Role::LineBreak;
    }
    if (isOneOf(name, {u"hr"})) {
        return Role::Rule;
    }
    if (isOneOf(name, {u"pre", u"listing"})) {
        return Role::Preformatted;
    }
    // Their content is read as raw text up to their end tag.
    if (isOneOf(name, {u"script", u"style", u"title", u"template", u"iframe", u"noembed",
                       u"noframes", u"xmp"})) {
        return Role::Hidden;
    }
    return Role::Inline;
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int hexDigitValue(QChar c) {
    if (isAsciiDigit(c)) {
        return c.unicode() - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}

// HTML's spaces between a tag's name and attributes.
bool isTagSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The plain text being written: where a line or block breaks, where spaces collapse.
class TextWriter {
  public:
    explicit TextWriter(qsizetype capacity) { text_.reserve(capacity); }

    // A character of the text; spaces collapse, but for those of preformatted text and
    // no-break spaces, which become plain spaces that stay.
    void character(char32_t c) {
        if (c == QChar::Nbsp) {
            content(u' ');
        } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            lineBreak();
        } else if (c < 0x10000 && QChar(static_cast<char16_t>(c)).isSpace()) {
            space(static_cast<char16_t>(c));
        } else if (c < 0x10000) {
            content(static_cast<char16_t>(c));
        } else {
            content(QChar::highSurrogate(c));
            content(QChar::lowSurrogate(c));
        }
    }

    // The start or the end of a block: the text after it begins a new line, unless
    // nothing stands since the last break.
    void blockBoundary() {
        if (blockHasContent_) {
            breakPending_ = true;
            blockHasContent_ = false;
        }
    }

    void lineBreak() {
        openLine();
        text_ += u'\n';
        blockHasContent_ = true;
        atLineStart_ = true;
    }

    // A block that holds nothing but takes a line (a rule).
    void emptyBlock() {
        blockBoundary();
        openLine();
        blockHasContent_ = true;
        blockBoundary();
    }

    void beginPreformatted() {
        blockBoundary();
        ++preformatted_;
        skipNewline_ = true;
    }

    void endPreformatted() {
        if (preformatted_ > 0) {
            blockBoundary();
            --preformatted_;
        }
    }

    QString take() { return std::move(text_); }

  private:
    void space(char16_t c) {
        if (preformatted_ > 0) {
            preformattedSpace(c);
            return;
        }
        if (!atLineStart_ && !breakPending_ && !afterSpace_) {
            text_ += u' ';
            afterSpace_ = true;
        }
    }

    // Preformatted text keeps its spaces and line feeds (a CR LF is one), but for a line
    // feed right after the start tag.
    void preformattedSpace(char16_t c) {
        const bool skip = skipNewline_;
        skipNewline_ = false;
        if (c == u'\r') {
            if (!skip) {
                lineBreak();
            }
            crPending_ = true;
            return;
        }
        const bool afterCr = crPending_;
        crPending_ = false;
        if (c == u'\n') {
            if (!skip && !afterCr) {
                lineBreak();
            }
            return;
        }
        content(c);
    }

    void content(char16_t c) {
        openLine();
        text_ += QChar(c);
        blockHasContent_ = true;
        atLineStart_ = false;
        afterSpace_ = false;
        skipNewline_ = false;
        crPending_ = false;
    }

    void openLine() {
        if (breakPending_) {
            text_ += u'\n';
            breakPending_ = false;
            atLineStart_ = true;
        }
        afterSpace_ = false;
    }

    QString text_;
    qsizetype preformatted_ = 0;    // how many <pre> are open
    bool blockHasContent_ = false;  // something was written since the last block break
    bool breakPending_ = false;     // the next text begins a new line
    bool atLineStart_ = true;
    bool afterSpace_ = false;   // the text ends in a collapsed space
    bool skipNewline_ = false;  // right after a <pre> start tag
    bool crPending_ = false;    // a CR in preformatted text, which a LF may follow
};

// The tokenizer: text, tags, comments and references, each read once, forward.
class HtmlReader {
  public:
    explicit HtmlReader(const QString& html) : html_(html), out_(html.size()) {}

    QString read() {
        while (at_ < html_.size()) {
            const QChar c = html_[at_];
            if (c == u'<') {
                markup();
            } else if (c == u'&') {
                reference();
            } else {
                ++at_;
                out_.character(c.unicode());
            }
        }
        return out_.take();
    }

  private:
    bool startsWithAt(qsizetype at, QStringView prefix) const {
        return QStringView(html_).sliced(at).startsWith(prefix, Qt::CaseInsensitive);
    }

    // Past what ends at the next `end`, or past the whole text when none does.
    void skipPast(QStringView end) {
        const qsizetype found = html_.indexOf(end, at_);
        at_ = found < 0 ? html_.size() : found + end.size();
    }

    // What begins with '<': a tag, a comment, a CDATA section, a declaration or a
    // processing instruction; a '<' that begins none of them is text.
    void markup() {
        const qsizetype next = at_ + 1;
        const QChar c = next < html_.size() ? html_[next] : QChar();
        if (startsWithAt(at_, u"<!--")) {
            at_ += 4;
            // "<!-->" and "<!--->" are comments that end where they begin.
            if (startsWithAt(at_, u">")) {
                ++at_;
            } else if (startsWithAt(at_, u"->")) {
                at_ += 2;
            } else {
                skipPast(u"-->");
            }
        } else if (startsWithAt(at_, u"<![CDATA[")) {
            skipPast(u"]]>");
        } else if (c == u'!' || c == u'?') {
            skipPast(u">");
        } else if (c == u'/' && next + 1 < html_.size() && isAsciiLetter(html_[next + 1])) {
            at_ = next + 1;
            tag(true);
        } else if (c == u'/') {
            // "</>" is nothing; "</" before anything else but a letter a comment.
            at_ = next + 1;
            skipPast(u">");
        } else if (isAsciiLetter(c)) {
            at_ = next;
            tag(false);
        } else {
            at_ = next;
            out_.character(u'<');
        }
    }

    // A start or end tag from its name on: the name, then attributes up to the '>' that
    // no quoted value holds. A tag that the text ends inside is none.
    void tag(bool closing) {
        const qsizetype nameStart = at_;
        while (at_ < html_.size() && !isTagSpace(html_[at_]) && html_[at_] != u'/' &&
               html_[at_] != u'>') {
            ++at_;
        }
        const QStringView name = QStringView(html_).sliced(nameStart, at_ - nameStart);
        if (!skipAttributes()) {
            return;
        }
        if (const std::optional<std::size_t> block = blockOf(name)) {
            blockTag(*block, closing);
        } else {
            apply(roleOf(name), closing, name);
        }
    }

    // An end tag of a block that is not open is none, as the reader of a page takes it:
    // a count of the open ones of each kind is all it needs of their nesting.
    void blockTag(std::size_t block, bool closing) {
        qsizetype& open = openBlocks_[block];
        if (closing && open == 0) {
            return;
        }
        open += closing ? -1 : 1;
        out_.blockBoundary();
    }

    // Past the tag's attributes and its '>'; false when the text ends first.
    bool skipAttributes() {
        QChar quote;
        for (; at_ < html_.size(); ++at_) {
            const QChar c = html_[at_];
            if (!quote.isNull()) {
                if (c == quote) {
                    quote = QChar();
                }
            } else if (c == u'>') {
                ++at_;
                return true;
            } else if ((c == u'"' || c == u'\'') && valueStartsAt(at_)) {
                quote = c;
            }
        }
        return false;
    }

    // Whether a quote at `at` opens an attribute's value: an '=' before it, with spaces
    // between them or none.
    bool valueStartsAt(qsizetype at) const {
        qsizetype before = at - 1;
        while (before > 0 && isTagSpace(html_[before])) {
            --before;
        }
        return html_[before] == u'=';
    }

    void apply(Role role, bool closing, QStringView name) {
        switch (role) {
            case Role::Inline:
                break;
            case Role::LineBreak:
                // "</br>" is a line break to browsers too.
                out_.lineBreak();
                break;
            case Role::Rule:
                out_.emptyBlock();
                break;
            case Role::Preformatted:
                closing ? out_.endPreformatted() : out_.beginPreformatted();
                break;
            case Role::Hidden:
                if (!closing) {
                    skipRawText(name);
                }
                break;
        }
    }

    // Past the content of a script, style or title and its end tag: no markup counts
    // inside, only "</name" followed by a space, '/' or '>'.
    void skipRawText(QStringView name) {
        const QString end = u"</"_s + name.toString();
        for (;;) {
            const qsizetype found = html_.indexOf(end, at_, Qt::CaseInsensitive);
            if (found < 0) {
                at_ = html_.size();
                return;
            }
            at_ = found + end.size();
            if (at_ >= html_.size() || isTagSpace(html_[at_]) || html_[at_] == u'/' ||
                html_[at_] == u'>') {
                skipAttributes();
                return;
            }
        }
    }

    // A character reference, or a '&' that begins none, which is text.
    void reference() {
        const qsizetype start = at_ + 1;
        if (start < html_.size() && html_[start] == u'#') {
            numeric(start + 1);
            return;
        }
        qsizetype end = start;
        while (end < html_.size() && (isAsciiLetter(html_[end]) || isAsciiDigit(html_[end]))) {
            ++end;
        }
        if (end < html_.size() && html_[end] == u';') {
            if (const std::optional<char32_t> c =
                    namedReference(QStringView(html_).sliced(start, end - start))) {
                at_ = end + 1;
                out_.character(*c);
                return;
            }
        }
        // Not a reference: the '&' and the name are text as they are.
        for (; at_ < end; ++at_) {
            out_.character(html_[at_].unicode());
        }
    }

    // "&#" followed by decimal digits, or by 'x' and hexadecimal ones, and an optional
    // ';'. Without digits, the '&' is text.
    void numeric(qsizetype digits) {
        const bool hex = digits < html_.size() && (html_[digits] == u'x' || html_[digits] == u'X');
        const int base = hex ? 16 : 10;
        qsizetype end = hex ? digits + 1 : digits;
        const qsizetype first = end;
        char32_t value = 0;
        for (; end < html_.size(); ++end) {
            const int digit = hex ? hexDigitValue(html_[end])
                                  : (isAsciiDigit(html_[end]) ? html_[end].unicode() - u'0' : -1);
            if (digit < 0) {
                break;
            }
            value = std::min<char32_t>(value * base + static_cast<char32_t>(digit), kBeyondUnicode);
        }
        if (end == first) {
            ++at_;
            out_.character(u'&');
            return;
        }
        at_ = end < html_.size() && html_[end] == u';' ? end + 1 : end;
        out_.character(numericReference(value));
    }

    const QString& html_;
    qsizetype at_ = 0;
    TextWriter out_;
    std::array<qsizetype, kBlockCount> openBlocks_{};
};

}  // namespace

QString htmlPlainText(const QString& html) {
    return HtmlReader(html).read();
}

}  // namespace kelamor::stardict
