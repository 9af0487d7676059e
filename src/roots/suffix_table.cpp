// The Turkish suffixes the root finder knows, and their forms compiled for the engine.
//
// Read a row as: the suffix `name`, written `pattern`, attaches to a word standing in one
// of the places `from` and leaves it in place `to`. The engine reads the table right to
// left: it takes a suffix off the end of a word and asks what may stand before it.
#include "roots/suffix_table.h"

#include "roots/letters.h"

namespace kelamor::roots {

namespace {

using enum SuffixKind;

// Where the predicates of a nominal sentence and of the tenses stand: the copula, the
// person endings and the question particle attach there.
constexpr Places kNominal = Noun | Plural | Possessed | Possessed3 | Cased | LocGen | Relative;
// TenseK is left out on purpose: after the past and the conditional the persons are m, n, k and
// nIz, not (y)Im and sIn, so the rows that attach there too name TenseK themselves. Adding it here
// would let the persons of the nominal sentence follow geldi.
constexpr Places kPredicate = kNominal | TenseZ;
// Where the verb's mood and tense suffixes attach.
constexpr Places kVerbStem = Verb | Negated | Able;
// Where the cases attach with their plain forms.
constexpr Places kCaseable = Noun | Plural | Possessed;

constexpr SuffixRow kRows[] = {
    // The noun's chain: plural, possessive, case.
    {u"plural", u"lAr", Inflection, Noun | Relative, Plural},
    {u"1st person singular possessive", u"(I)m", Inflection, Noun | Plural, Possessed},
    {u"2nd person singular possessive", u"(I)n", Inflection, Noun | Plural, Possessed, false, true},
    {u"3rd person possessive", u"(s)I", Inflection, Noun | Plural, Possessed3},
    {u"1st person plural possessive", u"(I)mIz", Inflection, Noun | Plural, Possessed},
    {u"2nd person plural possessive", u"(I)nIz", Inflection, Noun | Plural, Possessed, false, true},
    {u"accusative", u"(y)I", Inflection, kCaseable, Cased},
    {u"dative", u"(y)A", Inflection, kCaseable, Cased},
    {u"locative", u"DA", Inflection, kCaseable, LocGen},
    {u"ablative", u"DAn", Inflection, kCaseable, Cased},
    {u"genitive", u"(n)In", Inflection, kCaseable | Possessed3, LocGen},
    {u"instrumental", u"(y)lA", Inflection, kCaseable | Possessed3 | Relative, Cased},
    // After the third person's possessive and after -ki the cases take a buffer n.
    {u"accusative after n", u"nI", Inflection, Possessed3 | Relative, Cased},
    {u"dative after n", u"nA", Inflection, Possessed3 | Relative, Cased},
    {u"locative after n", u"ndA", Inflection, Possessed3 | Relative, LocGen},
    {u"ablative after n", u"ndAn", Inflection, Possessed3 | Relative, Cased},
    {u"equative after n", u"ncA", Inflection, Possessed3, Cased},
    {u"relative -ki", u"ki", Inflection, LocGen, Relative},
    // After words of time the relative follows the stem itself, and bugün takes -kü.
    {u"relative -ki after time", u"ki", Inflection, Noun, Relative, false, true},
    {u"relative -kü after time", u"k\u00FC", Inflection, Noun, Relative, false, true},

    // The nominal predicate: copula and persons.
    {u"past copula", u"(y)DI", Inflection, kPredicate | TenseK | Question, CopulaK},
    {u"evidential copula", u"(y)mI\u015F", Inflection, kPredicate | TenseK | Question, CopulaZ},
    {u"conditional copula", u"(y)sA", Inflection, kPredicate | TenseK | Question, CopulaK},
    {u"generalising -DIr", u"DIr", Inflection, kPredicate | Person | CopulaZ, Closed},
    {u"while -ken", u"(y)ken", Inflection, kPredicate | kVerbStem, Closed},
    {u"1st person singular", u"(y)Im", Inflection, kPredicate | CopulaZ | Question, Person},
    {u"2nd person singular", u"sIn", Inflection, kPredicate | CopulaZ | Question, Person},
    {u"1st person plural", u"(y)Iz", Inflection, kPredicate | CopulaZ | Question, Person},
    {u"2nd person plural", u"sInIz", Inflection, kPredicate | CopulaZ | Question, Person},
    {u"3rd person plural", u"lAr", Inflection, TenseZ | CopulaZ, Person},
    {u"1st person singular after the past", u"m", Inflection, TenseK | CopulaK, Person},
    {u"2nd person singular after the past", u"n", Inflection, TenseK | CopulaK, Person},
    {u"1st person plural after the past", u"k", Inflection, TenseK | CopulaK, Person},
    {u"2nd person plural after the past", u"nIz", Inflection, TenseK | CopulaK, Person},
    {u"3rd person plural after the past", u"lAr", Inflection, TenseK | CopulaK, Person},
    {u"question particle", u"mI", Particle, kPredicate | TenseK | Person | Negated, Question},

    // Derivation of nouns and adjectives from nouns, and of verbs from nouns.
    {u"-lIk: the thing, the place, the state", u"lIK", Derivation, Noun, Noun},
    {u"-lI: having, from", u"lI", Derivation, Noun, Noun},
    {u"-sIz: without", u"sIz", Derivation, Noun, Noun},
    {u"-CI: the maker, the seller", u"CI", Derivation, Noun, Noun},
    {u"-CA: the manner, the language", u"CA", Derivation, Noun | Plural, Noun},
    {u"distributive numerals", u"(\u015F)Ar", Derivation, Noun, Noun},
    {u"ordinal numerals", u"(I)ncI", Derivation, Noun, Noun},
    {u"-DAş: the fellow", u"DA\u015F", Derivation, Noun, Noun},
    {u"-sAl: of", u"sAl", Derivation, Noun, Noun},
    {u"-CIK: the small one", u"CIK", Derivation, Noun, Noun},
    {u"-ImsI: -ish", u"(I)msI", Derivation, Noun, Noun},
    {u"-lA: verbs from nouns", u"lA", Derivation, Noun, Verb},
    {u"-lAş: becoming", u"lA\u015F", Derivation, Noun, Verb},
    {u"-lAn: getting, becoming", u"lAn", Derivation, Noun, Verb},
    {u"-(y)IcI: the doer", u"(y)IcI", Derivation, Verb, Noun},

    // The verb's voices, stacked as in yaz-dır-ıl.
    {u"passive", u"Il", Voice, Verb, Verb},
    {u"passive or reflexive", u"(I)n", Voice, Verb, Verb},
    {u"reciprocal", u"(I)\u015F", Voice, Verb, Verb},
    {u"causative", u"DIr", Voice, Verb, Verb},
    {u"causative after a vowel, l or r", u"t", Voice, Verb, Verb},
    {u"causative -Ir", u"Ir", Voice, Verb, Verb},
    {u"causative -Ar", u"Ar", Voice, Verb, Verb},
    {u"causative -It", u"It", Voice, Verb, Verb},

    // Negation and ability.
    {u"negation", u"mA", Inflection, Verb | Able, Negated},
    {u"ability", u"(y)Abil", Inflection, Verb | Negated, Able},
    {u"inability", u"(y)AmA", Inflection, Verb, Negated},

    // Tense, aspect and mood.
    {u"progressive", u"Iyor", Inflection, kVerbStem, TenseZ, true},
    {u"future", u"(y)AcAK", Inflection, kVerbStem, TenseZ},
    {u"evidential past", u"mI\u015F", Inflection, kVerbStem, TenseZ},
    {u"past", u"DI", Inflection, kVerbStem, TenseK},
    {u"aorist", u"(A)r", Inflection, Verb | Able, TenseZ},
    {u"aorist -Ir", u"Ir", Inflection, Verb | Able, TenseZ},
    {u"negative aorist", u"z", Inflection, Negated, TenseZ},
    {u"negative aorist, 1st person singular", u"m", Inflection, Negated, Person},
    {u"negative aorist, 1st person plural", u"yIz", Inflection, Negated, Person},
    {u"necessity", u"mAlI", Inflection, kVerbStem, TenseZ},
    {u"continuous -mAktA", u"mAktA", Inflection, kVerbStem, TenseZ},
    {u"conditional", u"sA", Inflection, kVerbStem, TenseK},
    {u"optative", u"(y)A", Inflection, kVerbStem, Closed},
    {u"optative, 1st person singular", u"(y)AyIm", Inflection, kVerbStem, Closed},
    {u"optative, 1st person plural", u"(y)AlIm", Inflection, kVerbStem, Closed},
    {u"imperative, 2nd person plural", u"(y)In", Inflection, kVerbStem, Closed},
    {u"imperative, 2nd person plural", u"(y)InIz", Inflection, kVerbStem, Closed},
    {u"imperative, 3rd person", u"sIn", Inflection, kVerbStem, Closed},
    {u"urging imperative", u"sAnA", Inflection, kVerbStem, Closed},
    {u"urging imperative, plural", u"sAnIzA", Inflection, kVerbStem, Closed},
    {u"imperative, 3rd person plural", u"sInlAr", Inflection, kVerbStem, Closed},

    // Participles and verbal nouns: the verb goes on as a noun.
    {u"participle -(y)An", u"(y)An", Inflection, kVerbStem, Noun},
    {u"participle -DIK", u"DIK", Inflection, kVerbStem, Noun},
    {u"participle -(y)AcAK", u"(y)AcAK", Inflection, kVerbStem, Noun},
    {u"participle -mIş", u"mI\u015F", Inflection, kVerbStem, Noun},
    {u"verbal noun -mA", u"mA", Inflection, kVerbStem, Noun},
    {u"infinitive -mAK", u"mAK", Inflection, kVerbStem, Noun},
    {u"verbal noun -(y)Iş", u"(y)I\u015F", Inflection, kVerbStem, Noun},

    // Converbs.
    {u"converb -(y)Ip", u"(y)Ip", Inflection, kVerbStem, Closed},
    {u"converb -(y)ArAk", u"(y)ArAk", Inflection, kVerbStem, Closed},
    {u"converb -(y)IncA", u"(y)IncA", Inflection, kVerbStem, Closed},
    {u"converb -DIkçA", u"DIk\u00E7A", Inflection, kVerbStem, Closed},
    {u"converb -mAdAn", u"mAdAn", Inflection, kVerbStem, Closed},
    {u"converb -mAksIzIn", u"mAksIzIn", Inflection, kVerbStem, Closed},
    {u"converb -(y)AlI", u"(y)AlI", Inflection, kVerbStem, Closed},
};

// Each row gives the stem as it stands before certain suffixes, the headword it belongs to, and
// the place that stem holds. Regular joining cannot yield these: bana is ban with A, suyum is suy
// with (I)m, where su would give sum, and diyecek is di with (y)AcAK.
constexpr IrregularStem kIrregularStems[] = {
    {u"ban", u"ben", Noun},
    {u"san", u"sen", Noun},
    {u"on", u"o", Noun},
    {u"bun", u"bu", Noun},
    {u"\u015Fun", u"\u015Fu", Noun},
    {u"suy", u"su", Noun},
    {u"di", u"de", Verb},
    {u"yi", u"ye", Verb},
};

// The pattern in the finder's letters, archiphonemes kept as capitals.
std::string symbolsOf(std::u16string_view pattern) {
    std::string symbols;
    for (const char16_t c : pattern) {
        // These capitals cannot be mistaken for letters, since the finder's letters are all lower
        // case or the codes 1 to 3. A new archiphoneme has to be added here and given a case in
        // writtenForm, and in beginsWithVowel too if it is a vowel.
        if (c == u'A' || c == u'I' || c == u'D' || c == u'C' || c == u'K') {
            symbols.push_back(static_cast<char>(c));
        } else {
            // A character without a letter code adds nothing, so a mistyped pattern grows shorter
            // without any error. One UTF-16 unit at a time is enough as long as patterns keep to
            // characters that need no surrogate pair.
            symbols += lettersOfLowerCase(QStringView(&c, 1)).value_or(std::string());
        }
    }
    return symbols;
}

bool beginsWithVowel(std::string_view symbols) {
    return !symbols.empty() && (symbols[0] == 'A' || symbols[0] == 'I' || isVowel(symbols[0]));
}

// Turns each row into one or two forms with the brackets resolved, so that matching need not parse
// patterns. The forms point into kRows, which lives as long as the program.
std::vector<SuffixForm> compile() {
    std::vector<SuffixForm> forms;
    for (const SuffixRow& row : kRows) {
        const std::u16string_view pattern(row.pattern);
        // Only a bracket at the very start is understood; one further inside a pattern would be
        // passed to symbolsOf as an ordinary character.
        if (pattern.starts_with(u'(')) {
            const std::size_t close = pattern.find(u')');
            const std::string optional = symbolsOf(pattern.substr(1, close - 1));
            const std::string rest = symbolsOf(pattern.substr(close + 1));
            // The kind of the bracketed letter decides which neighbour calls for it. In (I)m it is
            // a vowel, so Im follows a consonant (ev-im) and m a vowel (araba-m); in (y)A it is a
            // consonant, so yA follows a vowel (araba-ya) and A a consonant (ev-e).
            const bool bufferIsVowel = beginsWithVowel(optional);
            // With the letter: a buffer consonant after a vowel, a vowel after a consonant.
            forms.push_back({.row = &row,
                             .symbols = optional + rest,
                             .afterVowel = !bufferIsVowel,
                             .afterConsonant = bufferIsVowel});
            // The conditions are the reverse of those above, so just one of the two forms suits
            // any given stem end.
            forms.push_back({.row = &row,
                             .symbols = rest,
                             .afterVowel = bufferIsVowel,
                             .afterConsonant = !bufferIsVowel});
            continue;
        }
        const std::string symbols = symbolsOf(pattern);
        // The flags restrict rather than permit: Il is marked as following a consonant, while lAr,
        // which joins both ev and araba, is not.
        forms.push_back(
            {.row = &row, .symbols = symbols, .afterConsonant = beginsWithVowel(symbols)});
        if (row.raisesStemVowel) {
            forms.push_back(
                {.row = &row, .symbols = symbols.substr(1), .afterVowel = true, .raises = true});
        }
    }
    return forms;
}

}  // namespace

std::span<const SuffixRow> suffixRows() {
    return kRows;
}

// Compiled at the first call and kept, so references and pointers to the forms stay valid until
// the program ends.
const std::vector<SuffixForm>& suffixForms() {
    static const std::vector<SuffixForm> forms = compile();
    return forms;
}

std::string writtenForm(const SuffixForm& form, std::string_view typed, bool raisedEnd,
                        char previousVowel, char previousLetter) {
    std::string written;
    // Stops at the shorter of the two, so typed letters beyond the form are ignored.
    for (std::size_t i = 0; i < form.symbols.size() && i < typed.size(); ++i) {
        const char symbol = form.symbols[i];
        char letter = typed[i];
        switch (symbol) {
            case 'A':
                // A final A before the raising yor is written as a high vowel: mA after e gives
                // mi, as in gelmiyor. Only the last symbol is raised, so AmA after e becomes emi,
                // as in gelemiyor.
                letter = raisedEnd && i + 1 == form.symbols.size() ? highVowelAfter(previousVowel)
                         : isBackVowel(previousVowel)              ? 'a'
                                                                   : 'e';
                break;
            case 'I':
                letter = highVowelAfter(previousVowel);
                break;
            case 'C':
                // The typed letter is not consulted, since a plain keyboard gives c for both:
                // kitap ends in voiceless p and takes ç, araba takes c.
                letter = isVoiceless(previousLetter) ? letter::cCedilla : 'c';
                break;
            case 'K':
                // K softens to ğ before a vowel and may be typed as g, so AcAK typed acag is
                // written acağ; a typed k stays.
                letter = letter == 'g' ? letter::gBreve : letter;
                break;
            case 'D':
                // D keeps the typed d or t, both of which any keyboard has.
                break;
            default:
                // A fixed letter comes from the pattern, which puts back a mark lost in typing,
                // such as ş for s.
                letter = symbol;
                break;
        }
        if (isVowel(letter)) {
            previousVowel = letter;
        }
        previousLetter = letter;
        written.push_back(letter);
    }
    return written;
}

std::span<const IrregularStem> irregularStems() {
    return kIrregularStems;
}

}  // namespace kelamor::roots
