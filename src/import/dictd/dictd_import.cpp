// The import run: index, data, mapping and writer in order.
#include "import/dictd/dictd_import.h"

#include "import/common/blocks_in_order.h"
#include "import/common/data_file.h"
#include "import/common/parallel_parts.h"
#include "import/common/text_tables.h"
#include "import/common/utf8.h"
#include "import/control_characters.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "import/dictd/phrases.h"
#include "import/dictd/word_builder.h"
#include "import/headword_case.h"
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <QFile>

#include <algorithm>
#include <future>
#include <limits>
#include <numeric>
#include <span>

namespace kelamor::dictd {

using namespace Qt::StringLiterals;

namespace {

// The largest .index read; its lines are held at once.
constexpr qint64 kLargestIndex = qint64{1} << 31;

// The entries read from the data before they are mapped together: enough for every core
// to have work, a bounded number of bytes held twice.
constexpr std::size_t kBlockEntries = 32768;
constexpr qint64 kBlockBytes = qint64{32} << 20;

std::string quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

// Every entry must lie inside the data, and be no larger than the largest the importer
// reads; checked before anything is read of the data, where its size is known then (a
// gzip stream finds an entry past its end as it reads).
void checkBounds(const std::vector<IndexEntry>& entries, std::optional<qint64> dataSize,
                 const ImportSource& source) {
    for (const IndexEntry& entry : entries) {
        if (entry.length > importer::kLargestPiece) {
            fail(source.indexPath.toStdString() + ':' + std::to_string(entry.line) +
                 ": the entry " + quoted(entry.headword) + " is " + std::to_string(entry.length) +
                 " bytes long, more than the " + std::to_string(importer::kLargestPiece >> 20) +
                 " MB an entry may have");
        }
        if (dataSize && (entry.offset > *dataSize || entry.length > *dataSize - entry.offset)) {
            fail(source.indexPath.toStdString() + ':' + std::to_string(entry.line) +
                 ": the entry " + quoted(entry.headword) + " (offset " +
                 std::to_string(entry.offset) + ", length " + std::to_string(entry.length) +
                 ") runs past the end of " + source.dataPath.toStdString() + " (" +
                 std::to_string(*dataSize) + " bytes)");
        }
    }
}

QString entryText(const QByteArray& bytes, const IndexEntry& entry, const ImportSource& source) {
    std::optional<QString> text = importer::strictUtf8(bytes);
    if (!text) {
        fail(source.dataPath.toStdString() + ": offset " + std::to_string(entry.offset) +
             ": the text of " + quoted(entry.headword) + " (" + source.indexPath.toStdString() +
             " line " + std::to_string(entry.line) + ") is not valid UTF-8");
    }
    return std::move(*text);
}

// The entries of each headword as shown, in the order of their first one: "Çay" (a
// river) and "çay" are two words, though the index may write both "çay". One list of
// entry numbers, word after word, each word's in the index's order.
class EntriesByWord {
  public:
    explicit EntriesByWord(const std::vector<Entry>& mapped) : entries_(mapped.size()) {
        const std::vector<std::size_t> wordOf = wordOfEachEntry(mapped);
        for (const std::size_t word : wordOf) {
            if (word + 1 >= starts_.size()) {
                starts_.resize(word + 2);
            }
            ++starts_[word + 1];
        }
        std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
        std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
        for (std::size_t i = 0; i < mapped.size(); ++i) {
            entries_[next[wordOf[i]]++] = i;
        }
    }

    std::size_t words() const { return starts_.size() - 1; }
    std::span<const std::size_t> entriesOf(std::size_t word) const {
        return std::span(entries_).subspan(starts_[word], starts_[word + 1] - starts_[word]);
    }

  private:
    // The number of each entry's word. The headwords are shared out among the cores by
    // their hashes, so that each part finds its words in a table of its own; the words
    // are then numbered in the order of their first entries.
    static std::vector<std::size_t> wordOfEachEntry(const std::vector<Entry>& mapped) {
        const std::size_t count = mapped.size();
        std::vector<std::size_t> hashes(count);
        importer::forEachInParallel(
            count, [&](std::size_t i) { hashes[i] = qHash(QStringView(mapped[i].headword)); });
        const std::size_t parts = importer::coreCount();
        std::vector<std::size_t> localWord(count);  // the word's number within its part
        std::vector<char> first(count);             // whether it is its word's first entry
        importer::eachPartInParallel(parts, [&](std::size_t part) {
            importer::TextViewMap<std::size_t> words;
            // Growing the table as it fills would rehash it some twenty times.
            words.reserve(count / parts + count / parts / 8 + 16);
            for (std::size_t i = 0; i < count; ++i) {
                if (hashes[i] % parts != part) {
                    continue;
                }
                const auto [known, added] = words.try_emplace(mapped[i].headword, words.size());
                localWord[i] = known->second;
                first[i] = added ? 1 : 0;
            }
        });
        std::vector<std::vector<std::size_t>> numbers(parts);  // of each part's words
        std::size_t words = 0;
        std::vector<std::size_t> wordOf(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<std::size_t>& ofPart = numbers[hashes[i] % parts];
            if (first[i] != 0) {
                ofPart.push_back(words++);
            }
            wordOf[i] = ofPart[localWord[i]];
        }
        return wordOf;
    }

    std::vector<std::size_t> starts_{0};  // a word's first place in entries_, and the end
    std::vector<std::size_t> entries_;
};

// What the words were built from, kept until the writer builds the file's indexes
// (ImportSummary::leftovers). Freed on every core: millions of small blocks, half a
// second on one thread.
struct BuiltFrom {
    std::vector<IndexEntry> entries;
    std::vector<QString> headwords;
    std::vector<Entry> mapped;  // each headword's entry
    Vocabulary vocabulary;

    BuiltFrom(std::vector<IndexEntry> entries, std::vector<QString> headwords,
              std::vector<Entry> mapped, Vocabulary vocabulary)
        : entries(std::move(entries)),
          headwords(std::move(headwords)),
          mapped(std::move(mapped)),
          vocabulary(std::move(vocabulary)) {}
    BuiltFrom(const BuiltFrom&) = delete;
    BuiltFrom& operator=(const BuiltFrom&) = delete;
    ~BuiltFrom() {
        auto vocabularyFreed = std::async(std::launch::async | std::launch::deferred,
                                          [&] { const Vocabulary freed = std::move(vocabulary); });
        importer::forEachInParallel(mapped.size(), [&](std::size_t i) {
            mapped[i] = {};
            headwords[i] = QString();
        });
        importer::forEachInParallel(entries.size(), [&](std::size_t i) { entries[i] = {}; });
        vocabularyFreed.get();
    }
};

// The text of one of the dictionary's own entries without the headword's line that
// opens it, on one line.
QString metadataValue(const QString& text) {
    QString value = text.trimmed();
    if (value.startsWith(u"00")) {
        const qsizetype lineEnd = value.indexOf(u'\n');
        value = lineEnd < 0 ? QString() : value.sliced(lineEnd + 1);
    }
    return value.simplified();
}

// Fills the name and URL from the entry, when it is the short name or the URL.
void readMetadata(const QString& headword, const QString& text, DictionaryInfo& info) {
    QString key = headword;
    key.remove(u'-');
    if (key == u"00databaseshort" && info.name.isEmpty()) {
        info.name = metadataValue(text);
    } else if (key == u"00databaseurl" && info.url.isEmpty()) {
        // Some dictionaries say "unknown" here.
        const QString url = metadataValue(text);
        if (url.startsWith(u"http://") || url.startsWith(u"https://")) {
            info.url = url;
        }
    }
}

}  // namespace

namespace {

// Whether the bytes begin with a line of a dictd index: a headword, and the offset and
// length in dictd's base64 digits, separated by tabs.
bool startsLikeIndex(QByteArrayView bytes) {
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0) {
        return false;
    }
    const QList<QByteArray> fields = bytes.first(end).toByteArray().split('\t');
    return fields.size() == 3 && !fields[0].isEmpty() && decodeNumber(fields[1]) &&
           decodeNumber(fields[2].endsWith('\r') ? fields[2].chopped(1) : fields[2]);
}

importer::ImportSummary summaryOf(ImportCounts counts) {
    importer::ImportSummary summary{
        QStringLiteral("%1 words, %2 senses (%3 metadata entries left out)")
            .arg(counts.words)
            .arg(counts.senses)
            .arg(counts.metadataEntries),
        {},
        std::move(counts.leftovers)};
    if (counts.mergedEntries > 0 || counts.phrases > 0) {
        summary.notes << QStringLiteral(
                             "%1 entries joined to another of their headword; %2 phrases taken "
                             "out of senses as multi-word entries")
                             .arg(counts.mergedEntries)
                             .arg(counts.phrases);
    }
    if (counts.unlabelledTagEntries > 0) {
        summary.notes << QStringLiteral(
                             "tags without a Turkish label, kept as written, in %1 %2: %3")
                             .arg(counts.unlabelledTagEntries)
                             .arg(counts.unlabelledTagEntries == 1 ? QStringLiteral("entry")
                                                                   : QStringLiteral("entries"))
                             .arg(counts.unlabelledTags.join(QStringLiteral(", ")));
    }
    if (const QString note = controlCharacterNote(counts.controls); !note.isEmpty()) {
        summary.notes << note;
    }
    return summary;
}

bool recognises(const importer::NamedFile& file) {
    return file.path.endsWith(u".index"_s) || startsLikeIndex(file.head);
}

std::optional<QString> partOf(const QString& path) {
    for (const QString& suffix : {u".dict.dz"_s, u".dict.gz"_s, u".dict"_s}) {
        if (path.endsWith(suffix) && path.size() > suffix.size()) {
            const QString base = path.chopped(suffix.size());
            const QString index = base + u".index"_s;
            if (QFile::exists(index)) {
                return u"%1 is the data of the dictd dictionary %2; name its index: "
                       "kelamor-import %2"_s.arg(path, index);
            }
            if (QFile::exists(base + u".ifo"_s)) {
                return std::nullopt;  // StarDict's data, which its format tells
            }
            return u"%1 is the data of a dictionary, but neither %2 nor %3.ifo is beside it; "
                   "a dictd dictionary is named by its .index, a StarDict one by its .ifo"_s.arg(
                       path, index, base);
        }
    }
    return std::nullopt;
}

QStringList filesOf(const QStringList& named) {
    QString data = named.size() > 1 ? named[1] : dataFileBeside(named.front());
    if (data.isEmpty()) {
        fail("no .dict.dz or .dict file beside " + named.front().toStdString() +
             "; name the data file");
    }
    return {named.front(), data};
}

// The words are built on the conversion threads a block at a time, and written here in
// order: enough words a block that handing it over costs little beside them.
constexpr std::size_t kWordsABlock = 512;

// A block of words as they are written, and what building them counted.
struct BuiltWords {
    std::size_t covered = 0;  // the dictionary's words the block was built from
    std::vector<WordRecord> words{};
    ImportCounts counts{};
    importer::TextSet unlabelledTags{};
};

// What every block of words is built from; read, never changed, by the threads.
struct WordSources {
    const EntriesByWord& words;
    const std::vector<QString>& headwords;
    const std::vector<Entry>& mapped;
    const DictionaryTraits& traits;
    const HeadwordCase& headwordCase;
};

// Builds the words from `first` to `end`: their headwords as stored, their control
// characters removed, a word or an entry whose headword holds one left out.
BuiltWords buildWords(const WordSources& sources, std::size_t first, std::size_t end) {
    BuiltWords built{.covered = end - first};
    built.words.reserve(end - first);
    ImportCounts& counts = built.counts;
    WordBuilder builder(sources.traits, counts);
    std::vector<const Entry*> ofWord;
    for (std::size_t k = first; k < end; ++k) {
        const std::span<const std::size_t> word = sources.words.entriesOf(k);
        ofWord.clear();
        for (const std::size_t i : word) {
            ofWord.push_back(&sources.mapped[i]);
        }
        WordRecord record = builder.build(sources.headwords[word.front()], ofWord);
        record.headword.text = sources.headwordCase.stored(record.headword.text);
        if (holdsControlCharacter(record.headword.text)) {
            ++counts.controls.headwordsLeftOut;
            continue;
        }
        counts.controls.removed += removeControlCharacters(record.headword);
        std::erase_if(record.multiWordEntries, [&](const EntryRecord& entry) {
            const bool leftOut = holdsControlCharacter(entry.text);
            counts.controls.headwordsLeftOut += leftOut ? 1 : 0;
            return leftOut;
        });
        for (EntryRecord& entry : record.multiWordEntries) {
            counts.controls.removed += removeControlCharacters(entry);
        }
        built.words.push_back(std::move(record));
    }
    built.unlabelledTags = builder.unlabelledTags();
    return built;
}

void addCounts(ImportCounts& total, const BuiltWords& block) {
    total.mergedEntries += block.counts.mergedEntries;
    total.phrases += block.counts.phrases;
    total.unlabelledTagEntries += block.counts.unlabelledTagEntries;
    total.controls.headwordsLeftOut += block.counts.controls.headwordsLeftOut;
    total.controls.removed += block.counts.controls.removed;
}

importer::ImportSummary convert(const QStringList& files, const importer::ConvertOptions& options,
                                DictionaryWriter& writer, importer::ImportProgress& progress) {
    return summaryOf(
        importDictionary({files[0], files[1]}, writer, progress, options.caseRules, options.info));
}

}  // namespace

importer::ImportFormat format() {
    return {.name = "dictd",
            .namedInputs = 2,
            .usage = "INPUT.index [[INPUT.dict[.dz]] OUTPUT.mdb]",
            .recognises = recognises,
            .partOf = partOf,
            .filesOf = filesOf,
            .convert = convert,
            .help = mappingHelp};
}

QString dataFileBeside(const QString& indexPath) {
    const QString suffix = QStringLiteral(".index");
    if (!indexPath.endsWith(suffix) || indexPath.size() == suffix.size()) {
        return {};
    }
    const QString base = indexPath.chopped(suffix.size());
    for (const QString& candidate :
         {base + QStringLiteral(".dict.dz"), base + QStringLiteral(".dict")}) {
        if (QFile::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

ImportCounts importDictionary(const ImportSource& source, DictionaryWriter& writer,
                              importer::ImportProgress& progress,
                              std::optional<CaseRules> caseRules,
                              std::optional<DictionaryInfo> info) {
    std::vector<IndexEntry> entries = parseIndex(
        importer::readWholeFile(source.indexPath, kLargestIndex, "index"), source.indexPath);
    importer::DataFile data(source.dataPath);
    checkBounds(entries, data.knownSize(), source);

    // All entries are read before any is written: what a tag's letters mean, which
    // words are the dictionary's and how it writes its headwords' case depend on the
    // whole dictionary. The data is read in the order it lies in the file (each chunk of
    // a dictzip file inflated once, whatever the index's order), the entries kept in the
    // order of the index.
    // The dictionary's words, but for its entries about itself: their headwords as the
    // index writes them, and each entry's place among them.
    std::vector<QString> headwords;
    std::vector<std::size_t> placeOf(entries.size());
    headwords.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!isMetadataHeadword(entries[i].headword)) {
            placeOf[i] = headwords.size();
            headwords.push_back(entries[i].headword);
        }
    }
    // The headwords' words are gathered while the data is read.
    auto vocabulary = std::async(std::launch::async | std::launch::deferred,
                                 [&] { return Vocabulary(headwords); });
    // Two million empty entries take a fifth of a second to lay out in memory: done
    // beside the sort of the reading order.
    auto emptyEntries =
        std::async(std::launch::async | std::launch::deferred,
                   [count = headwords.size()] { return std::vector<Entry>(count); });
    ImportCounts counts;
    const std::vector<std::size_t> order = importer::offsetOrder(entries);
    std::vector<Entry> mapped = emptyEntries.get();
    for (std::size_t start = 0; start < order.size();) {
        // A block of entries is read in order, then its texts mapped on every core.
        std::vector<std::pair<std::size_t, QByteArray>> block;
        for (qint64 bytes = 0;
             start < order.size() && block.size() < kBlockEntries && bytes < kBlockBytes; ++start) {
            const IndexEntry& entry = entries[order[start]];
            if (isMetadataHeadword(entry.headword)) {
                ++counts.metadataEntries;
                if (info) {
                    readMetadata(entry.headword,
                                 entryText(data.read(entry.offset, entry.length), entry, source),
                                 *info);
                }
            } else {
                block.emplace_back(order[start], data.read(entry.offset, entry.length));
                bytes += entry.length;
            }
        }
        importer::forEachInParallel(block.size(), [&](std::size_t j) {
            const auto& [i, bytes] = block[j];
            mapped[placeOf[i]] =
                mapEntry(entries[i].headword, entryText(bytes, entries[i], source));
        });
    }
    data.readToTheEnd();
    // The entries of each headword are found while the traits are gathered.
    auto grouping = std::async(std::launch::async | std::launch::deferred,
                               [&] { return EntriesByWord(mapped); });
    DictionaryTraits traits = traitsOf(vocabulary.get(), headwords, mapped);
    const HeadwordCase headwordCase(headwords, caseRules);
    const EntriesByWord words = grouping.get();

    // The words are built on other threads while this one writes them, in order.
    const WordSources sources{words, headwords, mapped, traits, headwordCase};
    importer::TextSet unlabelledTags;
    const std::size_t total = words.words();
    std::size_t done = 0;
    const auto write = [&](BuiltWords block) {
        addCounts(counts, block);
        unlabelledTags.insert(block.unlabelledTags.begin(), block.unlabelledTags.end());
        for (WordRecord& word : block.words) {
            writer.addWord(std::move(word));
        }
        done += block.covered;
        progress.entries(static_cast<qint64>(done), static_cast<qint64>(total));
    };
    importer::BlocksInOrder<BuiltWords> blocks(importer::conversionThreads(),
                                               std::numeric_limits<qint64>::max());
    for (std::size_t first = 0; first < total; first += kWordsABlock) {
        blocks.makeRoom(0, write);
        const std::size_t end = std::min(total, first + kWordsABlock);
        blocks.start(0, [&sources, first, end] { return buildWords(sources, first, end); });
    }
    blocks.finish(write);
    counts.leftovers = std::make_shared<BuiltFrom>(std::move(entries), std::move(headwords),
                                                   std::move(mapped), std::move(traits.vocabulary));
    if (info) {
        writer.setInfo(*info);
    }
    counts.words = writer.wordCount();
    counts.senses = writer.senseCount();
    counts.unlabelledTags = QStringList(unlabelledTags.begin(), unlabelledTags.end());
    counts.unlabelledTags.sort();
    return counts;
}

QString mappingHelp() {
    return QStringLiteral(
        "How a dictd entry becomes rows:\n"
        "  - Each headword is a word: a WORDMULT row with MULT_NO \"0\" and WORD_ID 1, 2,\n"
        "    3, ... in index order, the index headword as HEAD_MULT. The entries of one\n"
        "    headword (a noun and a verb) are one word, their senses numbered on, each\n"
        "    with its own entry's tag labels.\n"
        "  - The entry's first line is its header when it spells the headword, ignoring\n"
        "    case and punctuation, followed only by pronunciations (/.../, //...// or\n"
        "    [...]) and a tag such as <n, masc> or <v>. It is left out; where it differs\n"
        "    from the headword only by case (\"İngiltere\" for \"ingiltere\"), its spelling\n"
        "    becomes HEAD_MULT. The pronunciation is not kept.\n"
        "  - The tag's part of speech becomes WORD_TYPE1 of every sense, in Turkish (<v>\n"
        "    gives \"fiil\"); its gender and number go to PLURAL, on the header line (<n,\n"
        "    fem> gives \"isim\" and \"dişil\"), unless the headword's entries differ in\n"
        "    them: then they follow in WORD_TYPE2 and WORD_TYPE3.\n"
        "    A proper noun <pn> also gets SPECIAL \"özel\". A tag without a Turkish label\n"
        "    is kept as written, and the summary counts it.\n"
        "  - Numbered senses \"1. ...\", \"2. ...\", on lines of their own or run together on\n"
        "    one line, become SENSES rows with SENSE_NO 1, 2, ...; lines without a number\n"
        "    continue the sense before. A number that ends a line (\"foo 2.\") begins a\n"
        "    sense whose text is on the next line, counted from 2 within the sense it\n"
        "    follows; every such part is a sense of its own. A number that does not\n"
        "    continue its count stays text. Unnumbered text is one sense with SENSE_NO 1.\n"
        "  - Leading labels in parentheses of up to three words, such as \"(huk.)\" or\n"
        "    \"(k. dili)\", go to CONTEXT1 without the parentheses, several joined with\n"
        "    \", \". A sense that is nothing but labels keeps them in MEANING.\n"
        "  - The headword's forms in parentheses at its first sense (\"(ran, run\n"
        "    run'ning)\") go to PLURAL, shown on the header line.\n"
        "  - Phrases listed inside a sense (\"sayı yapmak. run about koşuşturmak\") become\n"
        "    multi-word entries, MULT_NO 1, 2, ... in order, with the numbered senses\n"
        "    after each; a phrase is two or more of the dictionary's own headwords with\n"
        "    the headword among them, and its translation begins at the first word that\n"
        "    is none. The rest of the sense stays whole.\n"
        "  - MEANING is the rest of the sense, its whitespace collapsed to single spaces.\n"
        "    All other columns stay NULL, but that a sense without labels after one with\n"
        "    labels gets CONTEXT2 \" \", so that the viewer shows it without labels.\n"
        "  - The dictionary's own entries (00-database-..., 00database...) are left out.\n");
}

}  // namespace kelamor::dictd
