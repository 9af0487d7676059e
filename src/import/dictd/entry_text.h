// How the text of one dictd entry becomes a Kelamor word: its headword as shown, the
// grammatical tag of its header, and its numbered senses with their leading labels.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace kelamor::dictd {

struct Sense {
    int number = 1;
    QString context;  // the leading labels without their parentheses; empty for none
    QString meaning;
    QStringList labels;  // the same labels one by one, as the parentheses held them
};

struct Entry {
    QString headword;
    QString tag;  // the header's tag without its angle brackets ("n, masc"); empty for none
    std::vector<Sense> senses;
};

// How a text's lines are kept. Entries of the FreeDict dictionaries wrap a sense over
// lines at random; a long article (a StarDict field) has lines and paragraphs that
// belong to its sense, and may number its senses "1°", "2°" at the starts of lines.
enum class TextShape {
    Wrapped,  // line breaks are spaces
    Lines,    // line breaks stay (blank lines and the spaces around each line go)
};

// The dictionary's own entries (its name, licence, URL...): "00-database-..." as
// dictfmt writes them, and the older "00database..." spelling.
bool isMetadataHeadword(QStringView headword);

// Maps an entry's text to a word:
// - The header is the first line when it spells the headword (the same letters and
//   digits, ignoring case and punctuation), followed by nothing but pronunciations and
//   a tag: one or more pronunciations between slashes ("/.../", "//...//") or a
//   trailing "[...]", then optionally a tag in angle brackets ("<n, masc>", "<v>").
//   A pronunciation that a line break cuts in two takes the next line into the header.
//   The header is part of no sense. Where its spelling differs from the headword only
//   by case ("İngiltere" for "ingiltere"), that spelling is the headword.
// - Numbered senses: where the text after the header starts with "1." and a space,
//   sense n+1 begins at a line that starts with "n+1." and a space, when there is such
//   a line for sense 2; otherwise at "n+1." after a space anywhere ("1. foo 2. bar").
//   A number that ends its line ("foo 2." or " 3." alone) begins a part whose text is
//   on the next line: counted from 2 within the sense it follows, and from 2 after an
//   unnumbered first sense. The line after such a number is text, whatever it starts
//   with. Every part is a sense of its own, numbered 1, 2, ... in order; a number that
//   does not continue its count, or that would begin an empty sense, stays text. Text
//   without numbers is one sense, and an entry with no text after its header has none.
// - In each sense the whitespace is collapsed. Leading parenthesised labels of up to
//   three words each, such as "(huk.)" or "(k. dili)", go without their parentheses to
//   the context, several joined with ", "; the meaning is the rest. A sense with
//   nothing after its labels keeps them in its meaning.
// - With TextShape::Lines, the line breaks inside a sense stay, and senses numbered
//   "1°", "2°" ... at the starts of lines split the text as well; what stands before
//   the first of them is the entry's preamble (a pronunciation, a part of speech),
//   returned apart when it is one line and the first sense's beginning otherwise.
Entry mapEntry(const QString& headword, QStringView text, TextShape shape = TextShape::Wrapped,
               QString* preamble = nullptr);

// One sense's text as a sense: its whitespace collapsed (line breaks kept with
// TextShape::Lines) and its leading labels taken out as above.
Sense senseOf(int number, QStringView text, TextShape shape = TextShape::Wrapped);

}  // namespace kelamor::dictd
