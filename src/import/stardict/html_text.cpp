// One pass over the HTML's tags that flattens deep nesting and cuts a long text into
// pieces, then Qt's HTML reader on each piece.
#include "import/stardict/html_text.h"

#include <QStringView>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace kelamor::stardict {

namespace {

// Qt's HTML reader takes time with the square of the nesting depth; what a dictionary
// nests deeper than this is formatting, not text.
constexpr int kMaxDepth = 32;

// The reader slows down, and takes many times the text's size in memory, on a long
// text; pieces of about this many characters keep it at its best speed.
constexpr qsizetype kPieceLength = 32 * 1024;

bool isOneOf(QStringView name, std::initializer_list<QStringView> names) {
    return std::any_of(names.begin(), names.end(), [&](QStringView known) {
        return name.compare(known, Qt::CaseInsensitive) == 0;
    });
}

// Elements that never hold others, and those that the reader closes by itself at the
// next one of their kind ("<li>a<li>b"): neither adds to the depth.
bool nestsNothing(QStringView name) {
    return isOneOf(
        name, {u"br", u"hr", u"img", u"input", u"meta", u"link", u"area", u"base", u"col", u"wbr",
               u"p", u"li", u"dt", u"dd", u"tr", u"td", u"th", u"option"});
}

// Elements that begin a new line of the reader's text.
bool beginsLine(QStringView name) {
    return isOneOf(name, {u"p", u"div", u"br", u"table", u"ul", u"ol", u"dl", u"h1", u"h2", u"h3",
                          u"h4", u"h5", u"h6", u"blockquote", u"pre", u"hr"});
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Character references ("&amp;", "&#x131;") are shorter than this.
constexpr qsizetype kLongestReference = 40;

bool isAsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A piece of the HTML, and what stands between its text and the text of the piece
// before it.
struct Piece {
    QString html;
    QString joint;
};

class PieceCutter {
  public:
    explicit PieceCutter(const QString& html) : html_(html) {}

    std::vector<Piece> cut() {
        qsizetype textStart = 0;  // where the text after the last tag begins
        for (qsizetype i = html_.indexOf(u'<'); i >= 0 && i + 1 < html_.size();
             i = html_.indexOf(u'<', i + 1)) {
            const bool closing = html_[i + 1] == u'/';
            const qsizetype nameStart = i + (closing ? 2 : 1);
            if (nameStart >= html_.size() || !html_[nameStart].isLetter()) {
                continue;
            }
            if (tagEnd_ != -1 && tagEnd_ < i) {
                tagEnd_ = html_.indexOf(u'>', i);
            }
            if (tagEnd_ < 0) {
                break;
            }
            cutInText(textStart, i);
            lastTagEnd_ = textStart;
            textStart = tagEnd_ + 1;
            qsizetype nameEnd = nameStart;
            while (nameEnd < tagEnd_ && html_[nameEnd].isLetterOrNumber()) {
                ++nameEnd;
            }
            const QStringView name = QStringView(html_).sliced(nameStart, nameEnd - nameStart);
            if (!closing && depth_ == 0 && long_(i)) {
                cutBeforeTag(i, name);
            }
            if (nestsNothing(name) || (!closing && html_[tagEnd_ - 1] == u'/')) {
                continue;
            }
            const bool tooDeep = closing ? --depth_ >= kMaxDepth : depth_++ >= kMaxDepth;
            depth_ = std::max(depth_, 0);
            if (tooDeep) {
                current_ += QStringView(html_).sliced(copied_, i - copied_);
                copied_ = tagEnd_ + 1;
                textStart = copied_;
                i = tagEnd_;
            }
        }
        cutInText(textStart, html_.size());
        current_ += QStringView(html_).sliced(copied_);
        pieces_.push_back({std::move(current_), std::move(joint_)});
        return std::move(pieces_);
    }

  private:
    bool long_(qsizetype at) const { return current_.size() + (at - copied_) >= kPieceLength; }

    // In text outside every element, a piece may end at a space that has more text after
    // it before the next tag: the two pieces' texts then join with a space. A text of
    // no spaces is cut between two letters or digits that no character reference
    // holds: the texts then join as they are.
    void cutInText(qsizetype start, qsizetype end) {
        if (depth_ != 0 || start >= end || !long_(end)) {
            return;
        }
        const qsizetype from = std::max(start, copied_ + kPieceLength - current_.size());
        qsizetype reference = html_.lastIndexOf(u'&', from);
        for (qsizetype at = from; at < end; ++at) {
            const QChar c = html_[at];
            if (c == u'&') {
                reference = at;
            } else if (isSpace(c)) {
                qsizetype next = at;
                while (next < end && isSpace(html_[next])) {
                    ++next;
                }
                if (next < end) {
                    cutAt(at, next, QStringLiteral(" "));
                }
                return;
            } else if (at - from >= kPieceLength && at - reference > kLongestReference &&
                       isAsciiLetterOrDigit(c) && isAsciiLetterOrDigit(html_[at - 1])) {
                cutAt(at, at, QString());
                return;
            }
        }
    }

    // Outside every element, a piece may end before an opening tag: where the reader
    // begins a line (a line break is one of its own), or after a text of spaces alone,
    // or none, after the tag before.
    void cutBeforeTag(qsizetype at, QStringView name) {
        if (beginsLine(name)) {
            cutAt(at, at,
                  name.compare(u"br", Qt::CaseInsensitive) == 0 ? QString() : QStringLiteral("\n"));
            return;
        }
        const qsizetype textStart = std::max(lastTagEnd_, copied_);
        const QStringView between = QStringView(html_).sliced(textStart, at - textStart);
        if (std::all_of(between.begin(), between.end(), isSpace)) {
            cutAt(textStart, at, between.isEmpty() ? QString() : QStringLiteral(" "));
        }
    }

    // Ends the piece before `end`; the next one starts at `next`.
    void cutAt(qsizetype end, qsizetype next, const QString& joint) {
        current_ += QStringView(html_).sliced(copied_, end - copied_);
        pieces_.push_back({std::move(current_), std::move(joint_)});
        current_ = QString();
        joint_ = joint;
        copied_ = next;
    }

    const QString& html_;
    std::vector<Piece> pieces_;
    QString current_;
    QString joint_;
    qsizetype copied_ = 0;      // the HTML before this is in the pieces
    qsizetype tagEnd_ = -2;     // the next '>' at or after the tag's start, once searched
    qsizetype lastTagEnd_ = 0;  // where the text before the current tag begins
    int depth_ = 0;
};

}  // namespace

QString htmlPlainText(const QString& html) {
    QString text;
    for (const Piece& piece : PieceCutter(html).cut()) {
        QTextDocument document;
        document.setHtml(piece.html);
        text += piece.joint;
        text += document.toPlainText();
    }
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    return text;
}

}  // namespace kelamor::stardict
