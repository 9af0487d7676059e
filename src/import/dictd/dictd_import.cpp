// The import run: index, data, mapping and writer in order.
#include "import/dictd/dictd_import.h"

#include "import/common/data_file.h"
#include "import/common/utf8.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "import/dictd/header_tag.h"
#include "platform/steps.h"
#include "store/dictionary_writer.h"

#include <QFile>
#include <QSet>

namespace kelamor::dictd {

using namespace Qt::StringLiterals;

namespace {

// The largest .index read; its lines are held at once.
constexpr qint64 kLargestIndex = qint64{1} << 31;

std::string quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

// Every entry must lie inside the data, and be no larger than the largest the importer
// reads; checked before anything is read of the data.
void checkBounds(const std::vector<IndexEntry>& entries, qint64 dataSize,
                 const ImportSource& source) {
    for (const IndexEntry& entry : entries) {
        if (entry.length > importer::kLargestPiece) {
            fail(source.indexPath.toStdString() + ':' + std::to_string(entry.line) +
                 ": the entry " + quoted(entry.headword) + " is " + std::to_string(entry.length) +
                 " bytes long, more than the " + std::to_string(importer::kLargestPiece >> 20) +
                 " MB an entry may have");
        }
        if (entry.offset > dataSize || entry.length > dataSize - entry.offset) {
            fail(source.indexPath.toStdString() + ':' + std::to_string(entry.line) +
                 ": the entry " + quoted(entry.headword) + " (offset " +
                 std::to_string(entry.offset) + ", length " + std::to_string(entry.length) +
                 ") runs past the end of " + source.dataPath.toStdString() + " (" +
                 std::to_string(dataSize) + " bytes)");
        }
    }
}

QString entryText(importer::DataFile& data, const IndexEntry& entry, const ImportSource& source) {
    std::optional<QString> text = importer::strictUtf8(data.read(entry.offset, entry.length));
    if (!text) {
        fail(source.dataPath.toStdString() + ": offset " + std::to_string(entry.offset) +
             ": the text of " + quoted(entry.headword) + " (" + source.indexPath.toStdString() +
             " line " + std::to_string(entry.line) + ") is not valid UTF-8");
    }
    return std::move(*text);
}

// A dictd entry is a headword with its senses; its labels are context labels, and the
// labels of its header's tag are the grammatical labels of every sense.
WordRecord wordOf(const Entry& entry, const TagLabels& tag) {
    WordRecord word;
    word.headword.text = entry.headword;
    word.headword.special = tag.special;
    word.headword.senses.reserve(entry.senses.size());
    for (const Sense& sense : entry.senses) {
        word.headword.senses.push_back({.number = sense.number,
                                        .wordType1 = tag.wordType1,
                                        .wordType2 = tag.wordType2,
                                        .wordType3 = tag.wordType3,
                                        .context1 = sense.context,
                                        .meaning = sense.meaning});
    }
    return word;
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

importer::ImportSummary summaryOf(const ImportCounts& counts) {
    importer::ImportSummary summary{
        QStringLiteral("%1 words, %2 senses (%3 metadata entries left out)")
            .arg(counts.words)
            .arg(counts.senses)
            .arg(counts.metadataEntries),
        {}};
    if (counts.unlabelledTagEntries > 0) {
        summary.notes << QStringLiteral(
                             "tags without a Turkish label, kept as written, in %1 %2: %3")
                             .arg(counts.unlabelledTagEntries)
                             .arg(counts.unlabelledTagEntries == 1 ? QStringLiteral("entry")
                                                                   : QStringLiteral("entries"))
                             .arg(counts.unlabelledTags.join(QStringLiteral(", ")));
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

importer::ImportSummary convert(const QStringList& files, DictionaryWriter& writer,
                                importer::ImportProgress& progress) {
    return summaryOf(importDictionary({files[0], files[1]}, writer, progress));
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
                              importer::ImportProgress& progress) {
    const std::vector<IndexEntry> entries = parseIndex(
        importer::readWholeFile(source.indexPath, kLargestIndex, "index"), source.indexPath);
    importer::DataFile data(source.dataPath);
    checkBounds(entries, data.size(), source);

    // All entries are read before any is written: what a tag's letters mean depends on
    // the tags of the whole dictionary.
    std::vector<std::optional<Entry>> mapped(entries.size());
    ImportCounts counts;
    for (const std::size_t i : importer::readingOrder(entries, data)) {
        const IndexEntry& entry = entries[i];
        if (isMetadataHeadword(entry.headword)) {
            ++counts.metadataEntries;
        } else {
            mapped[i] = mapEntry(entry.headword, entryText(data, entry, source));
        }
    }
    std::vector<QString> tags;
    tags.reserve(mapped.size());
    for (const std::optional<Entry>& entry : mapped) {
        if (entry && !entry->tag.isEmpty()) {
            tags.push_back(entry->tag);
        }
    }
    const bool gendersAsLetters = writesGendersAsLetters(tags);

    QSet<QString> unlabelled;
    const auto total = static_cast<qint64>(mapped.size());
    for (qint64 done = 0; done < total; ++done) {
        const std::optional<Entry>& entry = mapped[static_cast<std::size_t>(done)];
        if (entry) {
            const TagLabels tag = labelsOfTag(entry->tag, gendersAsLetters);
            if (!tag.unlabelled.isEmpty()) {
                ++counts.unlabelledTagEntries;
                unlabelled.unite(QSet<QString>(tag.unlabelled.begin(), tag.unlabelled.end()));
            }
            writer.addWord(wordOf(*entry, tag));
        }
        progress.entries(done + 1, total);
    }
    counts.words = writer.wordCount();
    counts.senses = writer.senseCount();
    counts.unlabelledTags = QStringList(unlabelled.begin(), unlabelled.end());
    counts.unlabelledTags.sort();
    return counts;
}

QString mappingHelp() {
    return QStringLiteral(
        "How a dictd entry becomes rows:\n"
        "  - Each index line is a word: a WORDMULT row with MULT_NO \"0\" and WORD_ID 1, 2,\n"
        "    3, ... in index order, the index headword as HEAD_MULT. A headword listed\n"
        "    several times gives several words.\n"
        "  - The entry's first line is its header when it spells the headword, ignoring\n"
        "    case and punctuation, followed only by pronunciations (/.../, //...// or\n"
        "    [...]) and a tag such as <n, masc> or <v>. It is left out; where it differs\n"
        "    from the headword only by case (\"İngiltere\" for \"ingiltere\"), its spelling\n"
        "    becomes HEAD_MULT. The pronunciation is not kept.\n"
        "  - The tag's part of speech, gender and number become WORD_TYPE1, WORD_TYPE2\n"
        "    and WORD_TYPE3 of every sense, in Turkish (<v> gives \"fiil\", <n, fem> gives\n"
        "    \"isim\" and \"dişil\"); a tag of gender or number alone starts at WORD_TYPE1.\n"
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
        "  - MEANING is the rest of the sense, its whitespace collapsed to single spaces.\n"
        "    All other columns stay NULL.\n"
        "  - The dictionary's own entries (00-database-..., 00database...) are left out.\n");
}

}  // namespace kelamor::dictd
