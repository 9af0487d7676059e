// The lexicon of the root finder: the open dictionary's headwords, read once into one
// compact index of their keys in the finder's letters.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelamor {
class Dictionary;
}

namespace kelamor::roots {

// What the first sense of a headword says it is, as far as the suffixes care.
enum class WordClass : std::uint8_t {
    Unknown,  // the dictionary gives no part of speech
    Verb,     // "fiil" and its kinds
    Nominal,  // nouns, adjectives, pronouns, adverbs and the rest
};

class Lexicon {
  public:
    Lexicon() = default;
    // Reads every headword row of the dictionary in one pass. Fails (StepFailed) with
    // the engine's message.
    static Lexicon read(const Dictionary& dictionary);
    // A lexicon of the given headwords and word classes: for tests and benchmarks that
    // need no file.
    void add(QStringView headword, WordClass wordClass);
    // Builds the indexes after the adds.
    void seal();

    std::size_t size() const { return entries_.size(); }
    bool hasWordClasses() const { return hasWordClasses_; }

    // Calls `found(entry)` for every headword whose key is `key`, or, with `plain`, whose
    // key written without Turkish marks is `key`.
    template <class Found>
    void forEach(std::string_view key, bool plain, Found&& found) const {
        const std::vector<std::uint32_t>& slots = plain ? plainSlots_ : exactSlots_;
        if (slots.empty()) {
            return;
        }
        const std::size_t mask = slots.size() - 1;
        const std::size_t hash = hashOf(key, plain);
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t stored = slots[slot];
            if (stored == 0) {
                return;
            }
            const std::uint32_t entry = (stored & kEntryMask) - 1;
            if ((stored & ~kEntryMask) == tag && keyMatches(entry, key, plain)) {
                found(entry);
            }
        }
    }

    std::string_view key(std::uint32_t entry) const;
    QString spelling(std::uint32_t entry) const;
    WordClass wordClass(std::uint32_t entry) const { return entries_[entry].wordClass; }

  private:
    struct Entry {
        std::uint32_t keyOffset;
        std::uint32_t spellingOffset;  // kNoSpelling: spelled as its key
        std::uint8_t keyLength;
        std::uint8_t spellingLength;
        WordClass wordClass;
    };
    static constexpr std::uint32_t kNoSpelling = 0xFFFFFFFF;
    // A slot holds entry + 1 in its low 24 bits and 8 bits of the key's hash above them,
    // so that a probe seldom reads an entry whose key differs.
    static constexpr std::uint32_t kEntryMask = 0x00FFFFFF;
    static constexpr std::size_t kMostEntries = kEntryMask - 1;
    static std::uint32_t tagOf(std::size_t hash) {
        return static_cast<std::uint32_t>(hash >> 56) << 24;
    }

    static std::size_t hashOf(std::string_view key, bool plain);
    bool keyMatches(std::uint32_t entry, std::string_view key, bool plain) const;
    static std::vector<std::uint32_t> slotsFor(const Lexicon& lexicon, bool plain);

    std::string keys_;       // every key, one after the other
    std::string spellings_;  // UTF-8 spellings of the headwords that differ from their key
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> exactSlots_;  // open addressing: entry + 1, 0 empty
    std::vector<std::uint32_t> plainSlots_;
    bool hasWordClasses_ = false;
};

}  // namespace kelamor::roots
