// A dictd headword's entries made one word: its senses with the labels of their own
// entries' tags, the phrases they list as its multi-word entries; and what the whole
// dictionary tells about each entry.
#pragma once

#include "import/common/text_tables.h"
#include "import/dictd/dictd_import.h"
#include "import/dictd/entry_text.h"
#include "import/dictd/header_tag.h"
#include "import/dictd/phrases.h"
#include "store/dictionary_writer.h"

#include <QString>

#include <vector>

namespace kelamor::dictd {

// What the whole dictionary tells about each entry: its headwords' words, the labels
// it writes on senses other than the first of an entry, and how its tags write genders.
struct DictionaryTraits {
    Vocabulary vocabulary;
    importer::TextSet labels;
    bool gendersAsLetters;
    PhraseStarts phraseStarts = PhraseStarts::AfterFullStops;
};

// The traits of a dictionary from its headwords' words and its mapped entries, one
// entry a headword, in the same order.
DictionaryTraits traitsOf(Vocabulary vocabulary, const std::vector<QString>& headwords,
                          const std::vector<Entry>& mapped);

// The entries of one headword as one word: their senses in order, each with the labels
// of its own entry's tag, and the phrases they list as the word's multi-word entries.
// One builder is used on one thread at a time.
class WordBuilder {
  public:
    WordBuilder(const DictionaryTraits& traits, ImportCounts& counts)
        : traits_(traits), counts_(counts) {}

    WordRecord build(const QString& indexHeadword, const std::vector<const Entry*>& entries);

    // The items of tags without a label, each once.
    const importer::TextSet& unlabelledTags() const { return unlabelled_; }

  private:
    void noteUnlabelled(const TagLabels& tag);

    const DictionaryTraits& traits_;
    ImportCounts& counts_;
    importer::TextSet unlabelled_;
};

}  // namespace kelamor::dictd
