// The grammar of the root finder: the Turkish suffixes, each with the pattern of its
// forms and the places in a word it may stand, as a table a linguist can read.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelamor::roots {

// Where a word stands in its chain of suffixes. A suffix attaches to a word in one of
// its "from" places and leaves it in its "to" place.
enum Place : std::uint32_t {
    Noun = 1U << 0,        // a nominal stem, root or derived
    Verb = 1U << 1,        // a verb stem, root or derived (voice suffixes loop here)
    Plural = 1U << 2,      // after the plural
    Possessed = 1U << 3,   // after a possessive of the first or second person
    Possessed3 = 1U << 4,  // after the third person's possessive: cases take n
    Cased = 1U << 5,       // after a case
    LocGen = 1U << 6,      // after the locative or the genitive: -ki may follow
    Relative = 1U << 7,    // after -ki
    Negated = 1U << 8,     // after negation or inability
    Able = 1U << 9,        // after ability
    TenseZ = 1U << 10,     // after a tense that takes the persons of the -Im -sIn set
    TenseK = 1U << 11,     // after the past and the conditional: persons -m -n -k
    Person = 1U << 12,     // after a person ending
    CopulaZ = 1U << 13,    // after the evidential copula
    CopulaK = 1U << 14,    // after the past or conditional copula
    Question = 1U << 15,   // after the question particle
    Closed = 1U << 16,     // after a suffix that ends the word (converbs, -DIr, -ken)
};
using Places = std::uint32_t;
inline constexpr Places kRoots = Noun | Verb;

enum class SuffixKind : std::uint8_t {
    Inflection,
    Voice,       // passive, causative, reflexive, reciprocal
    Derivation,  // makes a new word: -lIk, -lI, -sIz, -lA ...
    Particle,    // the question particle, written apart and typed attached
};

// One row of the grammar. The pattern is written with the archiphonemes of Turkish
// grammars: A is a or e, I is ı i u ü (by vowel harmony), D is d or t and C is c or ç (t
// and ç after a voiceless consonant), K is k, or ğ before a vowel. A letter in
// parentheses at the start stands only where the joint needs it: a buffer consonant
// (y s n) after a vowel, a vowel after a consonant.
struct SuffixRow {
    const char16_t* name;  // what the suffix does, in the grammar's words
    const char16_t* pattern;
    SuffixKind kind;
    Places from;
    Places to;
    // The stem's final a or e is raised to ı i u ü before the suffix (başla → başlıyor,
    // de → diyor), which then begins with its consonant.
    bool raisesStemVowel = false;
    // A reading that yields to another of the same length where both fit: evinde is
    // sooner ev-i-nde (his house) than ev-in-de (your house).
    bool rarer = false;
};

std::span<const SuffixRow> suffixRows();

// One form of a row, as the engine matches it against the end of a word.
struct SuffixForm {
    enum class Symbol : char { A = 'A', I = 'I', D = 'D', C = 'C', K = 'K' };
    const SuffixRow* row = nullptr;
    std::string symbols;          // letters in the finder's letters, archiphonemes as A I D C K
    bool afterVowel = false;      // stands only after a vowel (its buffer is written)
    bool afterConsonant = false;  // stands only after a consonant (begins with a vowel)
    bool raises = false;          // the letter before it is a raised a or e
};

// Every row's forms, compiled once.
const std::vector<SuffixForm>& suffixForms();

// The form as it is written after a stem whose last vowel and letter are given, for a word
// typed without Turkish letters (`typed`: its letters there): harmony gives the vowels,
// the voicing of the letter before gives C, and the table's own letters stand as written.
// `raisedEnd`: a final A raised before -yor.
std::string writtenForm(const SuffixForm& form, std::string_view typed, bool raisedEnd,
                        char previousVowel, char previousLetter);

// Stems that change in ways no row describes: ben → ban-a, o → on-u, su → suy-u, de → di-.
struct IrregularStem {
    const char16_t* surface;  // as it stands before the suffix
    const char16_t* root;     // the root's key (a verb without -mAk)
    Place place;
};
std::span<const IrregularStem> irregularStems();

}  // namespace kelamor::roots
