// The import run: header, index, synonyms, data, fields and writer in order.
#include "import/stardict/stardict_import.h"

#include "import/common/blocks_in_order.h"
#include "import/common/byte_source.h"
#include "import/common/data_file.h"
#include "import/common/named_file.h"
#include "import/common/utf8.h"
#include "import/control_characters.h"
#include "import/label_reset.h"
#include "import/stardict/field_text.h"
#include "import/stardict/stardict_fields.h"
#include "import/stardict/stardict_files.h"
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <QFile>
#include <QFileInfo>

#include <span>

namespace kelamor::stardict {

using namespace Qt::StringLiterals;

namespace {

// The largest .idx and .syn read; their words are held at once.
constexpr qint64 kLargestIndex = qint64{1} << 31;

std::string quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

QString firstExisting(const QString& base, std::initializer_list<const char*> suffixes) {
    for (const char* suffix : suffixes) {
        const QString candidate = base + QLatin1StringView(suffix);
        if (QFile::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

void checkCount(qint64 found, qint64 stated, const QString& file, const char* what,
                const QString& header, const char* key) {
    if (found != stated) {
        fail(file.toStdString() + ": " + std::to_string(found) + ' ' + what + ", but " +
             header.toStdString() + " gives " + key + '=' + std::to_string(stated));
    }
}

// Every entry must lie inside the data; checked before anything is written, where the
// data's size is known then (a gzip stream finds an entry past its end as it reads).
void checkBounds(const std::vector<IndexEntry>& entries, std::optional<qint64> dataSize,
                 const DictionaryFiles& files) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IndexEntry& entry = entries[i];
        if (entry.size > importer::kLargestPiece) {
            fail(files.index.toStdString() + ": entry " + std::to_string(i + 1) + " (byte " +
                 std::to_string(entry.byteOffset) + ") " + quoted(entry.word) + " is " +
                 std::to_string(entry.size) + " bytes long, more than the " +
                 std::to_string(importer::kLargestPiece >> 20) + " MB an entry may have");
        }
        if (dataSize && (entry.offset > *dataSize || entry.size > *dataSize - entry.offset)) {
            fail(files.index.toStdString() + ": entry " + std::to_string(i + 1) + " (byte " +
                 std::to_string(entry.byteOffset) + ") " + quoted(entry.word) + ": offset " +
                 std::to_string(entry.offset) + " and size " + std::to_string(entry.size) +
                 " run past the end of " + files.data.toStdString() + " (" +
                 std::to_string(*dataSize) + " bytes)");
        }
    }
}

// One word of the index as it is written: its senses from its fields, its headword in
// the case it is stored in, its labels kept to their senses, no control characters.
struct ConvertedWord {
    std::size_t index = 0;  // in the index
    WordRecord word;
    bool leftOut = false;  // its headword holds a control character
};

struct ConvertedBlock {
    std::vector<ConvertedWord> words;
    ImportCounts counts;  // of the fields left out or read leniently, the controls removed
};

void addCounts(ImportCounts& total, const ImportCounts& block) {
    for (const auto& [type, count] : block.skippedFields) {
        total.skippedFields[type] += count;
    }
    total.lenientFields += block.lenientFields;
    total.controls.removed += block.controls.removed;
}

const std::vector<QString> kNoSynonyms;

// Converts words of the index; the same for each word on any thread.
class WordReader {
  public:
    WordReader(const Header& header, const DictionaryFiles& files, const HeadwordCase& headwordCase)
        : header_(header), files_(files), headwordCase_(headwordCase) {}

    ConvertedWord convert(const QByteArray& bytes, const IndexEntry& entry, std::size_t index,
                          ImportCounts& counts) const {
        ConvertedWord converted{.index = index,
                                .word = {.headword = read(bytes, entry, index, counts)}};
        WordRecord& word = converted.word;
        word.headword.text = headwordCase_.stored(word.headword.text);
        keepLabelsToTheirSenses(word);
        counts.controls.removed += removeControlCharacters(word.headword);
        converted.leftOut = holdsControlCharacter(word.headword.text);
        return converted;
    }

  private:
    // The senses of one word from its fields, numbered 1, 2, ... across them all.
    EntryRecord read(const QByteArray& bytes, const IndexEntry& entry, std::size_t index,
                     ImportCounts& counts) const {
        const auto where = [&] {
            return files_.data.toStdString() + ": entry " + std::to_string(index + 1) + ' ' +
                   quoted(entry.word);
        };
        EntryRecord record{.text = entry.word};
        bool first = true;
        for (const Field& field :
             splitFields(bytes, entry.offset, header_.sameTypeSequence, where)) {
            const std::optional<Markup> markup = markupOf(field.type);
            if (!markup) {
                ++counts.skippedFields[field.type];
                continue;
            }
            const std::optional<QString> text = importer::strictUtf8(field.data);
            if (!text) {
                fail(where() + ", offset " + std::to_string(field.offset) + ": the field '" +
                     std::string(1, field.type) + "' is not valid UTF-8");
            }
            FieldMeaning meaning = meaningOf(*markup, entry.word, *text);
            if (first) {
                record.text = std::move(meaning.headword);
                record.plural = std::move(meaning.headerNote);
                first = false;
            }
            counts.lenientFields += meaning.readLeniently ? 1 : 0;
            for (SenseRecord& sense : meaning.senses) {
                sense.number = static_cast<qint64>(record.senses.size()) + 1;
                record.senses.push_back(std::move(sense));
            }
        }
        return record;
    }

    const Header& header_;
    const DictionaryFiles& files_;
    const HeadwordCase& headwordCase_;
};

// A block of words to convert: the entries (by their place in the index), and their
// texts where the data file is read on the thread that writes, up to a failure.
struct BlockInput {
    std::span<const std::size_t> indexes;
    std::vector<QByteArray> texts;
    std::optional<std::string> readFailure;  // the read of the entry after the texts
};

ConvertedBlock convertBlock(const WordReader& reader, const importer::DataFile& data,
                            const std::vector<IndexEntry>& entries, const BlockInput& input) {
    ConvertedBlock block;
    block.words.reserve(input.indexes.size());
    for (std::size_t k = 0; k < input.indexes.size(); ++k) {
        const IndexEntry& entry = entries[input.indexes[k]];
        if (k == input.texts.size() && input.readFailure) {
            fail(*input.readFailure);
        }
        const QByteArray bytes =
            k < input.texts.size() ? input.texts[k] : data.readSideBySide(entry.offset, entry.size);
        block.words.push_back(reader.convert(bytes, entry, input.indexes[k], block.counts));
    }
    return block;
}

// Words are converted in blocks of this many words or bytes of data (at least a word),
// holding no more than this many bytes of data among the blocks held at once: enough
// for every thread to have a block of long articles, few enough that the blocks held
// cost less than the writer's cache.
constexpr std::size_t kBlockWords = 512;
constexpr qint64 kBlockBytes = qint64{128} << 10;
constexpr qint64 kBytesHeld = qint64{1} << 20;

// The end of the block that starts at `first` of the reading order, and its bytes.
std::pair<std::size_t, qint64> blockFrom(std::size_t first, std::span<const std::size_t> order,
                                         const std::vector<IndexEntry>& entries) {
    std::size_t end = first;
    qint64 bytes = 0;
    while (end < order.size() && end - first < kBlockWords &&
           (end == first || bytes + entries[order[end]].size <= kBlockBytes)) {
        bytes += entries[order[end]].size;
        ++end;
    }
    return {end, bytes};
}

DictionaryFiles filesBeside(const QString& headerPath) {
    // NAME.ifo as a rule; a header found by its content may have another suffix.
    const QFileInfo info(headerPath);
    const qsizetype dot = info.fileName().lastIndexOf(u'.');
    const QString base = dot > 0 ? headerPath.chopped(info.fileName().size() - dot) : headerPath;
    DictionaryFiles files{headerPath, firstExisting(base, {".idx", ".idx.gz"}),
                          firstExisting(base, {".dict.dz", ".dict"}),
                          firstExisting(base, {".syn"})};
    if (files.index.isEmpty()) {
        fail("no " + base.toStdString() + ".idx or .idx.gz beside " + headerPath.toStdString());
    }
    if (files.data.isEmpty()) {
        fail("no " + base.toStdString() + ".dict.dz or .dict beside " + headerPath.toStdString());
    }
    return files;
}

// The header's size of the index against the file, before the index is read: a plain
// .idx by its size, a compressed one inflated no further than the size stated.
QByteArray readIndex(const Header& header, const DictionaryFiles& files) {
    const bool compressed = importer::compressionOf(files.index) != importer::Compression::None;
    const qint64 size = compressed ? -1 : QFileInfo(files.index).size();
    if (header.indexFileSize > kLargestIndex) {
        fail(files.header.toStdString() + ": idxfilesize=" + std::to_string(header.indexFileSize) +
             " is more than the " + std::to_string(kLargestIndex >> 20) + " MB an index may have");
    }
    if (size > header.indexFileSize) {
        checkCount(size, header.indexFileSize, files.index, "bytes", files.header, "idxfilesize");
    }
    const QByteArray bytes = importer::readUncompressed(files.index, header.indexFileSize);
    if (bytes.size() > header.indexFileSize) {
        fail(files.index.toStdString() + ": more than the " + std::to_string(header.indexFileSize) +
             " bytes that " + files.header.toStdString() + " gives as idxfilesize");
    }
    checkCount(bytes.size(), header.indexFileSize, files.index, "bytes", files.header,
               "idxfilesize");
    return bytes;
}

}  // namespace

ImportCounts importDictionary(const DictionaryFiles& files, DictionaryWriter& writer,
                              importer::ImportProgress& progress,
                              std::optional<CaseRules> caseRules,
                              std::optional<DictionaryInfo> info) {
    const Header header = parseHeader(
        importer::readWholeFile(files.header, importer::kLargestPiece, "header"), files.header);
    const std::vector<IndexEntry> entries =
        parseIndex(readIndex(header, files), header.offsetBits, files.index);
    checkCount(static_cast<qint64>(entries.size()), header.wordCount, files.index, "words",
               files.header, "wordcount");

    // The synonyms of each word, for a dictionary that has a synonym list.
    std::vector<std::vector<QString>> synonymsOf;
    if (!files.synonyms.isEmpty()) {
        synonymsOf.resize(entries.size());
        if (!header.synonymCount) {
            fail(files.header.toStdString() + ": there is a " + files.synonyms.toStdString() +
                 " but no synwordcount");
        }
        const std::vector<Synonym> synonyms =
            parseSynonyms(importer::readWholeFile(files.synonyms, kLargestIndex, "synonym list"),
                          header.wordCount, files.synonyms);
        checkCount(static_cast<qint64>(synonyms.size()), *header.synonymCount, files.synonyms,
                   "synonyms", files.header, "synwordcount");
        for (const Synonym& synonym : synonyms) {
            synonymsOf[static_cast<std::size_t>(synonym.target)].push_back(synonym.word);
        }
    } else if (header.synonymCount.value_or(0) > 0) {
        fail(files.header.toStdString() + ": synwordcount=" + std::to_string(*header.synonymCount) +
             " but there is no .syn file");
    }

    importer::DataFile data(files.data);
    checkBounds(entries, data.knownSize(), files);

    std::vector<QString> headwords;
    headwords.reserve(entries.size());
    for (const IndexEntry& entry : entries) {
        headwords.push_back(entry.word);
    }
    const HeadwordCase headwordCase(headwords, caseRules);
    headwords = {};

    ImportCounts counts;
    const WordReader reader(header, files, headwordCase);
    const auto total = static_cast<qint64>(entries.size());
    qint64 done = 0;
    const auto write = [&](ConvertedBlock block) {
        addCounts(counts, block.counts);
        for (ConvertedWord& converted : block.words) {
            WordRecord& word = converted.word;
            const std::size_t i = converted.index;
            const std::vector<QString>& synonyms = synonymsOf.empty() ? kNoSynonyms : synonymsOf[i];
            if (converted.leftOut) {
                ++counts.controls.headwordsLeftOut;
            } else {
                // A word without synonyms is written once, and needs no copy.
                writer.addWord(synonyms.empty() ? std::move(word) : word);
                ++counts.words;
            }
            for (const QString& synonym : synonyms) {
                if (synonym == entries[i].word) {
                    ++counts.repeatedSynonyms;
                    continue;
                }
                if (holdsControlCharacter(synonym)) {
                    ++counts.controls.headwordsLeftOut;
                    continue;
                }
                word.headword.text = headwordCase.stored(synonym);
                writer.addWord(word);
                ++counts.synonyms;
            }
            progress.entries(++done, total);
        }
    };
    // The words are converted on other threads while this one writes them, in order:
    // the data are read there too where reads may go side by side; else here, in the
    // order the data file was told, with a failure raised after the words before it.
    // Twice as many blocks as threads are held, so that the threads go on converting
    // while this one writes a block: with only as many, it spent two fifths of its time
    // waiting for the first block held.
    const std::vector<std::size_t> order = importer::readingOrder(entries, data);
    importer::BlocksInOrder<ConvertedBlock> blocks(2 * importer::conversionThreads(), kBytesHeld);
    for (std::size_t first = 0; first < order.size();) {
        const auto [end, bytes] = blockFrom(first, order, entries);
        blocks.makeRoom(bytes, write);
        BlockInput input{std::span(order).subspan(first, end - first), {}, {}};
        if (!data.readsSideBySide()) {
            const std::optional<StepFailed> failure = failureOf([&] {
                for (const std::size_t i : input.indexes) {
                    input.texts.push_back(data.read(entries[i].offset, entries[i].size));
                }
            });
            if (failure) {
                input.readFailure = failure->what();
            }
        }
        const bool readFailed = input.readFailure.has_value();
        blocks.start(bytes, [&, input = std::move(input)] {
            return convertBlock(reader, data, entries, input);
        });
        if (readFailed) {
            break;
        }
        first = end;
    }
    blocks.finish(write);
    data.readToTheEnd();
    if (info) {
        if (info->name.isEmpty()) {
            info->name = header.bookName.simplified();
        }
        if (info->url.isEmpty()) {
            info->url = header.website;
        }
        if (info->licence.isEmpty()) {
            info->licence = header.licence;
        }
        writer.setInfo(*info);
    }
    counts.senses = writer.senseCount();
    return counts;
}

QString mappingHelp() {
    return u"How a StarDict word becomes rows:\n"
           "  - Each word of the .idx becomes a WORDMULT row with MULT_NO \"0\" and WORD_ID 1,\n"
           "    2, 3, ... in index order (for a gzip .dict without dictzip's table, in the\n"
           "    order of the data); the order of the index is not relied on.\n"
           "  - Each synonym of the .syn becomes a word of its own whose senses are those of\n"
           "    the word it stands for.\n"
           "  - The text fields of a word give its senses, SENSE_NO 1, 2, ... across them:\n"
           "    m and y (plain text), g (Pango markup), h (HTML), w (MediaWiki), k (XML)\n"
           "    and x (XDXF). Markup is turned into plain text by an XML or HTML reader;\n"
           "    the plain text is split into senses as a dictd entry is, also at \"1°\",\n"
           "    \"2°\" at the starts of lines, and keeps its line breaks. A one-line\n"
           "    preamble before \"1°\" goes to PLURAL, shown on the header line.\n"
           "  - XDXF: each <def> block is a sense, and numbered lines outside blocks are;\n"
           "    <gr> and <abr> labels go through the Turkish label table, grammatical ones\n"
           "    (and every <gr>) to WORD_TYPE1, the others to CONTEXT1 (labels around\n"
           "    nested blocks go to each sense inside), <ex> goes to CÜMLE; <k> and <tr>\n"
           "    are left out.\n"
           "  - A sense without labels after one with labels gets CONTEXT2 \" \".\n"
           "  - Headwords in capitals of a dictionary that is not Turkish (no İ, ı, ş, ğ in\n"
           "    its headwords; --language overrides) are stored in lower case.\n"
           "  - t (pronunciation), r (resources), n (WordNet) and the binary types W, P, ...\n"
           "    are left out and counted in the summary.\n"_s;
}

namespace {

QString skippedFields(const ImportCounts& counts) {
    QStringList parts;
    for (const auto& [type, count] : counts.skippedFields) {
        parts << u"%1 of type %2"_s.arg(count).arg(QChar::fromLatin1(type));
    }
    return parts.isEmpty() ? u"none"_s : parts.join(u", "_s);
}

bool recognises(const importer::NamedFile& file) {
    return file.path.endsWith(u".ifo"_s) || looksLikeHeader(file.head);
}

// The other files of a dictionary, named in place of its .ifo.
std::optional<QString> partOf(const QString& path) {
    for (const QString& suffix :
         {u".idx"_s, u".idx.gz"_s, u".idx.oft"_s, u".syn"_s, u".dict.dz"_s, u".dict"_s}) {
        if (path.endsWith(suffix) && path.size() > suffix.size()) {
            const QString header = path.chopped(suffix.size()) + u".ifo"_s;
            if (QFile::exists(header)) {
                return u"%1 is part of the StarDict dictionary %2; name its .ifo file: "
                       "kelamor-import %2"_s.arg(path, header);
            }
        }
    }
    return std::nullopt;
}

QStringList filesOf(const QStringList& named) {
    const DictionaryFiles files = filesBeside(named.front());
    return {files.header, files.index, files.data, files.synonyms};
}

importer::ImportSummary convert(const QStringList& files, const importer::ConvertOptions& options,
                                DictionaryWriter& writer, importer::ImportProgress& progress) {
    const ImportCounts counts = importDictionary({files[0], files[1], files[2], files[3]}, writer,
                                                 progress, options.caseRules, options.info);
    importer::ImportSummary summary{
        u"%1 words and %2 synonyms, %3 senses; fields left out: %4; fields with malformed "
        "markup read as HTML: %5; synonyms spelling their own word left out: %6"_s.arg(counts.words)
            .arg(counts.synonyms)
            .arg(counts.senses)
            .arg(skippedFields(counts))
            .arg(counts.lenientFields)
            .arg(counts.repeatedSynonyms),
        {},
        {}};
    if (const QString note = controlCharacterNote(counts.controls); !note.isEmpty()) {
        summary.notes << note;
    }
    return summary;
}

}  // namespace

importer::ImportFormat format() {
    return {.name = "stardict",
            .namedInputs = 1,
            .usage = "INPUT.ifo [OUTPUT.mdb]",
            .recognises = recognises,
            .partOf = partOf,
            .filesOf = filesOf,
            .convert = convert,
            .help = mappingHelp};
}

}  // namespace kelamor::stardict
