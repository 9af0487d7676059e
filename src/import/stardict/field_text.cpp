// Markup to plain text and XDXF structure to senses, with Qt's XML and HTML readers.
#include "import/stardict/field_text.h"

#include "import/dictd/entry_text.h"
#include "import/stardict/html_text.h"
#include "import/turkish_labels.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace kelamor::stardict {

using namespace Qt::StringLiterals;

namespace {

// Where an example stood in a sense's text (a private-use character), so that the
// examples go with the senses that the text is split into.
constexpr QChar kExampleMark(0xE000);

// Deeper markup than this is taken as not well formed (and read by the HTML reader),
// which keeps the recursion below bounded.
constexpr int kMaxDepth = 256;
// So is markup that declares more entities than this: Qt's XML reader keeps them in a
// hash table that ends the program where it cannot grow, not with std::bad_alloc.
constexpr qsizetype kMaxEntityDeclarations = 64;

const QString kLabelSeparator = u", "_s;

bool hasLetterOrDigit(QStringView text) {
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            return true;
        }
    }
    return false;
}

// Qt's XML reader over a field, given the field a piece at a time as it reads on: a
// reading given up early (markup nested too deep) has not converted the whole field. A
// fragment is read inside an element of its own, a whole document (one that starts
// with an XML declaration) as it is.
class XmlFieldReader {
  public:
    explicit XmlFieldReader(const QString& markup)
        : rest_(markup),
          isDocument_(QStringView(markup).trimmed().startsWith(u"<?xml")),
          refused_(QStringView(markup).count(u"<!ENTITY") > kMaxEntityDeclarations) {
        closePending_ = !isDocument_;
        if (!isDocument_) {
            reader_.addData(u"<field>"_s);
        }
    }

    bool isDocument() const { return isDocument_; }
    bool atEnd() const { return refused_ || reader_.atEnd(); }
    bool hasError() const { return refused_ || reader_.hasError(); }
    QStringView name() const { return reader_.name(); }
    QStringView text() const { return reader_.text(); }

    QXmlStreamReader::TokenType readNext() {
        for (;;) {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            if (token != QXmlStreamReader::Invalid ||
                reader_.error() != QXmlStreamReader::PrematureEndOfDocumentError || !feed()) {
                return token;
            }
        }
    }

  private:
    static constexpr qsizetype kPiece = 64 * 1024;

    // The next piece of the field, never cut inside a surrogate pair; false at its end.
    bool feed() {
        if (rest_.isEmpty()) {
            if (!closePending_) {
                return false;
            }
            closePending_ = false;
            reader_.addData(u"</field>"_s);
            return true;
        }
        qsizetype length = std::min(rest_.size(), kPiece);
        if (length < rest_.size() && rest_[length - 1].isHighSurrogate()) {
            --length;
        }
        reader_.addData(rest_.first(length).toString());
        rest_ = rest_.sliced(length);
        return true;
    }

    QXmlStreamReader reader_;
    QStringView rest_;
    bool isDocument_;
    bool refused_;  // read as not well formed without reading it
    bool closePending_;
};

// The text of XML markup, a line break for each <br>; none when it is not well formed
// or nests too deep (Qt's XML reader keeps every open element, and is slow at it).
// Read as a stream: Pango fields need nothing of the markup's structure.
std::optional<QString> xmlPlainText(const QString& markup) {
    XmlFieldReader reader(markup);
    QString text;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxDepth) {
                    return std::nullopt;
                }
                if (reader.name() == u"br") {
                    text += u'\n';
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                text += reader.text();
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) {
        return std::nullopt;
    }
    return text;
}

// A field's markup as a tree of elements and texts.
struct Node {
    QString name;  // empty for a text
    QString text;
    std::vector<Node> children;
};

// The markup read as XML: a fragment is read inside an element of its own, a whole
// document (one that starts with an XML declaration) as it is. No tree when it is not
// well formed or nests too deep.
std::optional<Node> parseXml(const QString& markup) {
    XmlFieldReader reader(markup);
    Node root;
    std::vector<Node*> open{&root};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (open.size() > kMaxDepth) {
                    return std::nullopt;
                }
                open.back()->children.push_back({reader.name().toString(), {}, {}});
                open.push_back(&open.back()->children.back());
                break;
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                open.back()->children.push_back({{}, reader.text().toString(), {}});
                break;
            default:
                break;
        }
    }
    if (reader.hasError() || root.children.empty()) {
        return std::nullopt;
    }
    // The element the fragment was read in.
    return reader.isDocument() ? root : std::move(root.children.front());
}

void appendText(const Node& node, QString& text) {
    for (const Node& child : node.children) {
        if (child.name.isEmpty()) {
            text += child.text;
        } else if (child.name == u"br") {
            text += u'\n';
        } else {
            appendText(child, text);
        }
    }
}

QString plainTextOf(const Node& node) {
    QString text;
    appendText(node, text);
    return text;
}

// MediaWiki text without its markup: links by their shown text, bold and italic
// quotes, heading signs; numbered list items ("# ...") numbered "1. ", "2. ", ... so
// that they become senses.
QString wikiPlainText(QStringView wiki) {
    QString text;
    text.reserve(wiki.size() + 1);
    int listNumber = 0;
    for (QStringView line : wiki.split(u'\n')) {
        if (line.startsWith(u'#')) {
            line = line.sliced(1).trimmed();
            text += QString::number(++listNumber) + u". "_s;
        } else {
            listNumber = 0;
        }
        while (line.startsWith(u'=') && line.endsWith(u'=') && line.size() >= 2) {
            line = line.sliced(1, line.size() - 2).trimmed();
        }
        qsizetype close = -2;  // the next "]]", once searched; -1: none on the line
        for (qsizetype i = 0; i < line.size();) {
            if (line.sliced(i).startsWith(u"[[")) {
                if (close != -1 && close < i + 2) {
                    close = line.indexOf(u"]]", i + 2);
                }
                if (close >= 0) {
                    const QStringView inner = line.sliced(i + 2, close - i - 2);
                    text += inner.sliced(inner.lastIndexOf(u'|') + 1);
                    i = close + 2;
                    continue;
                }
            }
            if (line.sliced(i).startsWith(u"''")) {
                while (i < line.size() && line[i] == u'\'') {
                    ++i;
                }
                continue;
            }
            text += line[i];
            ++i;
        }
        text += u'\n';
    }
    return text;
}

// The labels a sense takes from the blocks around it.
struct Labels {
    QStringList grammar;
    QStringList other;
};

// A run of XDXF content that becomes one or more senses.
struct Segment {
    QString text;
    Labels labels;
    QStringList examples;
    bool textStarted = false;  // a label after the sense's first word is part of its text
};

bool isBlock(const Node& node) {
    return node.name == u"def";
}

bool holdsBlock(const Node& node) {
    for (const Node& child : node.children) {
        if (!child.name.isEmpty() && (isBlock(child) || holdsBlock(child))) {
            return true;
        }
    }
    return false;
}

void collect(const Node& node, Segment& segment);

void collectChild(const Node& child, Segment& segment) {
    const QString& name = child.name;
    if (name.isEmpty()) {
        segment.text += child.text;
        segment.textStarted = segment.textStarted || hasLetterOrDigit(child.text);
    } else if (name == u"k" || name == u"tr" || name == u"rref") {
        // The headword, its pronunciation and resource files: not part of the meaning.
    } else if (name == u"br") {
        segment.text += u'\n';
    } else if (name == u"ex") {
        segment.examples << plainTextOf(child).simplified();
        segment.text += kExampleMark;
    } else if ((name == u"gr" || name == u"abr") && !segment.textStarted) {
        // Through the shared table: a grammatical label, whichever element holds it, in
        // Turkish; <gr> is grammatical whatever it says; the rest as written.
        const QString label = plainTextOf(child).simplified();
        if (const std::optional<QString> grammatical = labels::grammaticalLabel(label)) {
            segment.labels.grammar << *grammatical;
        } else if (!label.isEmpty()) {
            (name == u"gr" ? segment.labels.grammar : segment.labels.other) << label;
        }
    } else {
        collect(child, segment);
    }
}

void collect(const Node& node, Segment& segment) {
    for (const Node& child : node.children) {
        collectChild(child, segment);
    }
}

// Turns XDXF blocks into senses; each block's senses inherit the labels around it.
class XdxfSenses {
  public:
    explicit XdxfSenses(const QString& headword) : headword_(headword) {}

    void container(const Node& node, const Labels& inherited) {
        if (!holdsBlock(node)) {
            Segment segment;
            collect(node, segment);
            leaf(segment, inherited);
            return;
        }
        Labels siblings = inherited;
        Segment loose;
        const auto flush = [&] {
            if (!loose.labels.grammar.isEmpty()) {
                siblings.grammar = inherited.grammar + loose.labels.grammar;
            }
            if (!loose.labels.other.isEmpty()) {
                siblings.other = inherited.other + loose.labels.other;
            }
            if (hasLetterOrDigit(loose.text) || !loose.examples.isEmpty()) {
                loose.labels = {};
                leaf(loose, siblings);
            }
            loose = {};
        };
        for (const Node& child : node.children) {
            if (!child.name.isEmpty() && (isBlock(child) || holdsBlock(child))) {
                flush();
                container(child, siblings);
            } else {
                collectChild(child, loose);
            }
        }
        flush();
    }

    std::vector<SenseRecord> take() { return std::move(senses_); }

  private:
    void leaf(const Segment& segment, const Labels& inherited) {
        QStringView text = segment.text;
        while (!text.isEmpty() && (text.front().isSpace() || text.front() == u',' ||
                                   text.front() == u';' || text.front() == u':')) {
            text = text.sliced(1);
        }
        std::vector<dictd::Sense> parts = dictd::mapEntry(headword_, text).senses;
        if (parts.empty()) {
            if (segment.labels.grammar.isEmpty() && segment.labels.other.isEmpty() &&
                segment.examples.isEmpty()) {
                return;
            }
            parts.push_back({});
        }
        const QString grammar = (inherited.grammar + segment.labels.grammar).join(kLabelSeparator);
        const QStringList other = inherited.other + segment.labels.other;
        qsizetype nextExample = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const dictd::Sense& part = parts[i];
            QString meaning = part.meaning;
            qsizetype examples = meaning.count(kExampleMark);
            if (i + 1 == parts.size()) {
                examples = segment.examples.size() - nextExample;
            }
            meaning.remove(kExampleMark);
            QStringList context = other;
            if (!part.context.isEmpty()) {
                context << part.context;
            }
            senses_.push_back(
                {.wordType1 = grammar,
                 .context1 = context.join(kLabelSeparator),
                 .meaning = meaning.simplified(),
                 .example = segment.examples.mid(nextExample, examples).join(u" / "_s)});
            nextExample += examples;
        }
    }

    const QString& headword_;
    std::vector<SenseRecord> senses_;
};

FieldMeaning plainMeaning(const QString& headword, const QString& text, bool lenient) {
    QString preamble;
    dictd::Entry entry = dictd::mapEntry(headword, text, dictd::TextShape::Lines, &preamble);
    FieldMeaning meaning{std::move(entry.headword), {}, lenient, std::move(preamble)};
    meaning.senses.reserve(entry.senses.size());
    for (dictd::Sense& sense : entry.senses) {
        meaning.senses.push_back(
            {.context1 = std::move(sense.context), .meaning = std::move(sense.meaning)});
    }
    return meaning;
}

}  // namespace

std::optional<Markup> markupOf(char type) {
    switch (type) {
        case 'm':
        case 'y':
            return Markup::Plain;
        case 'g':
            return Markup::Pango;
        case 'x':
            return Markup::Xdxf;
        case 'h':
            return Markup::Html;
        case 'w':
            return Markup::MediaWiki;
        case 'k':
            return Markup::XmlText;
        default:
            return std::nullopt;
    }
}

FieldMeaning meaningOf(Markup markup, const QString& headword, const QString& text) {
    switch (markup) {
        case Markup::Plain:
            return plainMeaning(headword, text, false);
        case Markup::Html:
            return plainMeaning(headword, htmlPlainText(text), false);
        case Markup::MediaWiki:
            return plainMeaning(headword, wikiPlainText(text), false);
        case Markup::Pango:
        case Markup::XmlText:
        case Markup::Xdxf:
            break;
    }
    if (markup != Markup::Xdxf) {
        const std::optional<QString> plain = xmlPlainText(text);
        return plain ? plainMeaning(headword, *plain, false)
                     : plainMeaning(headword, htmlPlainText(text), true);
    }
    const std::optional<Node> tree = parseXml(text);
    if (!tree) {
        return plainMeaning(headword, htmlPlainText(text), true);
    }
    XdxfSenses senses(headword);
    senses.container(*tree, {});
    return {headword, senses.take(), false, {}};
}

}  // namespace kelamor::stardict
