// The search of the root finder: right to left over the word, one suffix form at a time,
// with the joints' sound rules checked where two pieces meet, and the stems that are
// left over looked up with the changes a stem undergoes before a suffix.
#include "roots/analyser.h"

#include "roots/letters.h"

#include <algorithm>
#include <array>

namespace kelamor::roots {

namespace {

// Bounds of one word's search.
constexpr int kMostSuffixes = 12;
constexpr int kMostSteps = 6000;

// What a reading costs: each suffix, and each change at a joint that is rarer than none.
constexpr double kSuffixCost = 1.0;
constexpr double kDerivationCost = 1.5;
constexpr double kParticleCost = 2.0;
constexpr double kSofteningCost = 0.1;
constexpr double kVowelDropCost = 0.3;
constexpr double kDoublingCost = 0.3;
constexpr double kLoanHarmonyCost = 0.4;
constexpr double kBareVerbCost = 0.8;       // an imperative: no suffix, or voices alone
constexpr double kVerbStemEntryCost = 1.0;  // a bare stem of a dictionary without classes
constexpr double kWrongClassCost = 3.0;     // a root whose class cannot take the suffixes
constexpr double kIrregularStemBonus = 0.2;
constexpr double kApostropheBonus = 0.3;
constexpr double kRarerCost = 0.05;
constexpr double kCompoundCost = 0.3;
constexpr double kPossessedHeadwordCost = 0.3;
// A reading that puts Turkish letters into a word typed without them: after the readings
// of the letters as typed (saati: saat +i, a loan's harmony, before saat +ı).
constexpr double kRespellingCost = 0.5;

constexpr VowelSet kHighVowels = 4 | 8 | 64 | 128;
constexpr VowelSet kAVowels = 1 | 2;

double costOf(SuffixKind kind) {
    switch (kind) {
        case SuffixKind::Derivation:
            return kDerivationCost;
        case SuffixKind::Particle:
            return kParticleCost;
        case SuffixKind::Inflection:
        case SuffixKind::Voice:
            break;
    }
    return kSuffixCost;
}

bool isConsonant(char letter) {
    return !isVowel(letter) && letter != ' ' && letter != '-';
}

// The suffix forms by the letter they end in, for typing with and without Turkish
// letters: only the forms that can end at a letter are tried there.
struct FormIndex {
    std::array<std::vector<std::uint16_t>, 256> exact;
    std::array<std::vector<std::uint16_t>, 256> plain;
};

bool lastSymbolMatches(char symbol, char letter) {
    switch (symbol) {
        case 'A':
            return vowelBit(letter) != 0;  // raised after -yor: any vowel may close it
        case 'I':
            return (vowelBit(letter) & kHighVowels) != 0;
        case 'D':
            return letter == 'd' || letter == 't';
        case 'C':
            return letter == 'c' || letter == letter::cCedilla;
        case 'K':
            return letter == 'k' || letter == letter::gBreve;
        default:
            return letter == symbol;
    }
}

const FormIndex& formIndex() {
    static const FormIndex index = [] {
        FormIndex built;
        const std::vector<SuffixForm>& forms = suffixForms();
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const char last = forms[i].symbols.back();
            for (int byte = 0; byte < 256; ++byte) {
                const char letter = static_cast<char>(byte);
                if (lastSymbolMatches(last, letter)) {
                    built.exact[static_cast<unsigned char>(letter)].push_back(
                        static_cast<std::uint16_t>(i));
                    const char plain = plainLetter(letter);
                    auto& list = built.plain[static_cast<unsigned char>(plain)];
                    if (list.empty() || list.back() != i) {
                        list.push_back(static_cast<std::uint16_t>(i));
                    }
                }
            }
        }
        return built;
    }();
    return index;
}

// The irregular stems in the finder's letters.
struct IrregularLetters {
    std::string surface;
    std::string root;
    Place place;
};

const std::vector<IrregularLetters>& irregularLetters() {
    static const std::vector<IrregularLetters> letters = [] {
        std::vector<IrregularLetters> all;
        for (const IrregularStem& stem : irregularStems()) {
            all.push_back({lettersOfLowerCase(stem.surface).value_or(std::string()),
                           lettersOfLowerCase(stem.root).value_or(std::string()), stem.place});
        }
        return all;
    }();
    return letters;
}

// What the suffixes to the right ask of what stands before them.
struct Joint {
    VowelSet harmony = kAllVowels;  // the vowels the last vowel to the left may be
    bool beforeVowel = false;       // the suffix to the right begins with a vowel
    bool raised = false;            // the last letter is an a or e raised before -yor
};

struct Piece {
    std::uint16_t begin;
    std::uint16_t length;
    const SuffixForm* form;
};

class Search {
  public:
    Search(const Lexicon& lexicon, const WordToRead& word, std::vector<Reading>& readings)
        : lexicon_(lexicon), word_(word), readings_(readings) {}

    // Reads the word with its letters as typed, or, with `plain`, as typed without
    // Turkish letters: c may be ç, i may be ı, and so on.
    void run(bool plain) {
        plain_ = plain;
        letters_ = word_.letters;
        if (plain) {
            // An I typed in capitals is ı or İ: without Turkish letters, it is either.
            for (char& letter : letters_) {
                letter = plainLetter(letter);
            }
        }
        explore(letters_.size(), ~Places{0}, Joint{}, 0.0);
    }

  private:
    void explore(std::size_t end, Places places, Joint joint, double cost) {
        if (++steps_ > kMostSteps) {
            return;
        }
        if ((places & kRoots) != 0) {
            tryRoots(end, places, joint, cost);
        } else if ((places & Possessed3) != 0 && !pieces_.empty() &&
                   (vowelBit(letters_[end - 1]) & kHighVowels) != 0) {
            tryPossessedHeadword(end, joint, cost);
        }
        if (pieces_.size() >= kMostSuffixes || end < 2) {
            return;
        }
        const FormIndex& index = formIndex();
        const auto& candidates =
            (plain_ ? index.plain : index.exact)[static_cast<unsigned char>(letters_[end - 1])];
        const std::vector<SuffixForm>& forms = suffixForms();
        for (const std::uint16_t i : candidates) {
            const SuffixForm& form = forms[i];
            if ((form.row->to & places) == 0 || form.symbols.size() >= end) {
                continue;
            }
            Joint left;
            if (!matches(form, end, joint, left)) {
                continue;
            }
            const std::size_t begin = end - form.symbols.size();
            pieces_.push_back({static_cast<std::uint16_t>(begin),
                               static_cast<std::uint16_t>(form.symbols.size()), &form});
            explore(begin, form.row->from, left,
                    cost + costOf(form.row->kind) + (form.row->rarer ? kRarerCost : 0));
            pieces_.pop_back();
        }
    }

    // Whether the form stands at the end of letters_[0, end) before a suffix that asks
    // `joint`; `left` is then what the form asks of what stands before it.
    bool matches(const SuffixForm& form, std::size_t end, const Joint& joint, Joint& left) const {
        const std::size_t size = form.symbols.size();
        const std::size_t begin = end - size;
        const char before = letters_[begin - 1];
        if ((form.afterVowel && !isVowel(before)) ||
            (form.afterConsonant && !isConsonant(before))) {
            return false;
        }
        if (form.raises && (vowelBit(before) & kHighVowels) == 0) {
            return false;
        }
        VowelSet first = 0;
        VowelSet previous = 0;
        bool firstIsHarmonic = false;
        for (std::size_t i = 0; i < size; ++i) {
            const char symbol = form.symbols[i];
            const char letter = letters_[begin + i];
            const char prior = letters_[begin + i - 1];
            const VowelSet typed = vowelsTypedAs(letter, plain_);
            VowelSet realised = 0;
            VowelSet predecessors = kAllVowels;
            switch (symbol) {
                case 'A':
                    if (joint.raised && i + 1 == size) {
                        realised = typed & kHighVowels;
                        predecessors = harmonicPredecessorsOfI(realised);
                    } else {
                        realised = typed & kAVowels;
                        predecessors = harmonicPredecessorsOfA(realised);
                    }
                    break;
                case 'I':
                    realised = typed & kHighVowels;
                    predecessors = harmonicPredecessorsOfI(realised);
                    break;
                case 'D':
                case 'C':
                    if (!consonantAgrees(symbol, letter, prior)) {
                        return false;
                    }
                    continue;
                case 'K':
                    if (letter == 'k') {
                        continue;
                    }
                    if ((letter == letter::gBreve || (plain_ && letter == 'g')) && i + 1 == size &&
                        joint.beforeVowel) {
                        continue;
                    }
                    return false;
                default:
                    if (letter != symbol && !(plain_ && plainLetter(symbol) == letter)) {
                        return false;
                    }
                    realised = vowelBit(symbol);
                    if (realised == 0) {
                        continue;
                    }
                    break;
            }
            if (realised == 0) {
                return false;
            }
            const bool harmonic = symbol == 'A' || symbol == 'I';
            if (first == 0) {
                first = realised;
                firstIsHarmonic = harmonic;
                left.harmony = harmonic ? predecessors : kAllVowels;
            } else if (harmonic && (predecessors & previous) == 0) {
                return false;
            }
            previous = realised;
        }
        if (first == 0) {
            left.harmony = joint.harmony;  // no vowel: harmony reaches through
        } else if ((previous & joint.harmony) == 0) {
            return false;
        }
        (void)firstIsHarmonic;
        left.beforeVowel =
            isVowel(form.symbols[0]) || form.symbols[0] == 'A' || form.symbols[0] == 'I';
        left.raised = form.raises;
        return true;
    }

    // D is t, C is ç, after a voiceless consonant; d and c elsewhere.
    bool consonantAgrees(char symbol, char letter, char prior) const {
        const bool voiceless = symbol == 'D' ? letter == 't' : letter == letter::cCedilla;
        const bool voiced = symbol == 'D' ? letter == 'd' : letter == 'c';
        if (!voiceless && !voiced) {
            return false;
        }
        if (plain_ && (prior == 'c' || symbol == 'C')) {
            return true;  // c may be ç, and ç is typed c
        }
        return voiceless == isVoiceless(prior);
    }

    // The stem letters_[0, end) as it may stand in the dictionary, with what the change
    // costs.
    struct Stem {
        std::string letters;
        double cost;
        bool irregular = false;
        Places places = kRoots;
        bool vowelDropped = false;
    };

    void stemsOf(std::size_t end, const Joint& joint, std::vector<Stem>& stems) const {
        const std::string surface = letters_.substr(0, end);
        stems.push_back({surface, 0});
        const char last = surface.back();
        // A compound that ends in the third person's possessive takes the plural inside
        // it: işadamı → işadam-lar-ı, başbakan yardımcısı → yardımcı-lar-ı.
        if (pieces_.size() >= 2 && pieces_.back().form->row->to == Plural &&
            pieces_[pieces_.size() - 2].form->row->to == Possessed3) {
            std::string compound = surface;
            if (isVowel(last)) {
                compound.push_back('s');
            }
            compound.push_back(highVowelAfter(lastVowel(surface)));
            stems.push_back({std::move(compound), kCompoundCost, false, Noun});
        }
        if (joint.raised && (vowelBit(last) & kHighVowels) != 0) {
            const std::string base = surface.substr(0, end - 1);
            const VowelSet typed = vowelsTypedAs(last, plain_);
            if ((typed & (4 | 64)) != 0) {
                stems.push_back({base + 'a', 0});
            }
            if ((typed & (8 | 128)) != 0) {
                stems.push_back({base + 'e', 0});
            }
        }
        if (surface.size() <= 3) {
            for (const IrregularLetters& irregular : irregularLetters()) {
                if (irregular.surface == surface ||
                    (plain_ && plainSpelling(irregular.surface) == surface)) {
                    stems.push_back({irregular.root, 0, true, irregular.place});
                }
            }
        }
        if (!joint.beforeVowel || end < 2) {
            return;
        }
        addSoftened(surface, 0, stems);
        const char prior = surface[end - 2];
        if (isConsonant(last) && prior == last) {
            addSoftened(surface.substr(0, end - 1), kDoublingCost, stems);
        }
        if (end >= 3 && isConsonant(last) && isConsonant(prior) && last != prior) {
            for (const char high : {letter::dotlessI, 'i', 'u', letter::uUmlaut}) {
                if (plain_ && plainLetter(high) != high) {
                    continue;  // typed without marks, i and u stand for ı and ü too
                }
                const std::size_t first = stems.size();
                addSoftened(surface.substr(0, end - 1) + high + last, kVowelDropCost, stems);
                for (std::size_t i = first; i < stems.size(); ++i) {
                    stems[i].vowelDropped = true;
                }
            }
        }
    }

    static std::string plainSpelling(std::string letters) {
        for (char& letter : letters) {
            letter = plainLetter(letter);
        }
        return letters;
    }

    // The stem and its unsoftened forms: b c d ğ g before a vowel stand for p ç t k g k.
    void addSoftened(const std::string& stem, double cost, std::vector<Stem>& stems) const {
        if (cost > 0) {
            stems.push_back({stem, cost});
        }
        const char last = stem.back();
        const std::string base = stem.substr(0, stem.size() - 1);
        const double softened = cost + kSofteningCost;
        switch (last) {
            case 'b':
                stems.push_back({base + 'p', softened});
                break;
            case 'c':
                stems.push_back({base + letter::cCedilla, softened});
                break;
            case 'd':
                stems.push_back({base + 't', softened});
                break;
            case letter::gBreve:
                stems.push_back({base + 'k', softened});
                stems.push_back({base + 'g', softened});
                break;
            case 'g':
                stems.push_back({base + 'k', softened});  // renk → rengi; typed: ayak → ayagi
                break;
            default:
                break;
        }
    }

    // A headword that ends in the third person's possessive (üzeri, işadamı) takes the
    // cases with n as the possessive does: üzeri-nde, işadamı-nın.
    void tryPossessedHeadword(std::size_t end, const Joint& joint, double cost) {
        lexicon_.forEach(std::string_view(letters_).substr(0, end), plain_,
                         [&](std::uint32_t entry) {
                             if (lexicon_.wordClass(entry) != WordClass::Verb) {
                                 accept(entry, 0, joint, cost + kPossessedHeadwordCost, end, false);
                             }
                         });
    }

    void tryRoots(std::size_t end, Places places, const Joint& joint, double cost) {
        std::vector<Stem>& stems = stems_;  // kept between calls for its storage
        stems.clear();
        stemsOf(end, joint, stems);
        // A pronoun's changed stem takes the cases and the plural, no derivation: onuncu
        // is on-uncu.
        const bool afterDerivation =
            !pieces_.empty() && pieces_.back().form->row->kind == SuffixKind::Derivation;
        for (const Stem& stem : stems) {
            if (stem.irregular && afterDerivation) {
                continue;
            }
            const Places allowed = places & stem.places;
            const double stemCost = cost + stem.cost - (stem.irregular ? kIrregularStemBonus : 0);
            if ((allowed & Noun) != 0) {
                lexicon_.forEach(stem.letters, plain_, [&](std::uint32_t entry) {
                    const double wrongClass =
                        lexicon_.wordClass(entry) == WordClass::Verb ? kWrongClassCost : 0;
                    accept(entry, 0, joint, stemCost + wrongClass, end, stem.irregular);
                });
            }
            // Verbs drop a vowel only before a voice suffix: ayır → ayrıl-, kıvır → kıvrıl-.
            const bool verbMayDrop =
                !pieces_.empty() && pieces_.back().form->row->kind == SuffixKind::Voice;
            if ((allowed & Verb) != 0 && (!stem.vowelDropped || verbMayDrop)) {
                const bool imperative = std::all_of(
                    pieces_.begin(), pieces_.end(),
                    [](const Piece& piece) { return piece.form->row->kind == SuffixKind::Voice; });
                tryVerb(stem, joint, stemCost + (imperative ? kBareVerbCost : 0), end);
            }
        }
    }

    void tryVerb(const Stem& stem, const Joint& joint, double cost, std::size_t end) {
        // As the dictionary lists verbs: with the infinitive's -mAk...
        for (const char* infinitive : {"mak", "mek"}) {
            lexicon_.forEach(stem.letters + infinitive, plain_, [&](std::uint32_t entry) {
                const double wrongClass =
                    lexicon_.wordClass(entry) == WordClass::Nominal ? kWrongClassCost : 0;
                accept(entry, 3, joint, cost + wrongClass, end, stem.irregular);
            });
        }
        // ... or as a bare stem, where the dictionary lists stems.
        lexicon_.forEach(stem.letters, plain_, [&](std::uint32_t entry) {
            switch (lexicon_.wordClass(entry)) {
                case WordClass::Verb:
                    accept(entry, 0, joint, cost, end, stem.irregular);
                    break;
                case WordClass::Unknown:
                    accept(entry, 0, joint, cost + kVerbStemEntryCost, end, stem.irregular);
                    break;
                case WordClass::Nominal:
                    break;  // read as a noun where it is one
            }
        });
    }

    // A reading of the headword `entry`, whose key is the stem and `ending` letters more.
    // An irregular stem carries its own vowels to the joint (ban-a, on-u), and is read by
    // them.
    void accept(std::uint32_t entry, std::size_t ending, const Joint& joint, double cost,
                std::size_t end, bool irregular) {
        const std::string_view key = lexicon_.key(entry);
        const std::string_view stem = key.substr(0, key.size() - ending);
        if (ending > 0 && ((lastVowel(stem) == 0) ||
                           (key.substr(key.size() - ending) == "mak") !=
                               ((vowelBit(lastVowel(stem)) & (1 | 4 | 16 | 64)) != 0))) {
            return;  // gelmek, not gelmak
        }
        const char vowel =
            irregular ? lastVowel(std::string_view(letters_).substr(0, end)) : lastVowel(stem);
        bool loan = false;
        if (vowel != 0 && (vowelBit(vowel) & joint.harmony) == 0) {
            loan = isConsonant(stem.back()) &&
                   (frontCounterparts(vowelBit(vowel)) & joint.harmony) != 0;
            if (!loan) {
                return;
            }
            cost += kLoanHarmonyCost;
        }
        if (word_.apostrophe != std::string::npos) {
            cost += end == word_.apostrophe ? -kApostropheBonus : kApostropheBonus;
        }
        bool respelled = false;
        QString analysis = analysisOf(entry, ending, vowel, loan, respelled);
        readings_.push_back({entry, cost + (respelled ? kRespellingCost : 0), std::move(analysis)});
    }

    // The headword's stem and the suffixes as they stand in the word; typed without
    // Turkish letters, the suffixes as they are written: by the stem's harmony and the
    // table's letters.
    QString analysisOf(std::uint32_t entry, std::size_t ending, char stemVowel, bool loan,
                       bool& respelled) const {
        QString text = lexicon_.spelling(entry);
        if (ending > 0) {
            text.chop(static_cast<qsizetype>(ending));
        }
        const std::string_view key = lexicon_.key(entry);
        respelled = plain_ && hasTurkishLetter(key);
        char previousVowel = loan ? frontVowelOf(stemVowel) : stemVowel;
        char previousLetter = key.empty() ? 0 : key[key.size() - 1 - ending];
        for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
            const std::string_view typed = std::string_view(letters_).substr(it->begin, it->length);
            std::string written(typed);
            if (plain_) {
                const bool raisedEnd =
                    std::next(it) != pieces_.rend() && std::next(it)->form->raises;
                written = writtenForm(*it->form, typed, raisedEnd, previousVowel, previousLetter);
                respelled = respelled || written != typed;
            }
            for (const char letter : written) {
                if (isVowel(letter)) {
                    previousVowel = letter;
                }
                previousLetter = letter;
            }
            text += QStringLiteral(" +");
            text += textOf(written);
        }
        return text;
    }

    const Lexicon& lexicon_;
    const WordToRead& word_;
    bool plain_ = false;
    std::string letters_;  // the word's letters as this run reads them
    std::vector<Reading>& readings_;
    std::vector<Piece> pieces_;
    std::vector<Stem> stems_;
    int steps_ = 0;
};

}  // namespace

void Analyser::read(const WordToRead& word, std::vector<Reading>& readings) const {
    if (word.letters.empty()) {
        return;
    }
    Search search(lexicon_, word, readings);
    search.run(false);
    if (word.plain) {
        search.run(true);
    }
}

}  // namespace kelamor::roots
