// What a FreeDict entry tells inside its senses besides their meanings: the phrases of
// the headword that it lists there ("run about koşuşturmak. run across ..."), and the
// forms of the headword that its first sense gives in parentheses ("(ran, run run'ning)").
// Both are found by the dictionary's own headwords, not guessed from letters.
#pragma once

#include "import/common/text_tables.h"
#include "import/dictd/entry_text.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace kelamor::dictd {

// The words of the dictionary's headwords, each as a key: in lower case (the dotted and
// dotless i as one letter), without the punctuation around it.
class Vocabulary {
  public:
    // Built on every core: a dictionary of two million headwords took one core three
    // seconds, most of them waiting for memory, while the import waited for it.
    explicit Vocabulary(std::span<const QString> headwords);

    // The key of a word as it stands in a text ("one'" gives "one", "Book" "book"); empty
    // for what is no word (it holds brackets, digits or other signs).
    static QString keyOf(QStringView word);

    bool contains(QStringView key) const;
    // A word of the vocabulary, or one with a plural's -s or -es ("rocks", "boxes").
    bool knows(const QString& key) const;

  private:
    // The keys, spread over tables by their hash, so that each table is filled by a
    // thread of its own.
    std::vector<importer::TextSet> shards_;
};

struct Phrase {
    QString text;               // as the entry writes it: "run about", "the Book"
    std::vector<Sense> senses;  // numbered 1, 2, ...
};

// An entry's senses with the phrases they list taken out.
struct PhrasedSenses {
    std::vector<Sense> own;  // the headword's own senses, numbered 1, 2, ...
    std::vector<Phrase> phrases;
};

// Where phrases are looked for. A dictionary that lists phrases in its senses does not
// always end the translation before one with a full stop ("soyut isim abstract number
// soyut sayı", "(konuşma) run for one' life"); in one that does not list them, the words
// after a bracket are a note in the source's language ("(religia) bóg w religii").
enum class PhraseStarts {
    AfterFullStops,  // after ". ", "! " or "? "
    Anywhere,        // also after ") ", and at the headword itself after a space
};

// A phrase begins where `starts` says, inside a sense: two or more words, each a word
// of the vocabulary or a form of the headword (the headword, or a longer word that
// begins with it: "books"), one of them the headword's, and after them a translation
// that begins with a word or a label: "run about koşuşturmak". A run that ends a
// sentence or a clause ("We are running out of time.", "głowa chanatu,") is no phrase.
// The translation runs to the next phrase or the sense's end; the numbered senses after
// a phrase are further senses of that phrase, up to the next one. The rest of each
// sense stays whole. Phrases that the entry lists twice are one.
PhrasedSenses splitPhrases(const QString& headword, std::vector<Sense> senses,
                           const Vocabulary& vocabulary, PhraseStarts starts);

// Whether a label group of an entry's first sense gives the headword's forms:
// "ran, run run'ning", "worse, worst", "-zed, -zing", "swam, swum, -ming". Each item is
// a word of lower-case letters, and an ending ("-zed"), a word with an apostrophe or a
// word of the vocabulary, or a short piece ("ter, test"); one of them not a short
// piece. A group that the dictionary also writes as a label of other senses
// (`labels`) is a label.
bool isFormsNote(QStringView group, const Vocabulary& vocabulary, const importer::TextSet& labels);

}  // namespace kelamor::dictd
