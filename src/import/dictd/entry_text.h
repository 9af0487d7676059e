// How the text of one dictd entry becomes a Kelamor word: its headword as shown and its
// numbered senses with their leading labels.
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
    std::vector<Sense> senses;
};

// The dictionary's own entries (its name, licence, URL...): "00-database-..." as
// dictfmt writes them, and the older "00database..." spelling.
bool isMetadataHeadword(QStringView headword);

// Maps an entry's text to a word:
// - The first line is the entry's header when, without a trailing pronunciation
//   ("/.../" or "[...]"), it spells the headword: the same letters and digits, ignoring
//   case and punctuation. The header is not part of any sense. Where it differs from the
//   headword only by case ("İngiltere" for "ingiltere"), its spelling is the headword.
// - Numbered senses: the text after the header starts with "1." and a space. On lines
//   of their own, sense n+1 begins at a line that starts with "n+1." and a space; lines
//   without a number continue the sense before. Run together on one line
//   ("1. foo 2. bar"), sense n+1 begins at "n+1." after a space. Any other text is one
//   sense numbered 1, and an entry with no text after its header has no senses.
// - In each sense the whitespace is collapsed. Leading parenthesised labels of up to
//   three words each, such as "(huk.)" or "(k. dili)", go without their parentheses to
//   the context, several joined with ", "; the meaning is the rest. A sense with
//   nothing after its labels keeps them in its meaning.
Entry mapEntry(const QString& headword, QStringView text);

}  // namespace kelamor::dictd
