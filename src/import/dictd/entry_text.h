// How the text of one dictd entry becomes a Kelamor word: its headword as shown, the
// grammatical tag of its header, and its numbered senses with their leading labels.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace kelamor::dictd {

struct Sense {
    int number = 1;
    QString context;  // the leading labels without their parentheses; empty for none
    QString meaning;
};

struct Entry {
    QString headword;
    QString tag;  // the header's tag without its angle brackets ("n, masc"); empty for none
    std::vector<Sense> senses;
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
Entry mapEntry(const QString& headword, QStringView text);

}  // namespace kelamor::dictd
