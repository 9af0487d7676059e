// Phrases and forms of a headword inside a FreeDict entry's senses.
#include "import/dictd/phrases.h"

#include "import/common/parallel_parts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace kelamor::dictd {

namespace {

// Longer runs of the dictionary's words are sentences (examples), not phrases.
constexpr int kMaxPhraseWords = 8;
// Pieces of a forms note this short are endings written without their hyphen ("ter,
// test" for "-ter, -test").
constexpr qsizetype kMaxEndingLetters = 4;

bool endsSentence(QChar c) {
    return c == u'.' || c == u'!' || c == u'?';
}

bool isClosing(QChar c) {
    return c == u',' || c == u';' || c == u':' || endsSentence(c);
}

// The words of a sense as the headword's phrases are looked for in them.
class PhraseReader {
  public:
    PhraseReader(const QString& headword, const Vocabulary& vocabulary)
        : headword_(Vocabulary::keyOf(headword)), vocabulary_(vocabulary) {}

    bool usable() const { return !headword_.isEmpty(); }

    // Whether the word at `at` is the headword itself.
    bool headwordAt(QStringView text, qsizetype at) const {
        qsizetype end = text.indexOf(u' ', at);
        end = end < 0 ? text.size() : end;
        return Vocabulary::keyOf(text.sliced(at, end - at)) == headword_;
    }

    // The end of the phrase that begins at `start` (where its translation's space is),
    // or none.
    std::optional<qsizetype> phraseAt(QStringView text, qsizetype start) const {
        int words = 0;
        bool headwords = false;
        qsizetype end = start;
        for (qsizetype at = start; words < kMaxPhraseWords;) {
            qsizetype wordEnd = text.indexOf(u' ', at);
            wordEnd = wordEnd < 0 ? text.size() : wordEnd;
            const QStringView word = text.sliced(at, wordEnd - at);
            const QString key = Vocabulary::keyOf(word);
            if (key.isEmpty() || !(vocabulary_.knows(key) || isHeadwordForm(key))) {
                break;
            }
            ++words;
            headwords = headwords || isHeadwordForm(key);
            end = wordEnd;
            if (wordEnd == text.size() || isClosing(word.back())) {
                // A run that ends a sentence is an example sentence ("We are running out
                // of time."), one that ends the sense has no translation, and one that
                // ends in a comma is a definition's first words ("głowa chanatu, ...").
                if (!(word.back() == u'!' || word.back() == u'?') || wordEnd == text.size()) {
                    return std::nullopt;
                }
                break;
            }
            at = wordEnd + 1;
        }
        if (words < 2 || words == kMaxPhraseWords || !headwords || end >= text.size() ||
            !startsTranslation(text.sliced(end + 1))) {
            return std::nullopt;
        }
        return end;
    }

  private:
    // A translation begins with a word, or with labels before one ("(argo) bahse"); not
    // with a reference such as "(1.1)".
    static bool startsTranslation(QStringView text) {
        while (text.startsWith(u'(')) {
            const qsizetype close = text.indexOf(u')');
            if (close < 0 || close + 1 >= text.size()) {
                return false;
            }
            text = text.sliced(close + 1).trimmed();
            if (text.startsWith(u',')) {
                text = text.sliced(1).trimmed();
            }
        }
        return !text.isEmpty() && text.front().isLetter();
    }

    bool isHeadwordForm(const QString& key) const {
        return key == headword_ || (headword_.size() >= 3 && key.startsWith(headword_));
    }

    QString headword_;
    const Vocabulary& vocabulary_;
};

// A phrase found in a sense's meaning: where it begins and where it ends.
struct Found {
    qsizetype start;
    qsizetype end;
};

std::vector<Found> phrasesIn(QStringView meaning, const PhraseReader& reader, PhraseStarts starts) {
    std::vector<Found> found;
    for (qsizetype i = 1; i + 1 < meaning.size(); ++i) {
        const QChar c = meaning[i - 1];
        const bool start = meaning[i] == u' ' &&
                           (endsSentence(c) || (starts == PhraseStarts::Anywhere &&
                                                (c == u')' || reader.headwordAt(meaning, i + 1))));
        if (!start) {
            continue;
        }
        if (const std::optional<qsizetype> end = reader.phraseAt(meaning, i + 1)) {
            found.push_back({i + 1, *end});
            i = *end;
        }
    }
    return found;
}

// The text before a phrase, without the full stop that ended it.
QString pieceBefore(QStringView text) {
    text = text.trimmed();
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text.trimmed().toString();
}

// The entry's senses and phrases as they are collected: each piece goes to the senses
// of the headword until the first phrase, then to those of the latest phrase.
class Collector {
  public:
    void addSense(Sense sense) {
        if (sense.meaning.isEmpty() && sense.context.isEmpty()) {
            return;
        }
        std::vector<Sense>& senses =
            current_ < 0 ? result_.own : result_.phrases[static_cast<std::size_t>(current_)].senses;
        sense.number = static_cast<int>(senses.size()) + 1;
        senses.push_back(std::move(sense));
    }

    void startPhrase(const QString& text) {
        const auto [known, added] =
            index_.try_emplace(text.toLower(), static_cast<qsizetype>(result_.phrases.size()));
        current_ = known->second;
        if (added) {
            result_.phrases.push_back({text, {}});
        }
    }

    PhrasedSenses take() { return std::move(result_); }

  private:
    PhrasedSenses result_;
    importer::TextMap<qsizetype> index_;  // the phrases by their text in lower case
    qsizetype current_ = -1;              // the phrase that takes the senses; -1: the headword
};

}  // namespace

namespace {

constexpr std::size_t kVocabularyShards = 16;

std::size_t shardOf(QStringView key) {
    // A table places a key by the same hash modulo a prime, which all the bits decide:
    // the keys of a shard, which share their lowest ones, still spread over its table.
    return importer::TextHash{}(key) % kVocabularyShards;
}

}  // namespace

Vocabulary::Vocabulary(std::span<const QString> headwords) : shards_(kVocabularyShards) {
    // 1. The keys of each run of headwords, sorted by their shard, on every core.
    const std::size_t parts = std::clamp<std::size_t>(headwords.size() / importer::kItemsPerPart, 1,
                                                      importer::coreCount());
    using Sorted = std::array<std::vector<QString>, kVocabularyShards>;
    std::vector<Sorted> keysOfPart(parts);
    importer::eachPartInParallel(parts, [&](std::size_t part) {
        Sorted& sorted = keysOfPart[part];
        const std::size_t end = headwords.size() * (part + 1) / parts;
        for (std::size_t i = headwords.size() * part / parts; i < end; ++i) {
            for (const QStringView word :
                 QStringView(headwords[i]).split(u' ', Qt::SkipEmptyParts)) {
                if (QString key = keyOf(word); !key.isEmpty()) {
                    const std::size_t shard = shardOf(key);
                    sorted[shard].push_back(std::move(key));
                }
            }
        }
    });
    // 2. Each shard's table filled from every run, a thread a shard.
    importer::eachPartInParallel(kVocabularyShards, [&](std::size_t shard) {
        std::size_t count = 0;
        for (const Sorted& sorted : keysOfPart) {
            count += sorted[shard].size();
        }
        importer::TextSet& keys = shards_[shard];
        keys.reserve(count);
        for (Sorted& sorted : keysOfPart) {
            for (QString& key : sorted[shard]) {
                keys.insert(std::move(key));
            }
            sorted[shard] = {};
        }
    });
}

bool Vocabulary::contains(QStringView key) const {
    return shards_[shardOf(key)].contains(key);
}

bool Vocabulary::knows(const QString& key) const {
    return contains(key) || (key.endsWith(u's') && contains(key.chopped(1))) ||
           (key.endsWith(u"es") && contains(key.chopped(2)));
}

QString Vocabulary::keyOf(QStringView word) {
    while (!word.isEmpty() &&
           (isClosing(word.back()) || word.back() == u'\'' || word.back() == u'"')) {
        word.chop(1);
    }
    while (!word.isEmpty() && (word.front() == u'\'' || word.front() == u'"')) {
        word = word.sliced(1);
    }
    QString key;
    key.reserve(word.size());
    for (const QChar c : word) {
        if (c == u'İ' || c == u'I' || c == u'ı') {
            key += u'i';
        } else if (c.isLetter() || ((c == u'\'' || c == u'-') && !key.isEmpty())) {
            key += c.toLower();
        } else {
            return {};
        }
    }
    return key;
}

PhrasedSenses splitPhrases(const QString& headword, std::vector<Sense> senses,
                           const Vocabulary& vocabulary, PhraseStarts starts) {
    const PhraseReader reader(headword, vocabulary);
    Collector collector;
    for (Sense& sense : senses) {
        const std::vector<Found> found =
            reader.usable() ? phrasesIn(sense.meaning, reader, starts) : std::vector<Found>{};
        if (found.empty()) {
            collector.addSense(std::move(sense));
            continue;
        }
        const QStringView meaning = sense.meaning;
        Sense own = sense;
        own.meaning = pieceBefore(meaning.first(found.front().start));
        collector.addSense(std::move(own));
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Found& phrase = found[i];
            const qsizetype next = i + 1 < found.size() ? found[i + 1].start : meaning.size();
            QStringView translation = meaning.sliced(phrase.end, next - phrase.end);
            collector.startPhrase(
                meaning.sliced(phrase.start, phrase.end - phrase.start).toString());
            collector.addSense(senseOf(
                1, i + 1 < found.size() ? pieceBefore(translation) : translation.trimmed()));
        }
    }
    return collector.take();
}

bool isFormsNote(QStringView group, const Vocabulary& vocabulary, const importer::TextSet& labels) {
    if (labels.contains(group)) {
        return false;
    }
    bool named = false;
    for (QStringView item : group.split(u' ', Qt::SkipEmptyParts)) {
        if (item.endsWith(u',')) {
            item.chop(1);
        }
        if (item == u"-" || item == u"veya" || item == u"or") {
            continue;
        }
        const bool ending = item.startsWith(u'-');
        const QStringView letters = ending ? item.sliced(1) : item;
        if (letters.isEmpty()) {
            return false;
        }
        for (const QChar c : letters) {
            if (!((c >= u'a' && c <= u'z') || c == u'\'')) {
                return false;
            }
        }
        const bool known =
            ending || letters.contains(u'\'') || vocabulary.contains(Vocabulary::keyOf(letters));
        if (!known && letters.size() > kMaxEndingLetters) {
            return false;
        }
        named = named || known;
    }
    return named;
}

}  // namespace kelamor::dictd
