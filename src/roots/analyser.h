// The engine of the root finder: takes suffixes off the end of a word as the grammar's
// table allows, and checks each stem left over against the lexicon.
#pragma once

#include "roots/lexicon.h"
#include "roots/suffix_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelamor::roots {

// One way of reading a word: a headword of the lexicon and the suffixes after it.
struct Reading {
    std::uint32_t entry = 0;  // the headword in the lexicon
    double cost = 0;          // lower is likelier
    QString analysis;         // "kitap +lar +ımız +dan"
};

struct WordToRead {
    std::string letters;  // in the finder's letters, lower case
    bool plain = false;   // typed without Turkish letters: c may be ç, i may be ı ...
    // Where an apostrophe stood (İstanbul'dan: 8); the proper noun ends there.
    std::size_t apostrophe = std::string::npos;
};

class Analyser {
  public:
    explicit Analyser(const Lexicon& lexicon) : lexicon_(lexicon) {}
    // Adds to `readings` every reading of the word, in no order, with a bounded amount
    // of work: at most so many suffixes and so many steps of the search.
    void read(const WordToRead& word, std::vector<Reading>& readings) const;

  private:
    const Lexicon& lexicon_;
};

}  // namespace kelamor::roots
