// The two passes over the input and the word table between them.
#include "import/wiktextract/wiktextract_import.h"

#include "import/common/text_tables.h"
#include "import/label_reset.h"
#include "import/wiktextract/entry_line.h"
#include "import/wiktextract/line_reader.h"
#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "store/dictionary_value.h"
#include "store/dictionary_writer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelamor::wiktextract {

namespace {

// Progress is told every so many lines; a line takes microseconds.
constexpr qint64 kProgressEvery = 512;

DictionaryValue textOrNull(const QString& text) {
    return text.isEmpty() ? DictionaryValue::null() : DictionaryValue::text(text);
}

// A word (one spelling and etymology) or a multi-word entry, as the first pass finds it.
// Kept small, since the table holds every word of the file: texts as UTF-8 (short ones
// stay inside the string), the origin as an index into the few languages seen.
struct Word {
    std::string text{};
    std::string suffix{};
    size_t etymology = 0;  // hash of the etymology key
    qint32 parent = -1;    // for a multi-word entry: the word it belongs to
    qint32 wordId = 0;
    qint32 multNo = 0;
    qint32 nextSense = 1;
    quint16 language = 0;  // 0: none, else languages_[language - 1]
    bool special = false;
    bool labelled = false;  // a sense written so far has labels
};

class WordTable {
  public:
    qint32 find(std::string_view text, size_t etymology) const {
        const auto [begin, end] = byKey_.equal_range(keyOf(text, etymology));
        for (auto it = begin; it != end; ++it) {
            if (at(it->second).etymology == etymology && at(it->second).text == text) {
                return it->second;
            }
        }
        return -1;
    }

    // A line of a word already seen adds what that word still lacks.
    void add(const EntryLine& line) {
        const std::string text = line.word.toStdString();
        const size_t etymology = qHash(line.etymologyKey);
        qint32 index = find(text, etymology);
        if (index < 0) {
            index = static_cast<qint32>(words_.size());
            Word word;
            word.text = text;
            word.etymology = etymology;
            words_.push_back(std::move(word));
            if (firstOf(text) < 0) {
                byText_.emplace(std::hash<std::string_view>{}(text), index);
            }
            byKey_.emplace(keyOf(text, etymology), index);
        }
        Word& word = at(index);
        if (word.suffix.empty()) {
            word.suffix = line.suffix.toStdString();
        }
        if (word.language == 0 && !line.language.isEmpty()) {
            word.language = languageIndex(line.language);
        }
        word.special = word.special || !line.special.isEmpty();
    }

    // Gives every word its WORD_ID in file order, and every multi-word entry whose first
    // word is a word of the file that word's WORD_ID and a MULT_NO in Turkish order.
    void number() {
        for (Word& word : words_) {
            const std::size_t space = word.text.find(' ');
            if (space != std::string::npos && space > 0) {
                word.parent = firstOf(std::string_view(word.text).substr(0, space));
            }
        }
        qint32 nextWordId = 1;
        std::vector<qint32> entries;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (words_[i].parent < 0) {
                words_[i].wordId = nextWordId++;
            } else {
                entries.push_back(static_cast<qint32>(i));
            }
        }
        const TurkishOrder order;
        std::stable_sort(entries.begin(), entries.end(), [&](qint32 a, qint32 b) {
            if (at(a).parent != at(b).parent) {
                return at(at(a).parent).wordId < at(at(b).parent).wordId;
            }
            return order.sortsBeforeUtf8(at(a).text, at(b).text);
        });
        qint32 multNo = 0;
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

    void writeEntries(DictionaryWriter& writer) const {
        const auto text = [](const std::string& utf8) {
            return textOrNull(QString::fromStdString(utf8));
        };
        for (const Word& word : words_) {
            const std::array<DictionaryValue, 8> row{
                DictionaryValue::text(QString::fromStdString(word.text)),
                DictionaryValue::text(QString::number(word.wordId)),
                DictionaryValue::text(QString::number(word.multNo)),
                text(word.suffix),
                word.language == 0 ? DictionaryValue::null()
                                   : DictionaryValue::text(languages_[word.language - 1]),
                DictionaryValue::null(),
                DictionaryValue::null(),
                word.special ? DictionaryValue::text(QStringLiteral("özel"))
                             : DictionaryValue::null()};
            writer.addEntryRow(row);
        }
    }

    Word& at(qint32 index) { return words_[static_cast<std::size_t>(index)]; }
    const Word& at(qint32 index) const { return words_[static_cast<std::size_t>(index)]; }
    qint64 size() const { return static_cast<qint64>(words_.size()); }
    qint64 multiWordEntries() const { return multiWordEntries_; }

  private:
    // A word is found by its text and etymology together, so that a text of many
    // etymologies costs no more to look up than a text of one.
    static size_t keyOf(std::string_view text, size_t etymology) {
        return std::hash<std::string_view>{}(text) ^
               (etymology + 0x9e3779b97f4a7c15ULL + (etymology << 6) + (etymology >> 2));
    }

    qint32 firstOf(std::string_view text) const {
        const auto [begin, end] = byText_.equal_range(std::hash<std::string_view>{}(text));
        for (auto it = begin; it != end; ++it) {
            if (at(it->second).text == text) {
                return it->second;
            }
        }
        return -1;
    }

    quint16 languageIndex(const QString& language) {
        const auto found = std::find(languages_.begin(), languages_.end(), language);
        if (found != languages_.end()) {
            return static_cast<quint16>(found - languages_.begin() + 1);
        }
        if (languages_.size() >= 0xfffe) {
            return 0;
        }
        languages_.push_back(language);
        return static_cast<quint16>(languages_.size());
    }

    std::vector<Word> words_;
    // The first word of each text, by the text's hash (texts that share a hash share it).
    std::unordered_multimap<size_t, qint32> byText_;
    // Every word, by the hash of its text and etymology.
    std::unordered_multimap<size_t, qint32> byKey_;
    std::vector<QString> languages_;
    qint64 multiWordEntries_ = 0;
};

void writeSenses(Word& word, const EntryLine& line, DictionaryWriter& writer) {
    const DictionaryValue wordId = DictionaryValue::text(QString::number(word.wordId));
    const DictionaryValue multNo = DictionaryValue::text(QString::number(word.multNo));
    for (SenseRecord sense : line.senses) {
        // The senses of one word run on across its lines: the first sense of a line
        // without labels must not show those of the last one of the line before.
        if (hasLabels(sense)) {
            word.labelled = true;
        } else if (word.labelled) {
            sense.context2 = kNoLabel;
        }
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

// Writes the forms that lines list for their words. The lines of one word (its parts of
// speech) stand together in the extractor's output and often list the same forms: a
// form already written for the word of the line before is not written again. A
// multi-word entry's forms are left out, as a FORMS row names a word, not an entry.
class FormWriter {
  public:
    explicit FormWriter(DictionaryWriter& writer) : writer_(writer) {}

    void write(qint32 index, const Word& word, const EntryLine& line) {
        if (word.multNo != 0 || line.forms.empty()) {
            return;
        }
        if (index != lastWord_) {
            lastWord_ = index;
            written_.clear();
        }
        const DictionaryValue wordId = DictionaryValue::text(QString::number(word.wordId));
        for (const FormRecord& form : line.forms) {
            if (!written_.insert(form.form + u'\t' + form.tags).second) {
                continue;
            }
            const std::array<DictionaryValue, 3> row{DictionaryValue::text(form.form), wordId,
                                                     textOrNull(form.tags)};
            writer_.addFormRow(row);
        }
    }

  private:
    DictionaryWriter& writer_;
    qint32 lastWord_ = -1;
    importer::TextSet written_;
};

// Runs `each` on every line of the file with the pass's progress.
template <class F>
void readLines(const QString& path, int pass, importer::ImportProgress& progress, F&& each) {
    LineReader reader(path);
    LineParser parser(path);
    std::string_view text;
    while (reader.next(text)) {
        each(parser.parse(text, reader.lineNumber(), pass == 2), reader.lineNumber());
        if (reader.lineNumber() % kProgressEvery == 0) {
            progress.bytesRead(pass, reader.fileBytesRead(), reader.fileSize());
        }
    }
    progress.bytesRead(pass, reader.fileBytesRead(), reader.fileSize());
}

}  // namespace

bool looksLikeJsonLines(QByteArrayView content) {
    std::string_view text(content.data(), static_cast<std::size_t>(content.size()));
    if (text.starts_with("\xef\xbb\xbf")) {
        text.remove_prefix(3);
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

ImportCounts importWiktextract(const QString& inputPath, DictionaryWriter& writer,
                               importer::ImportProgress& progress,
                               std::optional<DictionaryInfo> info) {
    ImportCounts counts;
    std::optional<bool> turkishEdition;
    auto table = std::make_unique<WordTable>();
    readLines(inputPath, 1, progress, [&](const EntryLine& line, qint64 lineNumber) {
        counts.lines = lineNumber;
        counts.loneSurrogates += line.loneSurrogates;
        switch (line.kind) {
            case LineKind::Entry:
                if (!turkishEdition) {
                    turkishEdition = line.turkishEdition;
                }
                table->add(line);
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
            case LineKind::ControlInWord:
                ++counts.controls.headwordsLeftOut;
                break;
            case LineKind::Blank:
                break;
        }
    });
    table->number();
    counts.multiWordEntries = table->multiWordEntries();
    counts.words = table->size() - counts.multiWordEntries;

    table->writeEntries(writer);
    FormWriter forms(writer);
    readLines(inputPath, 2, progress, [&](const EntryLine& line, qint64 lineNumber) {
        if (line.kind != LineKind::Entry) {
            return;
        }
        const qint32 index = table->find(line.word.toStdString(), qHash(line.etymologyKey));
        if (index < 0) {
            fail(inputPath.toStdString() + ':' + std::to_string(lineNumber) +
                 ": the file changed while it was read");
        }
        writeSenses(table->at(index), line, writer);
        forms.write(index, table->at(index), line);
        counts.labelsLeftOut += line.labelsLeftOut;
        counts.emptyGlosses += line.emptyTexts;
        counts.controls.removed += line.controlCharacters;
    });
    if (info) {
        if (info->name.isEmpty()) {
            info->name = turkishEdition.value_or(false) ? QStringLiteral("Vikisözlük")
                                                        : QStringLiteral("Wiktionary (English)");
        }
        if (info->licence.isEmpty()) {
            info->licence = QStringLiteral("CC BY-SA");
        }
        writer.setInfo(*info);
    }
    counts.senses = writer.senseCount();
    counts.forms = writer.formCount();
    return counts;
}

}  // namespace kelamor::wiktextract
