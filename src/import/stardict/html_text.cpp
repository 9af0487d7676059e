// A one-pass reader of HTML's text: a tokenizer after HTML's own rules for tags,
// comments and character references, writing into a plain text that knows only where
// lines and blocks break and where spaces collapse.
#include "import/stardict/html_text.h"

#include "import/stardict/html_references.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace kelamor::stardict {

using namespace Qt::StringLiterals;

namespace {

// What an element does to the text around it.
enum class Role {
    Inline,        // nothing: its text runs on with the text around it
    Block,         // its start and its end break the line
    LineBreak,     // <br>: a line feed
    Rule,          // <hr>: a block of its own, an empty line
    Preformatted,  // <pre>: a block whose spaces and line feeds stay
    Hidden,        // <script>, <style>, <title>: its content (raw text) is left out
};

struct Element {
    std::string_view name;
    Role role;
};

// Every element that does more than its text; the rest are inline.
constexpr Element kElements[] = {
    {"br", Role::LineBreak},     {"hr", Role::Rule},
    {"pre", Role::Preformatted}, {"listing", Role::Preformatted},
    {"script", Role::Hidden},    {"style", Role::Hidden},
    {"title", Role::Hidden},     {"template", Role::Hidden},
    {"iframe", Role::Hidden},    {"noembed", Role::Hidden},
    {"noframes", Role::Hidden},  {"xmp", Role::Hidden},
    {"p", Role::Block},          {"div", Role::Block},
    {"li", Role::Block},         {"ul", Role::Block},
    {"ol", Role::Block},         {"dl", Role::Block},
    {"dt", Role::Block},         {"dd", Role::Block},
    {"dir", Role::Block},        {"menu", Role::Block},
    {"table", Role::Block},      {"caption", Role::Block},
    {"thead", Role::Block},      {"tbody", Role::Block},
    {"tfoot", Role::Block},      {"tr", Role::Block},
    {"td", Role::Block},         {"th", Role::Block},
    {"h1", Role::Block},         {"h2", Role::Block},
    {"h3", Role::Block},         {"h4", Role::Block},
    {"h5", Role::Block},         {"h6", Role::Block},
    {"center", Role::Block},     {"blockquote", Role::Block},
    {"address", Role::Block},    {"article", Role::Block},
    {"aside", Role::Block},      {"details", Role::Block},
    {"dialog", Role::Block},     {"fieldset", Role::Block},
    {"figcaption", Role::Block}, {"figure", Role::Block},
    {"footer", Role::Block},     {"form", Role::Block},
    {"header", Role::Block},     {"hgroup", Role::Block},
    {"legend", Role::Block},     {"main", Role::Block},
    {"nav", Role::Block},        {"section", Role::Block},
    {"summary", Role::Block},    {"body", Role::Block},
    {"html", Role::Block},       {"head", Role::Block},
};

constexpr std::size_t kElementCount = std::size(kElements);

// No element of the table has a longer name.
constexpr qsizetype kLongestName = 10;

// The table by name, made once: a tag-dense text looks up every tag's name.
const std::unordered_map<std::string_view, std::size_t>& elementsByName() {
    static const std::unordered_map<std::string_view, std::size_t> byName = [] {
        std::unordered_map<std::string_view, std::size_t> names;
        for (std::size_t i = 0; i < kElementCount; ++i) {
            names.emplace(kElements[i].name, i);
        }
        return names;
    }();
    return byName;
}

// The element of a tag's name, in any case; none for an inline element.
std::optional<std::size_t> elementOf(QStringView name) {
    if (name.size() > kLongestName) {
        return std::nullopt;
    }
    std::array<char, kLongestName> lower{};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c > 0x7F) {
            return std::nullopt;
        }
        lower[static_cast<std::size_t>(i)] =
            static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
    const auto& byName = elementsByName();
    const auto found =
        byName.find(std::string_view(lower.data(), static_cast<std::size_t>(name.size())));
    return found == byName.end() ? std::nullopt : std::optional<std::size_t>(found->second);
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
    // The text of an HTML is no longer than the HTML: the capacity to start with.
    explicit TextWriter(qsizetype capacity)
        : text_(std::max<qsizetype>(capacity, 16), Qt::Uninitialized), data_(text_.data()) {}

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
        put(u'\n');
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

    QString take() {
        text_.truncate(length_);
        data_ = nullptr;
        return std::move(text_);
    }

  private:
    // Written a character at a time into a text of its own size, which QString's
    // appends are slow at; it grows all the same should the text outgrow it.
    void put(char16_t c) {
        if (length_ == text_.size()) {
            text_.resize(2 * text_.size());
            data_ = text_.data();
        }
        data_[length_++] = QChar(c);
    }

    void space(char16_t c) {
        if (preformatted_ > 0) {
            preformattedSpace(c);
            return;
        }
        if (!atLineStart_ && !breakPending_ && !afterSpace_) {
            put(u' ');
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
        put(c);
        blockHasContent_ = true;
        atLineStart_ = false;
        afterSpace_ = false;
        skipNewline_ = false;
        crPending_ = false;
    }

    void openLine() {
        if (breakPending_) {
            put(u'\n');
            breakPending_ = false;
            atLineStart_ = true;
        }
        afterSpace_ = false;
    }

    QString text_;
    QChar* data_;
    qsizetype length_ = 0;          // of text_, the characters written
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
        if (const std::optional<std::size_t> element = elementOf(name)) {
            apply(*element, closing, name);
        }
    }

    // An end tag of a block that is not open is none, as the reader of a page takes it:
    // a count of the open ones of each kind is all it needs of their nesting.
    void blockTag(std::size_t element, bool closing) {
        qsizetype& open = openBlocks_[element];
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

    void apply(std::size_t element, bool closing, QStringView name) {
        switch (kElements[element].role) {
            case Role::Inline:
                break;
            case Role::Block:
                blockTag(element, closing);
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
    std::array<qsizetype, kElementCount> openBlocks_{};  // by element, blocks alone
};

}  // namespace

QString htmlPlainText(const QString& html) {
    return HtmlReader(html).read();
}

}  // namespace kelamor::stardict
