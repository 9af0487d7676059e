// The finder's letters: conversions and the classes of harmony and of the joints.
#include "roots/letters.h"

#include "platform/turkish_order.h"

#include <array>

namespace kelamor::roots {

namespace {

// The vowels' bits, in the order a e ı i o ö u ü.
constexpr VowelSet kA = 1, kE = 2, kDotlessI = 4, kI = 8, kO = 16, kOUmlaut = 32, kU = 64,
                   kUUmlaut = 128;
// Back vowels take the even bit positions (1, 4, 16, 64) and front vowels the odd ones (2, 8, 32,
// 128). frontCounterparts shifts by one on the strength of this, and the analyser writes some sets
// as bare numbers, so the order of the bits must not change.
constexpr VowelSet kBack = kA | kDotlessI | kO | kU;
constexpr VowelSet kFront = kE | kI | kOUmlaut | kUUmlaut;

// Packs one lower-case UTF-16 unit into one byte. ç, ö and ü keep their Latin-1 value, while ğ, ı
// and ş lie outside Latin-1 and take codes of their own. The circumflex is dropped, so hâlâ and
// hala become the same letters. Capitals are not folded here.
std::optional<char> letterOf(char16_t c) {
    switch (c) {
        case u'ğ':
            return letter::gBreve;
        case u'ı':
            return letter::dotlessI;
        case u'ş':
            return letter::sCedilla;
        case u'â':
            return 'a';
        case u'î':
            return 'i';
        case u'û':
            return 'u';
        case u'\u0307':
            return std::nullopt;  // handled by the caller: a dot left by İ
        default:
            break;
    }
    // Control characters and units above 0xFF have no letter; spaces, digits and punctuation pass
    // through unchanged.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0xFF) {
        return std::nullopt;
    }
    return static_cast<char>(c);
}

}  // namespace

// One unit without a letter refuses the whole text, and that includes either half of a surrogate
// pair. Empty text gives an empty string, which is not the same as nothing.
std::optional<std::string> lettersOfLowerCase(QStringView text) {
    std::string letters;
    letters.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() == u'\u0307') {
            continue;  // the dot of an İ lower-cased by other rules: i̇ is i
        }
        const std::optional<char> letter = letterOf(c.unicode());
        if (!letter) {
            return std::nullopt;
        }
        letters.push_back(*letter);
    }
    return letters;
}

// Turkish lower case for the letters the finder works in, done here: the lexicon's read
// lower-cases every headword of the file, and a call into ICU for each (about 0.7 µs,
// the locale looked up every time) would add a sixth to that read. Any other letter is
// left to ICU.
std::optional<char> lowerLetterOf(char16_t c) {
    if (c >= u'A' && c <= u'Z') {
        return c == u'I' ? letter::dotlessI : static_cast<char>(c + 0x20);
    }
    // Latin-1 capitals stand 0x20 below their small letters, except that 0xD7 is the
    // multiplication sign. Going through letterOf also drops the circumflex: Â (0xC2) becomes â
    // (0xE2) and then a.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return letterOf(static_cast<char16_t>(c + 0x20));
    }
    switch (c) {
        case u'İ':
            return 'i';
        case u'Ğ':
            return letter::gBreve;
        case u'Ş':
            return letter::sCedilla;
        default:
            // Nothing here means that ICU must decide, not that the character is refused:
            // lettersOf then starts again by the slower way.
            return c < 0x80 || (c >= 0xDF && c <= 0xFF) || c == u'ğ' || c == u'ı' || c == u'ş'
                       ? letterOf(c)
                       : std::nullopt;
    }
}

std::optional<std::string> lettersOf(QStringView text) {
    std::string letters;
    letters.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const std::optional<char> letter = lowerLetterOf(c.unicode());
        if (!letter) {
            return lettersOfLowerCase(TurkishOrder::lowerCase(text));
        }
        letters.push_back(*letter);
    }
    return letters;
}

QString textOf(std::string_view letters) {
    QString text;
    text.reserve(static_cast<qsizetype>(letters.size()));
    for (const char letter : letters) {
        switch (letter) {
            case letter::gBreve:
                text.append(u'ğ');
                break;
            case letter::dotlessI:
                text.append(u'ı');
                break;
            case letter::sCedilla:
                text.append(u'ş');
                break;
            default:
                // char may be signed, so the byte goes through unsigned char; otherwise ç (0xE7)
                // could widen to 0xFFE7.
                text.append(QChar(char16_t{static_cast<unsigned char>(letter)}));
                break;
        }
    }
    return text;
}

char plainLetter(char letter) {
    switch (letter) {
        case letter::gBreve:
            return 'g';
        case letter::dotlessI:
            return 'i';
        case letter::sCedilla:
            return 's';
        case letter::cCedilla:
            return 'c';
        case letter::oUmlaut:
            return 'o';
        case letter::uUmlaut:
            return 'u';
        default:
            return letter;
    }
}

// Relies on plainLetter changing exactly the letters that have a plain spelling, so a letter added
// there is found here too.
bool hasTurkishLetter(std::string_view letters) {
    for (const char letter : letters) {
        if (plainLetter(letter) != letter) {
            return true;
        }
    }
    return false;
}

VowelSet vowelBit(char letter) {
    switch (letter) {
        case 'a':
            return kA;
        case 'e':
            return kE;
        case letter::dotlessI:
            return kDotlessI;
        case 'i':
            return kI;
        case 'o':
            return kO;
        case letter::oUmlaut:
            return kOUmlaut;
        case 'u':
            return kU;
        case letter::uUmlaut:
            return kUUmlaut;
        default:
            return 0;
    }
}

// The set of vowels a typed letter may stand for. In plain typing i, o and u each stand for two,
// so u gives 64 + 128 = 192; a and e have no marked partner and stay single.
VowelSet vowelsTypedAs(char letter, bool plainTyping) {
    const VowelSet bit = vowelBit(letter);
    if (!plainTyping) {
        return bit;
    }
    switch (bit) {
        case kI:
            return kI | kDotlessI;
        case kO:
            return kO | kOUmlaut;
        case kU:
            return kU | kUUmlaut;
        default:
            return bit;
    }
}

// What may stand before a suffix vowel of the two-way kind: a follows a ı o u, and e follows e i ö
// ü. An empty set, or one without a and e, gives 0, which no vowel satisfies.
VowelSet harmonicPredecessorsOfA(VowelSet realised) {
    VowelSet allowed = 0;
    if ((realised & kA) != 0) {
        allowed |= kBack;
    }
    if ((realised & kE) != 0) {
        allowed |= kFront;
    }
    return allowed;
}

// The four-way kind also looks at rounding. Sets add up: a plain i may be ı or i (4 + 8), so a, e,
// ı and i are all allowed before it (15).
VowelSet harmonicPredecessorsOfI(VowelSet realised) {
    VowelSet allowed = 0;
    if ((realised & kDotlessI) != 0) {
        allowed |= kA | kDotlessI;
    }
    if ((realised & kI) != 0) {
        allowed |= kE | kI;
    }
    if ((realised & kU) != 0) {
        allowed |= kO | kU;
    }
    if ((realised & kUUmlaut) != 0) {
        allowed |= kOUmlaut | kUUmlaut;
    }
    return allowed;
}

// Used for loans that take front suffixes after a back vowel. In saat +i the suffix allows e and i
// (2 + 8); a (1) is not among them, but its counterpart e (2) is.
VowelSet frontCounterparts(VowelSet vowels) {
    // Each back vowel's bit sits just below its front partner's.
    return static_cast<VowelSet>(((vowels & kBack) << 1) | (vowels & kFront));
}

// The same pairing as frontCounterparts for a single letter; the two must agree. Front vowels and
// other letters come back unchanged.
char frontVowelOf(char vowel) {
    switch (vowel) {
        case 'a':
            return 'e';
        case letter::dotlessI:
            return 'i';
        case 'o':
            return letter::oUmlaut;
        case 'u':
            return letter::uUmlaut;
        default:
            return vowel;
    }
}

// The high vowel that harmony puts after `previous`: işadam has a last, so it takes ı. The default
// serves e and i, and also the 0 that lastVowel gives for a stem without vowels.
char highVowelAfter(char previous) {
    switch (previous) {
        case 'a':
        case letter::dotlessI:
            return letter::dotlessI;
        case 'o':
        case 'u':
            return 'u';
        case letter::oUmlaut:
        case letter::uUmlaut:
            return letter::uUmlaut;
        default:
            return 'i';
    }
}

// False does not prove a front vowel: consonants and 0 have no bit and give false as well.
bool isBackVowel(char vowel) {
    return (vowelBit(vowel) & kBack) != 0;
}

char lastVowel(std::string_view letters) {
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) {
        if (isVowel(*it)) {
            return *it;
        }
    }
    return 0;
}

// Decides between t and d, or ç and c, at the start of a suffix: kitap-ta but ev-de. Vowels count
// as voiced here, hence araba-da.
bool isVoiceless(char letter) {
    switch (letter) {
        case 'f':
        case 's':
        case 't':
        case 'k':
        case 'h':
        case 'p':
        case letter::cCedilla:
        case letter::sCedilla:
            return true;
        default:
            return false;
    }
}

}  // namespace kelamor::roots
