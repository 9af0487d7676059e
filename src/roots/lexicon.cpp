// The lexicon's one read of the dictionary and its two hash indexes: by key, and by the
// key written without Turkish marks.
#include "roots/lexicon.h"

#include "roots/letters.h"
#include "store/dictionary.h"

#include <bit>
#include <string>

namespace kelamor::roots {

namespace {

WordClass wordClassOf(std::string_view partOfSpeech) {
    if (partOfSpeech.empty()) {
        return WordClass::Unknown;
    }
    // The importers write "fiil", "geçişli fiil", "yardımcı fiil"; other tools' files may
    // abbreviate it ("f.", "nsz. f.") or keep the source's English ("verb", "v", "vt").
    // Words are runs of letters (bytes of UTF-8 beyond ASCII count as letters).
    const auto isWordByte = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0;
    };
    std::size_t start = 0;
    while (start < partOfSpeech.size()) {
        std::size_t end = start;
        while (end < partOfSpeech.size() && isWordByte(partOfSpeech[end])) {
            ++end;
        }
        std::string word(partOfSpeech.substr(start, end - start));
        for (char& c : word) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
        }
        if (word == "fiil" || word == "f" || word == "eylem" || word == "verb" || word == "v" ||
            word == "vt" || word == "vi") {
            return WordClass::Verb;
        }
        start = end + 1;
    }
    return WordClass::Nominal;
}

// Headwords longer than this are no root of any word the finder takes apart.
constexpr std::size_t kLongestKey = 64;

}  // namespace

Lexicon Lexicon::read(const Dictionary& dictionary) {
    Lexicon lexicon;
    dictionary.readHeadwords([&](std::string_view headword, std::string_view partOfSpeech) {
        lexicon.add(QString::fromUtf8(headword.data(), static_cast<qsizetype>(headword.size())),
                    wordClassOf(partOfSpeech));
    });
    lexicon.seal();
    return lexicon;
}

void Lexicon::add(QStringView headword, WordClass wordClass) {
    const QStringView trimmed = headword.trimmed();
    const std::optional<std::string> key = lettersOf(trimmed);
    if (!key || key->empty() || key->size() > kLongestKey || entries_.size() >= kMostEntries ||
        keys_.size() + key->size() > 0xFFFFFFF0U) {
        return;
    }
    Entry entry{.keyOffset = static_cast<std::uint32_t>(keys_.size()),
                .spellingOffset = kNoSpelling,
                .keyLength = static_cast<std::uint8_t>(key->size()),
                .spellingLength = 0,
                .wordClass = wordClass};
    keys_ += *key;
    if (textOf(*key) != trimmed) {
        const QByteArray utf8 = trimmed.toUtf8();
        if (utf8.size() <= 255) {
            entry.spellingOffset = static_cast<std::uint32_t>(spellings_.size());
            entry.spellingLength = static_cast<std::uint8_t>(utf8.size());
            spellings_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
    }
    hasWordClasses_ = hasWordClasses_ || wordClass != WordClass::Unknown;
    entries_.push_back(entry);
}

void Lexicon::seal() {
    entries_.shrink_to_fit();
    keys_.shrink_to_fit();
    spellings_.shrink_to_fit();
    exactSlots_ = slotsFor(*this, false);
    plainSlots_ = slotsFor(*this, true);
}

std::vector<std::uint32_t> Lexicon::slotsFor(const Lexicon& lexicon, bool plain) {
    // At most half full, so that a probe ends soon.
    const std::size_t count = std::bit_ceil(lexicon.entries_.size() * 2 + 2);
    std::vector<std::uint32_t> slots(count, 0);
    const std::size_t mask = count - 1;
    for (std::uint32_t entry = 0; entry < lexicon.entries_.size(); ++entry) {
        const std::size_t hash = hashOf(lexicon.key(entry), plain);
        std::size_t slot = hash & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = (entry + 1) | tagOf(hash);
    }
    return slots;
}

std::size_t Lexicon::hashOf(std::string_view key, bool plain) {
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char letter : key) {
        hash ^= static_cast<unsigned char>(plain ? plainLetter(letter) : letter);
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));  // the top byte is the tag
}

bool Lexicon::keyMatches(std::uint32_t entry, std::string_view key, bool plain) const {
    const std::string_view stored = this->key(entry);
    if (stored.size() != key.size()) {
        return false;
    }
    if (!plain) {
        return stored == key;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (plainLetter(stored[i]) != plainLetter(key[i])) {
            return false;
        }
    }
    return true;
}

std::string_view Lexicon::key(std::uint32_t entry) const {
    const Entry& e = entries_[entry];
    return std::string_view(keys_).substr(e.keyOffset, e.keyLength);
}

QString Lexicon::spelling(std::uint32_t entry) const {
    const Entry& e = entries_[entry];
    if (e.spellingOffset == kNoSpelling) {
        return textOf(key(entry));
    }
    return QString::fromUtf8(spellings_.data() + e.spellingOffset, e.spellingLength);
}

}  // namespace kelamor::roots
