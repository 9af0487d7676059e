// The two passes over the input and the word table between them.
#include "import/wiktextract/wiktextract_import.h"

#include "import/wiktextract/entry_line.h"
#include "import/wiktextract/line_reader.h"
#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "store/dictionary_value.h"
#include "store/dictionary_writer.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <vector>

namespace kelamor::wiktextract {

namespace {

// Progress is told every so many lines; a line takes microseconds.
constexpr qint64 kProgressEvery = 512;

DictionaryValue textOrNull(const QString& text) {
    return text.isEmpty() ? DictionaryValue::null() : DictionaryValue::text(text);
}

// A word (one spelling and etymology) or a multi-word entry, as the first pass finds it.
struct Word {
    QString text;
    size_t etymology = 0;  // hash of the etymology key
    QString suffix;
    QString language;
    QString special;
    qint32 parent = -1;  // for a multi-word entry: the word it belongs to
    qint64 wordId = 0;
    qint64 multNo = 0;
    qint64 nextSense = 1;
};

class WordTable {
  public:
    qint32 find(const QString& text, size_t etymology) const {
        const auto found = byText_.constFind(text);
        if (found == byText_.cend()) {
            return -1;
        }
        for (const qint32 index : *found) {
            if (words_[static_cast<std::size_t>(index)].etymology == etymology) {
                return index;
            }
        }
        return -1;
    }

    // A line of a word already seen adds what that word still lacks.
    void add(const EntryLine& line) {
        const size_t etymology = qHash(line.etymologyKey);
        const qint32 index = find(line.word, etymology);
        if (index >= 0) {
            Word& word = words_[static_cast<std::size_t>(index)];
            for (auto [into, from] :
                 {std::pair{&word.suffix, &line.suffix}, std::pair{&word.language, &line.language},
                  std::pair{&word.special, &line.special}}) {
                if (into->isEmpty()) {
                    *into = *from;
                }
            }
            return;
        }
        byText_[line.word].append(static_cast<qint32>(words_.size()));
        words_.push_back({.text = line.word,
                          .etymology = etymology,
                          .suffix = line.suffix,
                          .language = line.language,
                          .special = line.special});
    }

    // Gives every word its WORD_ID in file order, and every multi-word entry whose first
    // word is a word of the file that word's WORD_ID and a MULT_NO in Turkish order.
    void number() {
        for (Word& word : words_) {
            const qsizetype space = word.text.indexOf(u' ');
            if (space > 0) {
                const auto head = byText_.constFind(word.text.left(space));
                if (head != byText_.cend()) {
                    word.parent = head->front();
                }
            }
        }
        qint64 nextWordId = 1;
        std::vector<qint32> entries;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (words_[i].parent < 0) {
                words_[i].wordId = nextWordId++;
            } else {
                entries.push_back(static_cast<qint32>(i));
            }
        }
        const TurkishOrder order;
        const auto at = [&](qint32 index) -> Word& {
            return words_[static_cast<std::size_t>(index)];
        };
        std::stable_sort(entries.begin(), entries.end(), [&](qint32 a, qint32 b) {
            if (at(a).parent != at(b).parent) {
                return at(at(a).parent).wordId < at(at(b).parent).wordId;
            }
            return order.compare(at(a).text, at(b).text) < 0;
        });
        qint64 multNo = 0;
        qint32 lastParent = -1;
        for (const qint32 index : entries) {
            Word& entry = at(index);
            multNo = entry.parent == lastParent ? multNo + 1 : 1;
            lastParent = entry.parent;
            entry.wordId = at(entry.parent).wordId;
            entry.multNo = multNo;
        }
        multiWordEntries_ = static_cast<qint64>(entries.size());
    }

    std::vector<Word>& words() { return words_; }
    qint64 multiWordEntries() const { return multiWordEntries_; }

  private:
    std::vector<Word> words_;
    QHash<QString, QList<qint32>> byText_;
    qint64 multiWordEntries_ = 0;
};

void writeEntries(const std::vector<Word>& words, DictionaryWriter& writer) {
    for (const Word& word : words) {
        const std::array<DictionaryValue, 8> row{
            DictionaryValue::text(word.text),
            DictionaryValue::text(QString::number(word.wordId)),
            DictionaryValue::text(QString::number(word.multNo)),
            textOrNull(word.suffix),
            textOrNull(word.language),
            DictionaryValue::null(),
            DictionaryValue::null(),
            textOrNull(word.special)};
        writer.addEntryRow(row);
    }
}

void writeSenses(Word& word, const EntryLine& line, DictionaryWriter& writer) {
    const DictionaryValue wordId = DictionaryValue::text(QString::number(word.wordId));
    const DictionaryValue multNo = DictionaryValue::text(QString::number(word.multNo));
    for (const SenseRecord& sense : line.senses) {
        const std::array<DictionaryValue, 12> row{wordId,
                                                  multNo,
                                                  DictionaryValue::integer(word.nextSense++),
                                                  textOrNull(sense.wordType1),
                                                  DictionaryValue::null(),
                                                  DictionaryValue::null(),
                                                  textOrNull(sense.usageType1),
                                                  textOrNull(sense.usageType2),
                                                  textOrNull(sense.context1),
                                                  textOrNull(sense.context2),
                                                  textOrNull(sense.meaning),
                                                  textOrNull(sense.example)};
        writer.addSenseRow(row);
    }
}

// Runs `each` on every line of the file with the pass's progress.
template <class F>
void readLines(const QString& path, int pass, const ImportProgress& progress, F&& each) {
    LineReader reader(path);
    LineParser parser(path);
    std::string_view text;
    while (reader.next(text)) {
        each(parser.parse(text, reader.lineNumber(), pass == 2), reader.lineNumber());
        if (progress && reader.lineNumber() % kProgressEvery == 0) {
            progress(pass, reader.fileBytesRead(), reader.fileSize());
        }
    }
    if (progress) {
        progress(pass, reader.fileBytesRead(), reader.fileSize());
    }
}

}  // namespace

bool looksLikeJsonLines(const QString& path) {
    const std::string start = firstBytes(path, 64);
    std::string_view text(start);
    if (text.starts_with("\xef\xbb\xbf")) {
        text.remove_prefix(3);
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

ImportCounts importWiktextract(const QString& inputPath, const QString& outputPath,
                               bool replaceExisting, const ImportProgress& progress) {
    ImportCounts counts;
    WordTable table;
    readLines(inputPath, 1, progress, [&](const EntryLine& line, qint64 lineNumber) {
        counts.lines = lineNumber;
        switch (line.kind) {
            case LineKind::Entry:
                table.add(line);
                break;
            case LineKind::OtherLanguage:
                ++counts.otherLanguages;
                break;
            case LineKind::NoWord:
                ++counts.withoutWord;
                break;
            case LineKind::NoGloss:
                ++counts.withoutGloss;
                break;
            case LineKind::Blank:
                break;
        }
    });
    table.number();

    DictionaryWriter writer(outputPath);
    writeEntries(table.words(), writer);
    readLines(inputPath, 2, progress, [&](const EntryLine& line, qint64 lineNumber) {
        if (line.kind != LineKind::Entry) {
            return;
        }
        const qint32 index = table.find(line.word, qHash(line.etymologyKey));
        if (index < 0) {
            fail(inputPath.toStdString() + ':' + std::to_string(lineNumber) +
                 ": the file changed while it was read");
        }
        writeSenses(table.words()[static_cast<std::size_t>(index)], line, writer);
        counts.labelsLeftOut += line.labelsLeftOut;
        counts.emptyGlosses += line.emptyTexts;
    });
    writer.finish(replaceExisting ? ExistingFile::Replace : ExistingFile::Keep);
    counts.multiWordEntries = table.multiWordEntries();
    counts.words = static_cast<qint64>(table.words().size()) - counts.multiWordEntries;
    counts.senses = writer.senseCount();
    return counts;
}

}  // namespace kelamor::wiktextract
