// Generated dictionaries for benchmarks and soak tests: large Kelamor files of
// Turkish-looking words and senses, the same bytes for the same settings, and search
// texts drawn from a dictionary's own headwords.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelamor {

struct GeneratorSettings {
    // WORDMULT rows, headwords and multi-word entries together; about a third of
    // them are headwords.
    qint64 entries = 1'000'000;
    // SENSES rows: every entry has 1 to 6 senses, so this lies between `entries` and
    // six times `entries`.
    qint64 senses = 3'000'000;
    // The same seed and counts give the same file, byte for byte.
    quint64 seed = 0x4b656c616d6f72;

    // `entries` entries with three senses each on average, under the default seed.
    static GeneratorSettings withEntries(qint64 entries) {
        return GeneratorSettings{.entries = entries, .senses = 3 * entries};
    }
};

struct GeneratedCounts {
    qint64 words = 0;  // headword rows (MULT_NO "0"), one per WORD_ID
    qint64 entries = 0;
    qint64 senses = 0;
};

// Writes a complete dictionary file (tables, rows, indexes) at `path`, replacing any
// file there; a failure leaves no file behind. Fails (StepFailed) for counts no file
// can have, and with the engine's message.
GeneratedCounts generateDictionary(const QString& path, const GeneratorSettings& settings);

// `count` headword texts (MULT_NO "0" rows) of the dictionary at `dictionaryPath`,
// drawn with repetition, the same ones in the same order for the same file and seed.
// Fails when the file cannot be read or has no headwords.
QStringList sampleSearchTexts(const QString& dictionaryPath, int count, quint64 seed);

}  // namespace kelamor
