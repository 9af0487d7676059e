// Building a dictd word from its headword's entries, and the dictionary's traits that
// the building reads.
#include "import/dictd/word_builder.h"

#include "import/common/parallel_parts.h"
#include "import/label_reset.h"

#include <algorithm>
#include <optional>

namespace kelamor::dictd {

namespace {

// The grammatical labels that every sense of an entry shows.
struct SenseTypes {
    QString wordType1;
    QString wordType2;
    QString wordType3;
};

void addSenses(std::vector<SenseRecord>& to, const std::vector<Sense>& senses,
               const SenseTypes& types) {
    for (const Sense& sense : senses) {
        to.push_back({.number = static_cast<qint64>(to.size()) + 1,
                      .wordType1 = types.wordType1,
                      .wordType2 = types.wordType2,
                      .wordType3 = types.wordType3,
                      .context1 = sense.context,
                      .meaning = sense.meaning});
    }
}

// The gender and number of a headword go to its header line when all its entries agree
// on them; entries that differ ("See" masculine and feminine) keep them in their
// senses' labels, where each shows its own.
std::optional<QString> sharedNotes(const std::vector<TagLabels>& tags) {
    for (const TagLabels& tag : tags) {
        if (tag.notes != tags.front().notes) {
            return std::nullopt;
        }
    }
    return tags.front().notes;
}

QString joinedNotes(const QString& a, const QString& b) {
    return a.isEmpty() ? b : (b.isEmpty() ? a : a + u' ' + b);
}

// A dictionary lists phrases in its senses when at least one entry in this many has
// one after a full stop.
constexpr std::size_t kEntriesPerPhrase = 100;

// The forms of the headword that its first sense gives in parentheses go to the header
// line (PLURAL), not into that sense's labels.
QString takeFormsNote(std::vector<Sense>& senses, const DictionaryTraits& traits) {
    if (senses.empty() || senses.front().labels.isEmpty() ||
        !isFormsNote(senses.front().labels.front(), traits.vocabulary, traits.labels)) {
        return {};
    }
    Sense& first = senses.front();
    const QString note = first.labels.takeFirst();
    first.context = first.labels.join(QStringLiteral(", "));
    return note;
}

}  // namespace

DictionaryTraits traitsOf(Vocabulary vocabulary, const std::vector<QString>& headwords,
                          const std::vector<Entry>& mapped) {
    std::vector<QString> tags;
    importer::TextSet labels;
    for (const Entry& entry : mapped) {
        if (!entry.tag.isEmpty()) {
            tags.push_back(entry.tag);
        }
        for (std::size_t i = 1; i < entry.senses.size(); ++i) {
            for (const QString& label : entry.senses[i].labels) {
                labels.insert(label);
            }
        }
    }
    DictionaryTraits traits{std::move(vocabulary), std::move(labels), writesGendersAsLetters(tags)};
    std::vector<char> listsPhrases(mapped.size());
    importer::forEachInParallel(mapped.size(), [&](std::size_t i) {
        listsPhrases[i] = !splitPhrases(headwords[i], mapped[i].senses, traits.vocabulary,
                                        PhraseStarts::AfterFullStops)
                               .phrases.empty();
    });
    const auto phrased = static_cast<std::size_t>(std::ranges::count(listsPhrases, char{1}));
    if (phrased > 0 && phrased * kEntriesPerPhrase >= mapped.size()) {
        traits.phraseStarts = PhraseStarts::Anywhere;
    }
    return traits;
}

WordRecord WordBuilder::build(const QString& indexHeadword,
                              const std::vector<const Entry*>& entries) {
    WordRecord word;
    word.headword.text = entries.front()->headword;
    counts_.mergedEntries += static_cast<qint64>(entries.size()) - 1;
    importer::TextMap<std::size_t> phraseIndex;  // by the text in lower case
    std::vector<TagLabels> tags;
    tags.reserve(entries.size());
    for (const Entry* entry : entries) {
        tags.push_back(labelsOfTag(entry->tag, traits_.gendersAsLetters));
        noteUnlabelled(tags.back());
    }
    const std::optional<QString> notes = sharedNotes(tags);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry* entry = entries[i];
        const TagLabels& tag = tags[i];
        PhrasedSenses split =
            splitPhrases(indexHeadword, entry->senses, traits_.vocabulary, traits_.phraseStarts);
        if (i == 0) {
            word.headword.special = tag.special;
            word.headword.plural =
                joinedNotes(notes.value_or(QString()), takeFormsNote(split.own, traits_));
        }
        addSenses(word.headword.senses, split.own,
                  notes ? SenseTypes{tag.senseType1, tag.senseType2, tag.senseType3}
                        : SenseTypes{tag.wordType1, tag.wordType2, tag.wordType3});
        for (const Phrase& phrase : split.phrases) {
            const auto [known, added] =
                phraseIndex.try_emplace(phrase.text.toLower(), word.multiWordEntries.size());
            if (added) {
                word.multiWordEntries.push_back({.text = phrase.text});
                ++counts_.phrases;
            }
            addSenses(word.multiWordEntries[known->second].senses, phrase.senses, {});
        }
    }
    keepLabelsToTheirSenses(word);
    return word;
}

void WordBuilder::noteUnlabelled(const TagLabels& tag) {
    if (!tag.unlabelled.isEmpty()) {
        ++counts_.unlabelledTagEntries;
        unlabelled_.insert(tag.unlabelled.begin(), tag.unlabelled.end());
    }
}

}  // namespace kelamor::dictd
