// The letters the root finder works in: Turkish text in lower case, one byte a letter,
// with the vowel classes of harmony and the consonant classes of the joints.
//
// Latin-1 letters stand for themselves (ç ö ü among them); ğ ı ş, outside Latin-1, take
// the codes 1 to 3. Circumflexed vowels are written without their circumflex, so that
// hala and hâlâ, kar and kâr meet on one key.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelamor::roots {

namespace letter {
inline constexpr char gBreve = '\x01';    // ğ
inline constexpr char dotlessI = '\x02';  // ı
inline constexpr char sCedilla = '\x03';  // ş
inline constexpr char cCedilla = '\xE7';  // ç
inline constexpr char oUmlaut = '\xF6';   // ö
inline constexpr char uUmlaut = '\xFC';   // ü
}  // namespace letter

// The text in the finder's letters, lower-cased under Turkish rules; none when it holds a
// character the finder cannot work in (another script, a control character).
std::optional<std::string> lettersOf(QStringView text);
// The same for text already in lower case (a headword as the lexicon stores it).
std::optional<std::string> lettersOfLowerCase(QStringView text);
// The letters back as text.
QString textOf(std::string_view letters);

// A letter without its Turkish mark: ç ğ ı ö ş ü as c g i o s u, as people type them
// without a Turkish keyboard.
char plainLetter(char letter);
// Whether the text holds one of the letters that a plain keyboard cannot type.
bool hasTurkishLetter(std::string_view letters);

// Sets of the eight vowels, one bit each: what harmony allows at a joint.
using VowelSet = std::uint8_t;
inline constexpr VowelSet kAllVowels = 0xFF;
// The vowel's bit; 0 for a consonant.
VowelSet vowelBit(char letter);
inline bool isVowel(char letter) {
    return vowelBit(letter) != 0;
}
// The vowels a letter may stand for in text typed without Turkish letters (i: ı or i).
VowelSet vowelsTypedAs(char letter, bool plainTyping);
// The vowels that may precede a suffix vowel under harmony: after e, i, ö, ü an A is e;
// after a and ı an I is ı, after o and u it is u, and so on.
VowelSet harmonicPredecessorsOfA(VowelSet realised);
VowelSet harmonicPredecessorsOfI(VowelSet realised);
// The front vowel of the same roundness and height: the harmony of loans such as saat-i,
// hal-i, gol-ü, whose final consonant is palatal.
VowelSet frontCounterparts(VowelSet vowels);
// The front vowel of the same roundness and height (a → e, ı → i, o → ö, u → ü); a front
// vowel as it is.
char frontVowelOf(char vowel);
// The high vowel that harmony gives after `previous`: ı after a ı, i after e i, u after
// o u, ü after ö ü.
char highVowelAfter(char previous);
// Whether the vowel is a back vowel (a ı o u).
bool isBackVowel(char vowel);
// The last vowel of the letters; 0 when there is none.
char lastVowel(std::string_view letters);

// The voiceless consonants f s t k ç ş h p, after which D and C are t and ç.
bool isVoiceless(char letter);

}  // namespace kelamor::roots
